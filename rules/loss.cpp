// Not built yet: placeholder bodies so that the program links.
#include "loss.h"

#include "game.h"

void TestBoot(Game& g) { (void)g; }
void BootSink(Game& g) { (void)g; }
