// Not built yet: placeholder bodies so that the program links.
#include "patrol_turn.h"

#include "game.h"

void CMD_Move_Click(Game& g) { (void)g; }
void CMD_MoveBack1_Click(Game& g) { (void)g; }
void CMD_Cancel_Click(Game& g) { (void)g; }
