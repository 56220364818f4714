// Not built yet: placeholder bodies so that the program links.
#include "crew.h"

#include "game.h"

void Crew_Damage(Game& g) { (void)g; }
void CrewItemDamage(Game& g, const std::string& cr, int hit) { (void)g; (void)cr; (void)hit; }
void CrewIEkipDamage(Game& g, int hit) { (void)g; (void)hit; }
