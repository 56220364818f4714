/*
 * Decides the repairs of boat systems and engines. The refresh uses LabelRule and
 * UpdateRepairMarkers to colour each label and to set its repair marker. A click may try a repair
 * only while the marker is set and the encounter is in a stage that allows repairs. Each attempt
 * clears its marker and uses up a spare part if any are held. A failure sets the nofixed flag,
 * which turns the label red and stops the refresh from setting the marker again.
 */
#include "repairs.h"

#include "dice.h"
#include "game.h"

// Nofixed overrides the other two cases, so a failed item is red and never pending, whatever ok
// says.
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

// The ok and nofixed values are copied when the array is built. Only pending points back into the
// boat, so a later change to a flag is not seen through an old array.
std::array<RefreshedLabel, 14> LabelsInRefreshOrder(BoatCondition& b) {
  std::array<RefreshedLabel, 14> labels{};
  size_t n = 0;
  // kMiscRefreshOrder must supply exactly the ten slots that come before the four engines in the
  // array of 14.
  for (int index : kMiscRefreshOrder) {
    const SystemFlags f = MiscSystem(b, index);
    labels[n++] = {false, index, *f.ok, *f.nofixed, &b.RepairPending.Misc[index]};
  }
  for (int e = 1; e <= 4; ++e)
    labels[n++] = {true, e, b.EngineOk[e], b.EngineNofixed[e], &b.RepairPending.Engine[e]};
  return labels;
}

void UpdateRepairMarkers(BoatCondition& b) {
  // The colour is dropped here; only the repair markers are updated.
  for (const RefreshedLabel& l : LabelsInRefreshOrder(b)) LabelRule(l.ok, l.nofixed, *l.pending);
}

namespace {

// Repairs are allowed while cruising, after a sighting, or between rounds.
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
  const ShipSystem* sys = SystemOfLabel(Index);
  if (!sys) return;
  if (!b.RepairPending.Misc[Index] || !RepairStage(g)) return;
  bool& ok = b.*sys->ok;
  bool& nofixed = b.*sys->nofixed;
  int mod = EngineerMod(g);
  int die = Roll(g, 6);
  // A spare part guarantees success. Without one, for example with a threshold of 5, a die of 4
  // works for a healthy engineer (4 < 5) but fails when he is wounded (5 < 5 is false). A system
  // that is already ok counts as a failure here.
  bool fixed = !ok && (g.s.patrol.SpareParts > 0 || die + mod < sys->repairThreshold);
  if (sys->repairNeedsNoFailure) fixed = fixed && !nofixed;
  if (fixed) {
    ok = true;
    g.win->DebugTxt(sys->fixed);
  } else {
    nofixed = true;
    g.win->DebugTxt(sys->notFixed);
  }
  // The marker is cleared whether the attempt worked or not, so each marker gives one attempt
  // until the refresh sets it again.
  b.RepairPending.Misc[Index] = false;
  UseSparePart(g);
  g.win->ShowAll();
}

void LB_Engine_Click(Game& g, int Index) {
  BoatCondition& b = g.s.boat;
  if (Index < 1 || Index > 4) return;
  // An engine already marked as not fixable gets no more attempts.
  if (!b.RepairPending.Engine[Index] || !RepairStage(g) || b.EngineNofixed[Index]) return;
  int mod = EngineerMod(g);
  int die = Roll(g, 6);
  // With no spare part and a wounded engineer, only die values 1 to 3 succeed (4 + 1 = 5 fails).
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
