// A game as it stands after start-up, without spending any draw: patrol 1
// assigned, in port, September 1939, a small ship list of every kind, and the
// message box as start-up leaves it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game.h"
#include "recording_window.h"
#include "scripted_random.h"

struct TestGame {
  TestGame();
  ScriptedRandom rng;
  RecordingWindow win;
  Game g{rng, win};
  GameState& s = g.s;
  const GameTables& t = g.t;
};

// Failure messages show a stage by the number the window shows.
inline void PrintTo(EncounterStage st, std::ostream* os) { *os << static_cast<int>(st); }

// UTF-8 text in the ship list's code page.
std::string Utf8ToCp1251(const std::string& text);
// A ship list of these lines, each "type;tonnage;name", read as the file is
// but without the check that every kind is there.
ShipList MakeShipTable(const std::vector<std::string>& lines);
// The fixture's ship list: 3 of each kind t1, t2, t3, t5.
ShipList SmallShipTable();
// Every field of the state set to its value after start-up (at patrol 1).
void SetAtStart(Game& g);
