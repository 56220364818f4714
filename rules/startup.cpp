// Not built yet: placeholder bodies so that the program links.
#include "startup.h"

#include "game.h"

void Form_Load(Game& g) { (void)g; }
float ClockSeed() { return 0; }
