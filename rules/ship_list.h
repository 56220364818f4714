// The ship list "t1-t5.csv" and the draw of target ships from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game_state.h"

struct Game;

// Reads programFolder + "/" + filename. Throws StartupError naming the file,
// the line and the fault when the file is missing or unusable.
std::vector<ShipRow> Load_CSV(const std::string& programFolder, const std::string& filename);
// Draws an undrawn row of type id; returns {tonnage, name} and marks it drawn.
std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id);
