// Not built yet: placeholder bodies so that the program links.
#include "gun.h"

#include "game.h"

void CMD_Gun_Click(Game& g) { (void)g; }
void LB_Ship_Click(Game& g, int Index) { (void)g; (void)Index; }
