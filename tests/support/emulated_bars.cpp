/*
 * Holds the double's own copy of each bar's value and raises a change handler only when a refresh
 * or a player move writes a different value; each handler runs the bar's rule and then refreshes.
 */
#include "emulated_bars.h"

#include "bars.h"
#include "game.h"

void EmulatedBars::Show(Game& g) {
  if (range != g.s.enc.Range) {
    range = g.s.enc.Range;
    RangeChanged(g);
  }
  if (depth != g.s.enc.Depth) {
    depth = g.s.enc.Depth;
    DepthChanged(g);
  }
}

void EmulatedBars::MoveRange(Game& g, int value) {
  if (value == range) return;
  range = value;
  RangeChanged(g);
}

void EmulatedBars::MoveDepth(Game& g, int value) {
  if (value == depth) return;
  depth = value;
  DepthChanged(g);
}

void EmulatedBars::RangeChanged(Game& g) {
  RangeBarChange(g, range);
  refresh_();
}

// Putting the bar back raises the handler once more, nested.
void EmulatedBars::DepthChanged(Game& g) {
  // When the rule allows another depth, the bar is written back first, so the nested call runs
  // with that value.
  if (int allowed = DepthBarValue(g, depth); allowed != depth) {
    depth = allowed;
    DepthChanged(g);
  }
  DepthBarChange(g, depth);
  depthChanged = true;
  refresh_();
}
