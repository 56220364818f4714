// The start of a patrol: the period of each date, the assignment line, and
// what NewPatrol resets and keeps.
#include "patrol_start.h"

#include <gtest/gtest.h>

#include "test_game.h"

// Every period gives its own patrol number, so PatrolIdx reads as the period.
TEST(AssignPatrol, PeriodOfEveryDateBoundary) {
  struct Case {
    int year, month, period;
  };
  // The cases sit on both sides of each period boundary. For example, 1940/3 is still period 1 and
  // 1940/4 is period 2, and 1944/3 stays in period 8, the last one.
  const Case cases[] = {
      {1939, 9, 1},  {1939, 12, 1}, {1940, 1, 1},  {1940, 3, 1},  {1940, 4, 2},
      {1940, 6, 2},  {1940, 7, 3},  {1940, 12, 3}, {1941, 1, 4},  {1941, 3, 4},
      {1941, 4, 4},  {1941, 5, 4},  {1941, 6, 5},  {1941, 8, 5},  {1941, 12, 5},
      {1942, 1, 6},  {1942, 3, 6},  {1942, 5, 6},  {1942, 6, 6},  {1942, 7, 7},
      {1942, 12, 7}, {1943, 1, 8},  {1943, 6, 8},  {1943, 12, 8}, {1944, 3, 8},
  };
  for (const Case& c : cases) {
    TestGame tg;
    // Every entry of table p holds p, so whatever 2d6 comes up, PatrolIdx equals the period. For
    // example, 1941/6 reads table 5 and gives 5.
    for (int p = 1; p <= 8; ++p) tg.g.t.PatrolTables[p].fill(p);
    tg.s.campaign.Year = c.year;
    tg.s.campaign.Month = c.month;
    // These are the two dice AssignPatrol draws. Their sum, 7, does not matter here because each
    // table is uniform.
    tg.rng.Dice({3, 4});
    AssignPatrol(tg.g);
    EXPECT_EQ(tg.s.patrol.PatrolIdx, c.period) << c.year << "/" << c.month;
  }
}

