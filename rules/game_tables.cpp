// Not built yet: placeholder bodies so that the program links.
#include "game_tables.h"

#include "game.h"

void BuildCrewAndCareerTables(GameTables& t) { (void)t; }
void BuildPatrolTables(GameTables& t) { (void)t; }
