// Not built yet: placeholder bodies so that the program links.
#include "combat.h"

#include "game.h"

void CMD_Attack_Click(Game& g) { (void)g; }
void RoundNew(Game& g) { (void)g; }
void CMD_NoAttack_Click(Game& g) { (void)g; }
void CMD_Chase_Click(Game& g) { (void)g; }
void CMD_Deep_Click(Game& g) { (void)g; }
void CMD_Zenit_Click(Game& g) { (void)g; }
