// Not built yet: placeholder bodies so that the program links.
#include "selection.h"

#include "game.h"

void TubeClick(Game& g, int Index) { (void)g; (void)Index; }
bool AimTubeClick(Game& g, int Index) { (void)g; (void)Index; return false; }
