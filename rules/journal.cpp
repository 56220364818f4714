/*
 * Builds the journal window text from the log and the captain's tonnage.
 */
#include "journal.h"

#include "game_state.h"
#include "text_forms.h"

std::string JournalText(const GameState& s) {
  return s.journal.LogText + std::string(35, '-') + kCrLf +
         "Общий тоннаж: " + SignedNum(s.captain.TotalTonnage) + " тонн" + kCrLf;
}
