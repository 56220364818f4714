#pragma once
struct Game;
// One hit on the boat: a letter of the hit table, then the loss test.
void E4(Game& g);
