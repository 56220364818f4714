// Not built yet: placeholder bodies so that the program links.
#include "refit.h"

#include "game.h"

void CMD_Fix_Click(Game& g) { (void)g; }
