#include "selection.h"

#include <string>
#include <utility>

#include "game.h"

namespace {

// Bow tubes draw on the two bow reserves: empty, steam, electric, empty.
void BowTubeClick(Armament& a, int tube) {
  using namespace TorpedoKind;
  std::string& load = a.TubeLoad[tube];
  if (load.empty()) {
    if (a.SteamTorpedoes > 0) {
      --a.SteamTorpedoes;
      load = Steam;
    } else if (a.ElectricTorpedoes > 0) {
      --a.ElectricTorpedoes;
      load = Electric;
    }
  } else if (load == Steam) {
    ++a.SteamTorpedoes;
    if (a.ElectricTorpedoes > 0) {
      --a.ElectricTorpedoes;
      load = Electric;
    } else {
      load = Empty;
      a.TubeTarget[tube] = 0;
    }
  } else if (load == Electric) {
    ++a.ElectricTorpedoes;
    load = Empty;
  }
}

// The aft tube only trades with its single reserve.
void AftTubeClick(Armament& a) {
  std::string& load = a.TubeLoad[5];
  if (!load.empty()) {
    std::swap(load, a.AftReload);
  } else if (!a.AftReload.empty()) {
    load = a.AftReload;
    a.AftReload = TorpedoKind::Empty;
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
