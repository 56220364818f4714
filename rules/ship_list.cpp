// Not built yet: placeholder bodies so that the program links.
#include "ship_list.h"

#include "game.h"

std::vector<ShipRow> Load_CSV(const std::string& programFolder, const std::string& filename) { (void)programFolder; (void)filename; return {}; }
std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id) { (void)g; (void)id; return {}; }
