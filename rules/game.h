// The context every rule works on: the state, the static tables, the random
// source and the window.
#pragma once

#include <stdexcept>
#include <string>

#include "game_state.h"
#include "game_tables.h"
#include "game_window.h"
#include "random_source.h"
#include "ship_systems.h"

struct Game {
  // The window is attached by whoever shows the game; until then the rules
  // must not run.
  explicit Game(RandomSource& r) : rng(r) {}
  Game(RandomSource& r, GameWindow& w) : rng(r), win(&w) {}
  GameState s;
  GameTables t;
  RandomSource& rng;
  GameWindow* win = nullptr;
  std::string ProgramFolder = ".";  // the folder of the running program, no trailing separator
};

// Thrown by EndGame after the final message box: the career is over and the
// whole call chain unwinds to the window's handler boundary.
struct CareerOver {
  std::string message;  // the three lines of the final box
};

// A start-up that cannot go on (the ship list). The window shows the text and
// the program exits before the main window is shown.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
