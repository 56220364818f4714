// The invariants every reachable game state keeps, for the soaks.
#pragma once

#include <string>

struct Game;

// The sum of the tonnages of every sinking written into the journal and the
// pending line ("name (tonnage тонн)\t ").
double JournalTonnage(const Game& g);
// The first invariant the state breaks, or "" when all hold.
std::string BrokenInvariant(const Game& g);
