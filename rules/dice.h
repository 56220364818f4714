// The die of the game and the two small rolls that several rules need.
#pragma once

struct Game;

// Uniform 1..faces, except Roll(12) which is uniform 2..12. One draw.
int Roll(Game& g, int faces);
// Two separate Roll(6) draws added, first die first.
int Roll2d6(Game& g);
// Day or night for an encounter (the Arctic by month).
void RollDaytime(Game& g);
// The quality of the enemy crew.
void RollEnemyLevel(Game& g);
