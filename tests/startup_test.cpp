// Start-up: its order of steps and the state it leaves.
#include "startup.h"

#include <gtest/gtest.h>

#include "game.h"
#include "recording_window.h"
#include "scripted_random.h"
#include "test_game.h"
#include "text_forms.h"

namespace {

std::vector<std::string> events;

struct OrderRandom : ScriptedRandom {
  void Seed(float) override { events.push_back("seed"); }
};

struct OrderWindow : RecordingWindow {
  void DebugTxt(const std::string& mess) override {
    events.push_back(mess);
    RecordingWindow::DebugTxt(mess);
  }
  void ShowAll() override {
    events.push_back("refresh");
    RecordingWindow::ShowAll();
  }
};

struct Fresh {
  Fresh() {
    events.clear();
    win.Attach(&g);
  }
  OrderRandom rng;
  OrderWindow win;
  Game g{rng, win};
};

}  // namespace

TEST(FormLoad, StepsInOrderAndTheStateAtStart) {
  Fresh f;
  f.g.ProgramFolder = "../data";
  f.rng.Dice({1, 1});  // the first patrol: 2 is the Spanish coast
  Form_Load(f.g);

  // The first refresh moves the range bar to 2, which refreshes once more.
  EXPECT_EQ(events, (std::vector<std::string>{"seed", "Вам назначен патруль:Испанское побережье",
                                              "refresh", "refresh", "refresh"}));
  const GameState& s = f.g.s;
  EXPECT_GE(s.ShipTable.Count, 350);
  EXPECT_EQ(s.campaign.Year, 1939);
  EXPECT_EQ(s.campaign.Month, 9);
  EXPECT_EQ(s.campaign.PortMonths, 0);
  EXPECT_EQ(s.campaign.RefitCount, 0);
  EXPECT_EQ(s.journal.LogText,
            "Судовой журнал подводной лодки VIIA\r\n-----------------------------------\r\n");
  EXPECT_EQ(s.journal.LogPending, "");
  EXPECT_EQ(s.captain.Rank, 1);
  EXPECT_EQ(s.captain.Medals, 0);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.captain.TotalTonnage, 0);
  EXPECT_EQ(s.crew.CrewLevel, 2);
  EXPECT_EQ(s.crew.CrewWounds, (std::array<int, 11>{}));
  EXPECT_EQ(s.patrol.PatrolIdx, 5);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(s.enc.Range, 2);
  EXPECT_EQ(s.enc.Depth, 1);
  EXPECT_FALSE(s.enc.Daytime);
  EXPECT_EQ(s.enc.EnemyLevel, 0);
  EXPECT_EQ(s.enc.CombatRound, 0);
  EXPECT_TRUE(s.enc.PursueConvoy);
  EXPECT_EQ(s.arms.SteamTorpedoes, 5);
  EXPECT_EQ(s.arms.ElectricTorpedoes, 5);
  EXPECT_EQ(s.arms.TubeLoad, (std::array<std::string, 6>{"", "", "", "", "", "S"}));
  EXPECT_EQ(s.arms.AftReload, "E");
  EXPECT_EQ(s.arms.GunAmmo, 10);
  EXPECT_TRUE(s.boat.PeriscopeOk && s.boat.AftTubeOk && s.boat.EngineOk[1] && s.boat.EngineOk[4]);
  EXPECT_EQ(f.g.t.RankNames[1], "OLT ZS");
  EXPECT_EQ(f.g.t.RouteLength(4), 10);
  EXPECT_EQ(f.rng.Left(), 0u);
}

// The rules tests start from the state that the load handler leaves, the ship
// list apart (theirs is a small one of every kind).
TEST(FormLoad, TheTestFixtureStartsWhereTheLoadHandlerLeaves) {
  Fresh f;
  f.g.ProgramFolder = "../data";
  f.rng.Dice({6, 6});  // patrol 1, as the fixture's
  Form_Load(f.g);
  const TestGame tg;
  const GameState& loaded = f.g.s;
  const GameState& fixture = tg.s;
  EXPECT_TRUE(loaded.campaign == fixture.campaign);
  EXPECT_TRUE(loaded.captain == fixture.captain);
  EXPECT_TRUE(loaded.patrol == fixture.patrol);
  EXPECT_TRUE(loaded.boat == fixture.boat);
  EXPECT_TRUE(loaded.crew == fixture.crew);
  EXPECT_TRUE(loaded.arms == fixture.arms);
  EXPECT_TRUE(loaded.enc == fixture.enc);
  EXPECT_TRUE(loaded.targets == fixture.targets);
  EXPECT_TRUE(loaded.journal == fixture.journal);
  EXPECT_TRUE(EndsWith(tg.win.text, f.win.text)) << f.win.text;
  EXPECT_EQ(f.rng.Left(), 0u);
}

// A bad list stops the start-up before the first patrol.
TEST(FormLoad, MissingListStopsBeforeTheWindow) {
  Fresh f;
  f.g.ProgramFolder = "fixtures";
  EXPECT_THROW(Form_Load(f.g), StartupError);
  EXPECT_EQ(events, (std::vector<std::string>{"seed"}));
}

// Two readings of the seconds since midnight, added.
TEST(FormLoad, ClockSeedIsTwiceTheTimeOfDay) {
  const float seed = ClockSeed();
  EXPECT_GE(seed, 0.0f);
  EXPECT_LT(seed, 2 * 86400.0f);
}
