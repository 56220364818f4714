// Not built yet: placeholder bodies so that the program links.
#include "enemy_attack.h"

#include "game.h"

void EscortTest(Game& g) { (void)g; }
void E3(Game& g, int c0) { (void)g; (void)c0; }
