/*
 * Renders a dice modifier, with a leading plus sign when positive.
 */
#include "format_mod.h"

#include "text_forms.h"

std::string FormatMod(int modifier) {
  if (modifier > 0) return "+" + Plain(modifier);
  return Signed(modifier);
}
