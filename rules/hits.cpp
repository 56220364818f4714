// Not built yet: placeholder bodies so that the program links.
#include "hits.h"

#include "game.h"

void E4(Game& g) { (void)g; }
