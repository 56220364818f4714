// Not built yet: placeholder bodies so that the program links.
#include "calendar.h"

#include "game.h"

void NextMonth(Game& g) { (void)g; }
void EndGame(Game& g, const std::string& mm) { (void)g; (void)mm; }
