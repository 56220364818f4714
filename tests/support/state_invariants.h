// The invariants every reachable game state keeps, for the soaks.
#pragma once

#include <string>
#include <vector>

struct Game;

// The sum of the tonnages of every sinking written into the journal and the
// pending line ("name (tonnage тонн)\t ").
double JournalTonnage(const Game& g);
// Whether text is well-formed UTF-8.
bool IsUtf8(const std::string& text);
// What is wrong with a message line (a line break inside, broken UTF-8), or "".
std::string BrokenMessage(const std::string& mess);
// The first invariant the state breaks, or "" when all hold.
std::string BrokenInvariant(const Game& g);

// What only moves one way in a career: the calendar, the captain's record,
// the refit count, the journal and the ship list's drawn rows.
struct CareerProgress {
  // withKinds keeps each row's type, for the list as loaded.
  explicit CareerProgress(const Game& g, bool withKinds = false);
  int months = 0;
  int rank = 0, medals = 0, refits = 0, drawn = 0;
  double tonnage = 0;
  size_t logLength = 0;
  std::string slotShips;           // the ships in the four slots
  std::vector<std::string> kinds;  // each row's type, when kept
};
// The first backward step from `before` to the state now, or "" when none;
// also checks against the list as `loaded` that rows only lose their type
// or get it back, and that every ship in a slot is a row of the slot's kind.
std::string BrokenProgress(const CareerProgress& loaded, const CareerProgress& before,
                           const Game& g);
