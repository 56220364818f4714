#pragma once
struct Game;
// Do the escorts find the boat? When they do, they attack at once.
void EscortTest(Game& g);
// One enemy attack; c0 is added to the attack roll.
void E3(Game& g, int c0);
