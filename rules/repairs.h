#pragma once
#include <array>

struct Game;
struct BoatCondition;

// Colour of a system or engine label.
enum class RepairColour { Green, Yellow, Red };

// The refresh's label rule: sets or clears the item's repair marker and
// returns its colour. Yellow also restarts the label's blink phase.
RepairColour LabelRule(bool ok, bool nofixed, bool& pending);
// One system or engine label as the refresh visits it.
struct RefreshedLabel {
  bool engine = false;  // else a system label
  int index = 0;        // its LB_Misc index, or the engine 1..4
  bool ok = false;
  bool nofixed = false;
  bool* pending = nullptr;  // its repair marker
};
// The ten system labels in the refresh's order, then the four engines.
std::array<RefreshedLabel, 14> LabelsInRefreshOrder(BoatCondition& b);
// The label rule for all ten systems and four engines in the refresh's order.
void UpdateRepairMarkers(BoatCondition& b);

// A click on LB_Misc(Index) or LB_Engine(Index): one repair attempt.
void LB_Misc_Click(Game& g, int Index);
void LB_Engine_Click(Game& g, int Index);
