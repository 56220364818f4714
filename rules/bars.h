// The state half of the range and depth bars' change handlers.
#pragma once
struct Game;

// The range bar moved to value.
void RangeBarChange(Game& g, int value);
// Where the depth bar must stand when moved to value: the player reaches 1
// and 2 only, so 3 springs back to 2 unless the deep dive has set it.
int DepthBarValue(const Game& g, int value);
// The depth bar now stands at value: warns of surfacing by day under escort,
// then takes the value as the depth.
void DepthBarChange(Game& g, int value);
