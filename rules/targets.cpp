// Not built yet: placeholder bodies so that the program links.
#include "targets.h"

#include "game.h"

void T1T4(Game& g, int nships) { (void)g; (void)nships; }
void T3(Game& g) { (void)g; }
void T5(Game& g) { (void)g; }
bool DamageShip(const Game& g) { (void)g; return false; }
void ClearTargets(Game& g, bool keepDamaged) { (void)g; (void)keepDamaged; }
