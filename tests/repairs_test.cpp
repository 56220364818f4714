// Repairs at sea: the label rule behind the repair markers, and one attempt per damage.
#include "repairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

TEST(LabelRule, ColourAndMarker) {
  struct Case {
    bool ok, nofixed;
    RepairColour colour;
    bool pending;
  };
  for (Case c :
       {Case{true, false, RepairColour::Green, false},
        Case{false, false, RepairColour::Yellow, true}, Case{false, true, RepairColour::Red, false},
        Case{true, true, RepairColour::Red, false}}) {
    for (bool before : {false, true}) {
      bool pending = before;
      EXPECT_EQ(LabelRule(c.ok, c.nofixed, pending), c.colour) << c.ok << c.nofixed;
      EXPECT_EQ(pending, c.pending) << c.ok << c.nofixed << before;
    }
  }
}

TEST(LabelRule, UpdateRepairMarkersCoversEverySystemAndEngine) {
  TestGame tg;
  BoatCondition& b = tg.s.boat;
  for (int i : kMiscRefreshOrder) *MiscSystem(b, i).ok = false;
  for (int e = 1; e <= 4; ++e) b.EngineOk[e] = false;
  b.RadioNofixed = true;
  b.EngineNofixed[2] = true;
  b.RepairPending.Misc[5] = true;  // no label: left alone
  UpdateRepairMarkers(b);
  for (int i : kMiscRefreshOrder) EXPECT_EQ(b.RepairPending.Misc[i], i != kMiscRadio) << i;
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(b.RepairPending.Engine[e], e != 2) << e;
  EXPECT_TRUE(b.RepairPending.Misc[5]);

  for (int i : kMiscRefreshOrder) *MiscSystem(b, i).ok = true;
  for (int e = 1; e <= 4; ++e) b.EngineOk[e] = true;
  UpdateRepairMarkers(b);
  for (int i : kMiscRefreshOrder) EXPECT_FALSE(b.RepairPending.Misc[i]) << i;
  for (int e = 1; e <= 4; ++e) EXPECT_FALSE(b.RepairPending.Engine[e]) << e;
}

// A game cruising with the given system knocked out and its attempt open.
struct RepairGame : TestGame {
  RepairGame() {
    win.Attach(nullptr);  // a bare refresh, so the attempt must clear its own marker
    s.enc.Stage = EncounterStage::Cruising;
  }
  void KnockOutSystem(int index) {
    *MiscSystem(s.boat, index).ok = false;
    UpdateRepairMarkers(s.boat);
  }
  void KnockOutEngine(int e) {
    s.boat.EngineOk[e] = false;
    UpdateRepairMarkers(s.boat);
  }
};

struct Row {
  int index, threshold;
  const char *fixed, *failed;
};
const Row kRows[] = {
    {0, 3, "Пушка починена", "Пушку не удалось починить"},
    {1, 3, "Зенитка починена", "Зенитку не удалось починить"},
    {2, 5, "Перископ починен", "Перископ не удалось починить"},
    {3, 3, "Радио починен", "Радио не удалось починить"},
    {8, 5, "Батареи починены", "Батареи не удалось починить"},
    {9, 3, "Гидрофон починен", "Гидрофон не удалось починить"},
    {10, 3, "Рули починены", "Рули не удалось починить"},
    {11, 3, "Носовой торпедный аппарат починен", "Носовой торпедный аппарат не удалось починить"},
    {12, 3, "Кормовой торпедный аппарат починен", "Кормовой торпедный аппарат не удалось починить"},
    {13, 3, "Топливные баки починены", "Топливные бак не удалось починить"},
};

// Each row's threshold: the die plus the engineer modifier must stay below it.
TEST(SystemRepair, EveryRowAtItsThreshold) {
  for (const Row& r : kRows) {
    for (int wound : {0, 1, 2, 5}) {
      const int mod = wound > 1 ? 1 : 0;
      for (int die : {r.threshold - 1 - mod, r.threshold - mod}) {
        RepairGame tg;
        tg.s.crew.CrewWounds[kEngineer] = wound;
        tg.KnockOutSystem(r.index);
        tg.rng.Die(die);
        LB_Misc_Click(tg.g, r.index);
        const bool fixed = die + mod < r.threshold;
        SystemFlags f = MiscSystem(tg.s.boat, r.index);
        SCOPED_TRACE(testing::Message()
                     << "label " << r.index << " wound " << wound << " die " << die);
        EXPECT_EQ(tg.rng.Left(), 0u);
        EXPECT_EQ(tg.win.lines, Lines{fixed ? r.fixed : r.failed});
        EXPECT_EQ(*f.ok, fixed);
        EXPECT_EQ(*f.nofixed, !fixed);
        EXPECT_FALSE(tg.s.boat.RepairPending.Misc[r.index]);
        EXPECT_EQ(tg.win.refreshes, 1);
      }
    }
  }
}

