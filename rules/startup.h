#pragma once
struct Game;
// The main window's load handler: seeds the dice, reads the ship list, builds
// the tables and starts the first patrol. Throws StartupError on a bad list.
void Form_Load(Game& g);
// The dice's seed at start-up: two readings of the seconds since midnight, added.
float ClockSeed();
