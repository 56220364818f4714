/*
 * Turns a layout colour into a Qt colour: Default keeps the caller's usual colour, Rgb builds one
 * from its triple, and each role takes the matching theme colour.
 */
#include "layout_types.h"

#include "theme.h"

QColor Resolve(const Colour& c, const QColor& usual) {
  switch (c.kind) {
    case Colour::Default:
      return usual;
    case Colour::Rgb:
      return QColor(c.r, c.g, c.b);
    case Colour::Desktop:
      return theme::kDesktop;
    case Colour::InactiveCaption:
      return theme::kInactiveCaption;
    case Colour::WindowBackground:
      return theme::kWindowBackground;
    case Colour::MenuText:
      return theme::kMenuText;
    case Colour::WindowText:
      return theme::kWindowText;
    case Colour::InactiveBorder:
      return theme::kInactiveBorder;
    case Colour::Highlight:
      return theme::kHighlight;
  }
  // Reached only when kind holds a value outside the enum.
  return usual;
}
