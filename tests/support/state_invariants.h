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
  // asLoaded keeps each row's kind, for the list as loaded.
  CareerProgress() = default;
  explicit CareerProgress(const Game& g, bool asLoaded = false);
  int months = 0;
  int rank = 0, medals = 0, refits = 0, hull = 0;
  double tonnage = 0;
  size_t logLength = 0;
  std::string slotShips;    // the ships in the four slots
  std::vector<bool> drawn;  // each kept row's flag
  std::vector<int> kinds;   // each kept row's kind, when kept
};
// What a step did, as far as the calendar and the hull may move with it.
enum class StepKind { Other, Move, DeepDive, Refit };
// The first backward or too large step from `before` to the state now, or ""
// when none: the calendar moves a month a move and at most four a refit, and
// a refit the career survives ends by May 1943 or in a later year's January
// to May (unless the step ended the career); the hull passes 7 only by a
// deep dive; a row is drawn again only
// once its whole kind was used up, and every new ship in a slot is a row of
// the slot's kind drawn in this step. `loaded` is the list as loaded.
std::string BrokenProgress(const CareerProgress& loaded, const CareerProgress& before,
                           const Game& g, StepKind step, bool careerOver = false);
