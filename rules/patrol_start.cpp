// Not built yet: placeholder bodies so that the program links.
#include "patrol_start.h"

#include "game.h"

void NewPatrol(Game& g) { (void)g; }
void AssignPatrol(Game& g) { (void)g; }
