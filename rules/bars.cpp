/*
 * Each handler only reads or writes g.s.enc; the daytime warning is sent to the window before the
 * new depth is stored.
 */
#include "bars.h"

#include "game.h"

void RangeBarChange(Game& g, int value) { g.s.enc.Range = value; }

int DepthBarValue(const Game& g, int value) {
  if (g.s.enc.Depth != 3 && value == 3) return 2;
  return value;
}

void DepthBarChange(Game& g, int value) {
  Encounter& e = g.s.enc;
  if (value == 1 && e.Escort && e.Daytime) g.win->DebugTxt("Всплывать днем опасно - эскорт!");
  e.Depth = value;
}
