/*
 * Declares A1, the aircraft encounter, against a forward-declared Game.
 */
#pragma once
struct Game;
void A1(Game& g);
