// The text of the journal window.
#pragma once
#include <string>
struct GameState;

// The journal moved so far (not the pending line), a line of dashes and the
// total tonnage.
std::string JournalText(const GameState& s);
