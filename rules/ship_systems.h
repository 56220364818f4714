// The ten boat systems: one table that every rule, refresh and test listing
// of them reads.
#pragma once

#include <algorithm>
#include <array>

#include "game_state.h"

struct ShipSystem {
  int label;            // its index in LB_Misc
  const char* caption;  // the label's caption
  char hitLetter;       // the hit-table letter that knocks it out
  const char* hitName;  // what the hit's message calls it
  // A repair at sea succeeds when the die plus the engineer modifier stays
  // below this, or with a spare part.
  int repairThreshold;
  // The attempt also needs the repair-failed flag clear (the batteries).
  bool repairNeedsNoFailure;
  const char* fixed;     // the message of a successful repair
  const char* notFixed;  // and of a failed one
  bool BoatCondition::*ok;
  bool BoatCondition::*nofixed;
};

// In the systems' fixed order: periscope, radio, hydrophone, batteries,
// rudders, fuel tanks, deck gun, flak, bow torpedo room, aft tube.
inline constexpr std::array<ShipSystem, 10> kShipSystems = {{
    {kMiscPeriscope, "Перископ", 'P', "Перископ", 5, false, "Перископ починен",
     "Перископ не удалось починить", &BoatCondition::PeriscopeOk, &BoatCondition::PeriscopeNofixed},
    {kMiscRadio, "Радио", 'I', "Радио", 3, false, "Радио починен", "Радио не удалось починить",
     &BoatCondition::RadioOk, &BoatCondition::RadioNofixed},
    {kMiscHydrophone, "Гидрофон", 'O', "Гидрофон", 3, false, "Гидрофон починен",
     "Гидрофон не удалось починить", &BoatCondition::HydrophoneOk,
     &BoatCondition::HydrophoneNofixed},
    {kMiscBatteries, "Батареи", 'B', "Батареи", 5, true, "Батареи починены",
     "Батареи не удалось починить", &BoatCondition::BatteriesOk, &BoatCondition::BatteriesNofixed},
    {kMiscRudders, "Рули", 'R', "Рули", 3, false, "Рули починены", "Рули не удалось починить",
     &BoatCondition::RuddersOk, &BoatCondition::RuddersNofixed},
    {kMiscFuelTanks, "Топливные баки", 'U', "Топливные баки", 3, false, "Топливные баки починены",
     "Топливные бак не удалось починить", &BoatCondition::FuelTanksOk,
     &BoatCondition::FuelTanksNofixed},
    {kMiscGun, "Пушка", 'G', "Пушка", 3, false, "Пушка починена", "Пушку не удалось починить",
     &BoatCondition::GunOk, &BoatCondition::GunNofixed},
    {kMiscFlak, "Зенитка", 'Z', "Зенитка", 3, false, "Зенитка починена",
     "Зенитку не удалось починить", &BoatCondition::FlakOk, &BoatCondition::FlakNofixed},
    {kMiscForeTorpedoRoom, "Передний торпедный отсек", 'F', "Торпедный отсек", 3, false,
     "Носовой торпедный аппарат починен", "Носовой торпедный аппарат не удалось починить",
     &BoatCondition::ForeTorpedoRoomOk, &BoatCondition::ForeTorpedoRoomNofixed},
    {kMiscAftTube, "Кормовой торпедный аппарат", 'A', "Кормовой торпедный аппарат", 3, false,
     "Кормовой торпедный аппарат починен", "Кормовой торпедный аппарат не удалось починить",
     &BoatCondition::AftTubeOk, &BoatCondition::AftTubeNofixed},
}};

// The system behind LB_Misc(index), or null for an index without a label.
constexpr const ShipSystem* SystemOfLabel(int index) {
  for (const ShipSystem& sys : kShipSystems) {
    if (sys.label == index) return &sys;
  }
  return nullptr;
}

// The system that a hit-table letter knocks out, or null for another letter.
constexpr const ShipSystem* SystemOfHitLetter(char letter) {
  for (const ShipSystem& sys : kShipSystems) {
    if (sys.hitLetter == letter) return &sys;
  }
  return nullptr;
}

// The working and repair-failed flags of the system behind LB_Misc(index);
// both null for an index without a label.
struct SystemFlags {
  bool* ok = nullptr;
  bool* nofixed = nullptr;
};
SystemFlags MiscSystem(BoatCondition& b, int index);

// The labels in the order in which the refresh colours them.
constexpr std::array<int, 10> kMiscRefreshOrder = {
    kMiscRudders, kMiscBatteries, kMiscFuelTanks,       kMiscGun, kMiscHydrophone, kMiscPeriscope,
    kMiscRadio,   kMiscAftTube,   kMiscForeTorpedoRoom, kMiscFlak};

// The labels by their index, the order of the blink.
inline constexpr std::array<int, 10> kSystemLabels = [] {
  std::array<int, 10> labels{};
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = kShipSystems[i].label;
  std::sort(labels.begin(), labels.end());
  return labels;
}();
