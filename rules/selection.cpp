#include "selection.h"

#include <string>
#include <utility>

#include "game.h"

namespace {

// Bow tubes draw on the two bow reserves: "" -> "S" -> "E" -> "".
void BowTubeClick(Armament& a, int tube) {
  std::string& load = a.TubeLoad[tube];
  if (load.empty()) {
    if (a.SteamTorpedoes > 0) {
      --a.SteamTorpedoes;
      load = "S";
    } else if (a.ElectricTorpedoes > 0) {
      --a.ElectricTorpedoes;
      load = "E";
    }
  } else if (load == "S") {
    ++a.SteamTorpedoes;
    if (a.ElectricTorpedoes > 0) {
      --a.ElectricTorpedoes;
      load = "E";
    } else {
      load = "";
      a.TubeTarget[tube] = 0;
    }
  } else if (load == "E") {
    ++a.ElectricTorpedoes;
    load = "";
  }
}

// The aft tube only trades with its single reserve.
void AftTubeClick(Armament& a) {
  std::string& load = a.TubeLoad[5];
  if (!load.empty()) {
    std::swap(load, a.AftReload);
  } else if (!a.AftReload.empty()) {
    load = a.AftReload;
    a.AftReload = "";
  }
}

}  // namespace

void TubeClick(Game& g, int Index) {
  if (Index >= 1 && Index <= 4) BowTubeClick(g.s.arms, Index);
  if (Index == 5) AftTubeClick(g.s.arms);
}

bool AimTubeClick(Game& g, int Index) {
  int tube = TubeOfLabel(Index);
  // An empty tube shows no aim but keeps the slot it had.
  if (g.s.arms.TubeLoad[tube].empty()) return false;
  g.s.arms.TubeTarget[tube] = SlotOfLabel(Index);
  return true;
}

void ManeuverClick(Game& g, int Index) { g.s.enc.Maneuver = Index; }

void PursuitChoice(Game& g, bool convoy) { g.s.enc.PursueConvoy = convoy; }