TEST(EngineRepair, ThresholdWithAndWithoutEngineer) {
  struct Case {
    int wound, die;
    bool fixed;
  };
  for (Case c : {Case{0, 4, true}, Case{0, 5, false}, Case{1, 4, true}, Case{2, 3, true},
                 Case{2, 4, false}, Case{4, 1, true}, Case{0, 6, false}}) {
    for (int e : {1, 2}) {  // the diesels work: no cancel message
      RepairGame tg;
      tg.s.crew.CrewWounds[kEngineer] = c.wound;
      tg.KnockOutEngine(e);
      tg.rng.Die(c.die);
      LB_Engine_Click(tg.g, e);
      SCOPED_TRACE(testing::Message()
                   << "engine " << e << " wound " << c.wound << " die " << c.die);
      EXPECT_EQ(tg.win.lines,
                Lines{c.fixed ? "Двигатель починен" : "Двигатель не удалось починить"});
      EXPECT_EQ(tg.s.boat.EngineOk[e], c.fixed);
      EXPECT_EQ(tg.s.boat.EngineNofixed[e], !c.fixed);
      EXPECT_FALSE(tg.s.boat.RepairPending.Engine[e]);
      EXPECT_EQ(tg.win.refreshes, 1);
    }
  }
}

// A spare part decides the attempt whatever the die, and each attempt uses one.
TEST(Repair, SparePartsMakeTheNextAttemptsSucceed) {
  RepairGame tg;
  tg.s.patrol.SpareParts = 2;
  tg.s.crew.CrewWounds[kEngineer] = 3;
  tg.KnockOutSystem(kMiscRudders);
  tg.KnockOutEngine(1);
  tg.KnockOutSystem(kMiscPeriscope);
  tg.rng.Dice({6, 6, 6});
  LB_Misc_Click(tg.g, kMiscRudders);
  EXPECT_EQ(tg.s.patrol.SpareParts, 1);
  LB_Engine_Click(tg.g, 1);
  EXPECT_EQ(tg.s.patrol.SpareParts, 0);
  LB_Misc_Click(tg.g, kMiscPeriscope);
  EXPECT_EQ(tg.s.patrol.SpareParts, 0);
  EXPECT_EQ(tg.win.lines,
            (Lines{"Рули починены", "Двигатель починен", "Перископ не удалось починить"}));
  EXPECT_TRUE(tg.s.boat.RuddersOk);
  EXPECT_TRUE(tg.s.boat.EngineOk[1]);
  EXPECT_TRUE(tg.s.boat.PeriscopeNofixed);
}

// Batteries marked open while already beyond repair fail even with a spare part.
TEST(Repair, BatteriesBeyondRepairFailEvenWithSparePart) {
  RepairGame tg;
  tg.s.patrol.SpareParts = 1;
  tg.s.boat.BatteriesOk = false;
  tg.s.boat.BatteriesNofixed = true;
  tg.s.boat.RepairPending.Misc[kMiscBatteries] = true;
  tg.rng.Die(1);
  LB_Misc_Click(tg.g, kMiscBatteries);
  EXPECT_EQ(tg.win.lines, Lines{"Батареи не удалось починить"});
  EXPECT_FALSE(tg.s.boat.BatteriesOk);
  EXPECT_EQ(tg.s.patrol.SpareParts, 0);
}

