// Not built yet: placeholder bodies so that the program links.
#include "repairs.h"

#include "game.h"

RepairColour LabelRule(bool ok, bool nofixed, bool& pending) { (void)ok; (void)nofixed; (void)pending; return RepairColour::Green; }
void UpdateRepairMarkers(BoatCondition& b) { (void)b; }
void LB_Misc_Click(Game& g, int Index) { (void)g; (void)Index; }
void LB_Engine_Click(Game& g, int Index) { (void)g; (void)Index; }
