// Not built yet: placeholder bodies so that the program links.
#include "salvo.h"

#include "game.h"

void CMD_TorpedoAttack_Click(Game& g) { (void)g; }