TEST(Repair, AllowedOnlyCruisingSightedAndAfterARound) {
  using enum EncounterStage;
  for (EncounterStage stage :
       {Cruising, Contact, Sighted, Attack, Detected, AfterRound, Aircraft}) {
    const bool allowed = stage == Cruising || stage == Sighted || stage == AfterRound;
    RepairGame tg;
    tg.s.enc.Stage = stage;
    tg.KnockOutSystem(kMiscGun);
    tg.KnockOutEngine(2);
    if (allowed) tg.rng.Dice({1, 1});
    LB_Misc_Click(tg.g, kMiscGun);
    LB_Engine_Click(tg.g, 2);
    SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage));
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.s.boat.GunOk, allowed);
    EXPECT_EQ(tg.s.boat.EngineOk[2], allowed);
    EXPECT_EQ(tg.win.lines.size(), allowed ? 2u : 0u);
    EXPECT_EQ(tg.win.refreshes, allowed ? 2 : 0);
  }
}

// One attempt per damage: a failed item takes no second click, a working one none at all.
TEST(Repair, NoAttemptWithoutMarker) {
  RepairGame tg;
  tg.KnockOutSystem(kMiscFlak);
  tg.KnockOutEngine(3);
  tg.rng.Dice({6, 6});
  LB_Misc_Click(tg.g, kMiscFlak);
  LB_Engine_Click(tg.g, 3);
  ASSERT_TRUE(tg.s.boat.FlakNofixed);
  ASSERT_TRUE(tg.s.boat.EngineNofixed[3]);
  tg.win.ClearLines();
  const int refreshes = tg.win.refreshes;
  LB_Misc_Click(tg.g, kMiscFlak);
  LB_Engine_Click(tg.g, 3);
  LB_Misc_Click(tg.g, kMiscRadio);  // working
  LB_Engine_Click(tg.g, 4);         // working
  EXPECT_TRUE(tg.win.lines.empty());
  EXPECT_EQ(tg.win.refreshes, refreshes);
  // An engine beyond repair is refused even if its marker were set.
  tg.s.boat.RepairPending.Engine[3] = true;
  LB_Engine_Click(tg.g, 3);
  EXPECT_TRUE(tg.win.lines.empty());
}

// After every engine attempt: both diesels working lift a cancel; with one
// out, the attempt cancels the patrol, or lifts a cancel that stands.
TEST(EngineRepair, PatrolCancelStep) {
  struct Case {
    std::vector<int> out;  // engines knocked out
    int engine, die;
    bool cancelledBefore, cancelledAfter, message;
  };
  const Case cases[] = {
      {{1}, 1, 1, true, false, false},     // electric motor, diesels fine
      {{1}, 1, 6, true, false, false},     // ... also when it fails
      {{3}, 3, 1, true, false, false},     // last broken diesel repaired
      {{3}, 3, 6, false, true, true},      // diesel fails
      {{4}, 4, 1, false, false, false},    // diesel repaired, no cancel
      {{3, 4}, 3, 1, false, true, true},   // one diesel still out
      {{3, 4}, 3, 1, true, false, false},  // ... a standing cancel is lifted
      {{1, 4}, 1, 1, false, true, true},   // motor repaired, diesel out
  };
  for (const Case& c : cases) {
    RepairGame tg;
    for (int e : c.out) tg.KnockOutEngine(e);
    tg.s.patrol.PatrolCancelled = c.cancelledBefore;
    tg.rng.Die(c.die);
    LB_Engine_Click(tg.g, c.engine);
    SCOPED_TRACE(testing::Message() << "engine " << c.engine << " die " << c.die << " cancelled "
                                    << c.cancelledBefore);
    EXPECT_EQ(tg.s.patrol.PatrolCancelled, c.cancelledAfter);
    Lines expected{c.die < 5 ? "Двигатель починен" : "Двигатель не удалось починить"};
    if (c.message) expected.push_back("Патруль прерван");
    EXPECT_EQ(tg.win.lines, expected);
  }
}

// With a diesel out, successive engine attempts flip the cancel back and forth.
TEST(EngineRepair, CancelAlternatesWhileADieselStaysOut) {
  RepairGame tg;
  tg.KnockOutEngine(1);
  tg.KnockOutEngine(2);
  tg.KnockOutEngine(4);
  tg.rng.Dice({1, 1});
  LB_Engine_Click(tg.g, 1);
  EXPECT_TRUE(tg.s.patrol.PatrolCancelled);
  LB_Engine_Click(tg.g, 2);
  EXPECT_FALSE(tg.s.patrol.PatrolCancelled);
  EXPECT_EQ(tg.win.lines, (Lines{"Двигатель починен", "Патруль прерван", "Двигатель починен"}));
}

}  // namespace
