#include "repairs.h"

#include "dice.h"
#include "game.h"

RepairColour LabelRule(bool ok, bool nofixed, bool& pending) {
  RepairColour colour;
  if (ok) {
    colour = RepairColour::Green;
    pending = false;
  } else {
    colour = RepairColour::Yellow;
    pending = true;
  }
  if (nofixed) {
    colour = RepairColour::Red;
    pending = false;
  }
  return colour;
}

void UpdateRepairMarkers(BoatCondition& b) {
  for (int index : kMiscRefreshOrder) {
    SystemFlags f = MiscSystem(b, index);
    LabelRule(*f.ok, *f.nofixed, b.RepairPending.Misc[index]);
  }
  for (int e = 1; e <= 4; ++e)
    LabelRule(b.EngineOk[e], b.EngineNofixed[e], b.RepairPending.Engine[e]);
}

namespace {

struct RepairRow {
  int threshold;  // the die plus the engineer modifier must stay below it
  const char* fixed;
  const char* notFixed;
};

// By LB_Misc index; 4..7 have no label.
RepairRow MiscRepairRow(int index) {
  switch (index) {
    case kMiscGun:
      return {3, "Пушка починена", "Пушку не удалось починить"};
    case kMiscFlak:
      return {3, "Зенитка починена", "Зенитку не удалось починить"};
    case kMiscPeriscope:
      return {5, "Перископ починен", "Перископ не удалось починить"};
    case kMiscRadio:
      return {3, "Радио починен", "Радио не удалось починить"};
    case kMiscBatteries:
      return {5, "Батареи починены", "Батареи не удалось починить"};
    case kMiscHydrophone:
      return {3, "Гидрофон починен", "Гидрофон не удалось починить"};
    case kMiscRudders:
      return {3, "Рули починены", "Рули не удалось починить"};
    case kMiscForeTorpedoRoom:
      return {3, "Носовой торпедный аппарат починен",
              "Носовой торпедный аппарат не удалось починить"};
    case kMiscAftTube:
      return {3, "Кормовой торпедный аппарат починен",
              "Кормовой торпедный аппарат не удалось починить"};
    case kMiscFuelTanks:
      return {3, "Топливные баки починены", "Топливные бак не удалось починить"};
    default:
      return {0, nullptr, nullptr};
  }
}

bool RepairStage(const Game& g) {
  const EncounterStage st = g.s.enc.Stage;
  return st == EncounterStage::Cruising || st == EncounterStage::Sighted ||
         st == EncounterStage::AfterRound;
}

// A heavily wounded or dead engineer makes every die-decided attempt harder.
int EngineerMod(const Game& g) { return g.s.crew.CrewWounds[kEngineer] > 1 ? 1 : 0; }

void UseSparePart(Game& g) {
  if (g.s.patrol.SpareParts > 0) --g.s.patrol.SpareParts;
}

}  // namespace

void LB_Misc_Click(Game& g, int Index) {
  BoatCondition& b = g.s.boat;
  SystemFlags f = MiscSystem(b, Index);
  if (!f.ok) return;
  if (!b.RepairPending.Misc[Index] || !RepairStage(g)) return;
  RepairRow row = MiscRepairRow(Index);
  int mod = EngineerMod(g);
  int die = Roll(g, 6);
  bool fixed = !*f.ok && (g.s.patrol.SpareParts > 0 || die + mod < row.threshold);
  if (Index == kMiscBatteries) fixed = fixed && !b.BatteriesNofixed;
  if (fixed) {
    *f.ok = true;
    g.win->DebugTxt(row.fixed);
  } else {
    *f.nofixed = true;
    g.win->DebugTxt(row.notFixed);
  }
  b.RepairPending.Misc[Index] = false;
  UseSparePart(g);
  g.win->ShowAll();
}

void LB_Engine_Click(Game& g, int Index) {
  BoatCondition& b = g.s.boat;
  if (Index < 1 || Index > 4) return;
  if (!b.RepairPending.Engine[Index] || !RepairStage(g) || b.EngineNofixed[Index]) return;
  int mod = EngineerMod(g);
  int die = Roll(g, 6);
  if (g.s.patrol.SpareParts > 0 || die + mod < 5) {
    b.EngineOk[Index] = true;
    g.win->DebugTxt("Двигатель починен");
  } else {
    b.EngineNofixed[Index] = true;
    g.win->DebugTxt("Двигатель не удалось починить");
  }
  // Both diesels working lift a cancel; with one out, each attempt flips it.
  bool& cancelled = g.s.patrol.PatrolCancelled;
  if (b.EngineOk[3] && b.EngineOk[4]) {
    cancelled = false;
  } else if (cancelled) {
    cancelled = false;
  } else {
    cancelled = true;
    g.win->DebugTxt("Патруль прерван");
  }
  b.RepairPending.Engine[Index] = false;
  UseSparePart(g);
  g.win->ShowAll();
}
