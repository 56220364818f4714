// Not built yet: placeholder bodies so that the program links.
#include "contact.h"

#include "game.h"

void CMD_Radar_Click(Game& g) { (void)g; }
void CMD_Night_Click(Game& g) { (void)g; }
