// Not built yet: placeholder bodies so that the program links.
#include "modifiers.h"

#include "game.h"

int EscortDetectMod(const Game& g) { (void)g; return 0; }
int EscortDetectApproachMod(const Game& g) { (void)g; return 0; }
int EnemyAttackMod(const Game& g) { (void)g; return 0; }
int AircraftAttackMod(const Game& g) { (void)g; return 0; }
int SalvoMod(const Game& g) { (void)g; return 0; }
int GunMod(const Game& g) { (void)g; return 0; }
int TorpedoMod(const Game& g, int tube) { (void)g; (void)tube; return 0; }
