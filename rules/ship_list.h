// The ship list "t1-t5.csv" and the draw of target ships from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game_state.h"

struct Game;

// Reads programFolder + "/" + filename into rows 1..N (row 0 unused). Throws
// StartupError naming the file, the line and the fault when the file is
// missing or unreadable, when one of the kinds t1, t2, t3, t5 has no row a draw
// can reach, or when a row of those kinds has no name or a tonnage that does
// not start with a digit.
std::vector<ShipRow> Load_CSV(const std::string& programFolder, const std::string& filename);
// Draws an undrawn row of type id with Roll(N); returns {tonnage, name} and
// marks it drawn. When every reachable row of the kind is drawn, they all
// become drawable again first.
std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id);