// September 1939: 2 gives Spain, 5 and 9 the British Isles (M), 12 the Atlantic.
TEST(AssignPatrol, FirstPatrolAndItsAnnouncement) {
  struct Case {
    int d1, d2, patrol;
    const char* line;
  };
  // The sums trace through table 1: 1+1 = 2 gives patrol 5, 2+3 = 5 and 4+5 = 9 give patrol 3, 3+4
  // = 7 gives patrol 2, and 6+6 = 12 gives patrol 1.
  const Case cases[] = {
      {1, 1, 5, "Вам назначен патруль:Испанское побережье"},
      {2, 3, 3, "Вам назначен патруль:Британские острова (M)"},
      {4, 5, 3, "Вам назначен патруль:Британские острова (M)"},
      {3, 4, 2, "Вам назначен патруль:Британские острова"},
      {6, 6, 1, "Вам назначен патруль:Атлантика"},
  };
  for (const Case& c : cases) {
    TestGame tg;
    // Both fields start away from their reset values, so the expectations below show that
    // AssignPatrol clears them.
    tg.s.patrol.RoutePos = 4.5f;
    tg.s.patrol.RandomEventDone = true;
    tg.rng.Dice({c.d1, c.d2});
    AssignPatrol(tg.g);
    EXPECT_EQ(tg.s.patrol.PatrolIdx, c.patrol);
    EXPECT_EQ(tg.s.patrol.RoutePos, 0.0f);
    EXPECT_FALSE(tg.s.patrol.RandomEventDone);
    EXPECT_EQ(tg.win.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(tg.win.refreshes, 0);  // the callers refresh
  }
}

// The end of a voyage assigns a patrol and leaves the boat as it is.
TEST(AssignPatrol, KeepsTheBoat) {
  TestGame tg;
  auto& s = tg.s;
  // Each field is set away from its default, so any reset done by AssignPatrol would show up in
  // the checks below.
  s.patrol.PatrolCancelled = s.patrol.WeatherMission = s.patrol.GoodTorpedoes = true;
  s.patrol.WarshipSunk = true;
  s.patrol.SpareParts = 1;
  s.boat.RadioOk = false;
  s.boat.EngineOk[3] = false;
  s.arms.SteamTorpedoes = 1;
  tg.rng.Dice({3, 4});
  AssignPatrol(tg.g);
  EXPECT_TRUE(s.patrol.PatrolCancelled && s.patrol.WeatherMission && s.patrol.GoodTorpedoes);
  EXPECT_TRUE(s.patrol.WarshipSunk);
  EXPECT_EQ(s.patrol.SpareParts, 1);
  EXPECT_FALSE(s.boat.RadioOk);
  EXPECT_FALSE(s.boat.EngineOk[3]);
  EXPECT_EQ(s.arms.SteamTorpedoes, 1);
}

// An empty table entry shows the error box; the boat is sent to the Atlantic.
TEST(AssignPatrol, EmptyEntryShowsTheErrorBox) {
  TestGame tg;
  tg.s.patrol.PatrolIdx = 3;
  // Period 1 reads table 1, and the dice sum to 7, so the zeroed entry is the one hit. The error
  // box names that roll, and PatrolIdx becomes 1 no matter what the previous value of 3 was.
  tg.g.t.PatrolTables[1][7] = 0;
  tg.rng.Dice({3, 4});
  AssignPatrol(tg.g);
  ASSERT_EQ(tg.win.boxes.size(), 1u);
  EXPECT_EQ(tg.win.boxes[0].first, "Ошибка в выборе патруля:  7");
  EXPECT_EQ(tg.win.boxes[0].second, "");
  EXPECT_EQ(tg.s.patrol.PatrolIdx, 1);
  EXPECT_EQ(tg.win.lines, std::vector<std::string>{"Вам назначен патруль:Атлантика"});
}

TEST(NewPatrol, ResetsTheBoatAndKeepsTheRest) {
  TestGame tg;
  auto& s = tg.s;
  auto& b = s.boat;
  // kShipSystems pairs each system's ok and nofixed members. Breaking them all shows that
  // NewPatrol repairs every listed system, not just a few.
  for (const ShipSystem& sys : kShipSystems) {
    b.*sys.ok = false;
    b.*sys.nofixed = true;
  }
  for (int e = 1; e <= 4; ++e) b.EngineOk[e] = false, b.EngineNofixed[e] = true;
  b.HullDamage = 3;
  b.Flooding = 2;
  s.crew.CrewWounds[4] = 3;
  s.crew.CrewExpert[5] = 1;
  s.crew.CrewLevel = 3;
  // These positional initialisers follow each struct's declaration order, so reordering fields in
  // the state would silently change what these lines set.
  s.patrol = {2, 3.5f, true, true, true, true, 2, true};
  s.arms.TubeLoad = {"", "E", "S", "", "E", ""};
  s.arms.TubeTarget = {0, 2, 1, 0, 3, 4};
  s.arms.SteamTorpedoes = 0;
  s.arms.ElectricTorpedoes = 1;
  s.arms.AftReload = "";
  s.arms.GunAmmo = 2;
  s.enc = {EncounterStage::Detected,
           "C",
           true,
           3,
           true,
           3,
           1,
           true,
           2,
           5,
           1,
           true,
           true,
           true,
           true,
           false};
  s.targets[1].ShipName = "Glen Orchy";
  s.captain = {2, 1, 12345, 1};
  s.campaign = {1940, 5, 8, 2};

  // The date 1940/5 lies in period 2, and 6+6 = 12 on that table gives patrol 1, the Atlantic.
  tg.rng.Dice({6, 6});
  NewPatrol(tg.g);

  for (const ShipSystem& sys : kShipSystems) {
    EXPECT_TRUE(b.*sys.ok) << sys.caption;
    EXPECT_FALSE(b.*sys.nofixed) << sys.caption;
  }
  for (int e = 1; e <= 4; ++e) EXPECT_TRUE(b.EngineOk[e] && !b.EngineNofixed[e]) << e;
  EXPECT_FALSE(s.patrol.PatrolCancelled || s.patrol.WarshipSunk || s.patrol.GoodTorpedoes ||
               s.patrol.WeatherMission || s.patrol.RandomEventDone);
  EXPECT_EQ(s.patrol.SpareParts, 0);
  EXPECT_EQ(s.patrol.PatrolIdx, 1);  // period 2, roll 12
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.arms.SteamTorpedoes, 5);
  EXPECT_EQ(s.arms.ElectricTorpedoes, 5);
  EXPECT_EQ(s.arms.AftReload, "E");
  EXPECT_EQ(s.arms.GunAmmo, 10);
  // Loaded tubes keep their loads and targets, and the empty tube 5 is filled with a steam
  // torpedo. Slot 0 stays empty.
  EXPECT_EQ((std::array<std::string, 6>{"", "E", "S", "", "E", "S"}), s.arms.TubeLoad);
  EXPECT_EQ((std::array<int, 6>{0, 2, 1, 0, 3, 4}), s.arms.TubeTarget);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(s.enc.ContactType, "");
  EXPECT_EQ(s.enc.Depth, 1);
  // Depth and Range go back to 1 and 2, while the other encounter fields checked below keep the
  // values set above.
  EXPECT_EQ(s.enc.Range, 2);
  // Kept: damage, crew, the other encounter fields, targets, career, calendar.
  EXPECT_EQ(b.HullDamage, 3);
  EXPECT_EQ(b.Flooding, 2);
  EXPECT_EQ(s.crew.CrewWounds[4], 3);
  EXPECT_EQ(s.crew.CrewExpert[5], 1);
  EXPECT_EQ(s.crew.CrewLevel, 3);
  EXPECT_TRUE(s.enc.Escort && s.enc.Detected && s.enc.Daytime && s.enc.GunMode);
  EXPECT_EQ(s.enc.EnemyLevel, 3);
  EXPECT_EQ(s.enc.CombatRound, 2);
  EXPECT_EQ(s.enc.Maneuver, 5);
  EXPECT_FALSE(s.enc.PursueConvoy);
  EXPECT_EQ(s.targets[1].ShipName, "Glen Orchy");
  EXPECT_EQ(s.captain.TotalTonnage, 12345);
  EXPECT_EQ(s.captain.Luck, 1);
  EXPECT_EQ(s.campaign.PortMonths, 8);
  EXPECT_EQ(tg.win.lines, std::vector<std::string>{"Вам назначен патруль:Атлантика"});
  // NewPatrol refreshes the window itself, unlike AssignPatrol, which leaves the refresh to its
  // callers.
  EXPECT_GE(tg.win.refreshes, 1);
}
