// Not built yet: placeholder bodies so that the program links.
#include "aircraft.h"

#include "game.h"

void A1(Game& g) { (void)g; }
