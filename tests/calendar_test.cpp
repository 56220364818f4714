// The calendar month and the end of a career: the luck rescue and the final
// message with its verdict bands.
#include "calendar.h"

#include <gtest/gtest.h>

#include "luck_rescue.h"
#include "test_game.h"

TEST(NextMonth, AdvancesTheDateAndTheMonthsInPort) {
  struct Case {
    int year, month, portMonths, wantYear, wantMonth;
  };
  const Case cases[] = {
      {1939, 9, 0, 1939, 10},
      {1939, 12, 4, 1940, 1},
      {1942, 11, 13, 1942, 12},
  };
  for (const Case& c : cases) {
    TestGame tg;
    tg.s.campaign = {c.year, c.month, c.portMonths, 0};
    NextMonth(tg.g);
    EXPECT_EQ(tg.s.campaign.Year, c.wantYear);
    EXPECT_EQ(tg.s.campaign.Month, c.wantMonth);
    EXPECT_EQ(tg.s.campaign.PortMonths, c.portMonths + 1);
  }
}

// Each band holds its lower bound; the tonnage has two blanks after the colon.
TEST(EndGame, FinalMessageAndVerdictBands) {
  struct Case {
    double tonnage;
    const char* shown;
    const char* verdict;
  };
  const char* v1 = "Неудачный патруль";
  const char* v2 = "Вы выполнили свой долг перед нацией, но не более";
  const char* v3 =
      "Незначительная победа. Вы получили уважение вашего экипажа и коллег.. Посмертно";
  const char* v4 = "Существенная победа. Вы были одним из лучших командиров";
  const char* v5 = "Решающая победа. Вы являетесь грозой морей и гордостью всего Кригсмарине!";
  const Case cases[] = {
      {0, "0", v1},           {49999, "49999", v1},   {50000, "50000", v2},
      {99999, "99999", v2},   {100000, "100000", v3}, {149999, "149999", v3},
      {150000, "150000", v4}, {199999, "199999", v4}, {200000, "200000", v5},
      {412345, "412345", v5},
  };
  for (const Case& c : cases) {
    TestGame tg;
    tg.s.captain.TotalTonnage = c.tonnage;
    const std::string want = std::string("Лодка потоплена!!\r\n") +
                             "Общий тоннаж потопленных кораблей:  " + c.shown + " тонн\r\n" +
                             c.verdict;
    try {
      EndGame(tg.g, "Лодка потоплена!!");
      ADD_FAILURE() << "the career went on at " << c.tonnage;
    } catch (const CareerOver& over) {
      EXPECT_EQ(over.message, want);
    }
    ASSERT_EQ(tg.win.boxes.size(), 1u);
    EXPECT_EQ(tg.win.boxes[0].first, want);
    EXPECT_EQ(tg.win.boxes[0].second, "Конец игры");
    EXPECT_GE(tg.win.refreshes, 1);  // the final state stands behind the box
    EXPECT_TRUE(tg.win.lines.empty());
  }
}

// A luck point brings everyone back, forces a refit and returns; the next
// loss without luck ends the career.
TEST(EndGame, LuckRescuesOnceThenTheCareerEnds) {
  TestGame tg;
  auto& s = tg.s;
  s.captain.TotalTonnage = 60000;
  s.captain.Rank = 2;
  s.patrol.RoutePos = 3;
  s.enc.Stage = EncounterStage::Detected;
  s.boat.HullDamage = 4;
  s.boat.Flooding = 8;
  s.boat.GunOk = false;
  s.crew.CrewWounds = {0, 5, 2, 1, 0, 7, 0, 0, 3, 0, 5};
  s.crew.CrewExpert = {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0};
  s.campaign.PortMonths = 2;
  // Rescue's patrol (period 1, roll 12), the refit's patrol (roll 2).
  ScriptLuckRescue(tg, {6, 6}, {1, 1});
  EndGame(tg.g, "Лодка потоплена!!");

  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.crew.CrewWounds, (std::array<int, 11>{}));
  EXPECT_EQ(s.crew.CrewExpert, (std::array<int, 11>{}));
  EXPECT_EQ(s.boat.HullDamage, 0);
  EXPECT_EQ(s.boat.Flooding, 8);  // the next move pumps it out
  EXPECT_TRUE(s.boat.GunOk);
  EXPECT_EQ(s.captain.Rank, 2);
  EXPECT_EQ(s.captain.TotalTonnage, 60000);
  EXPECT_EQ(s.patrol.PatrolIdx, 5);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(s.campaign.Month, 12);  // hull 4 takes two months, plus one
  EXPECT_EQ(s.campaign.PortMonths, 0);
  EXPECT_EQ(s.campaign.RefitCount, 1);
  EXPECT_EQ(tg.win.lines, (std::vector<std::string>{
                              "Капитану повезло, его спасли от гибели!",
                              "Вам назначен патруль:Атлантика",
                              "Требует ремонта  0 модулей",
                              "Ремонт подлодки займет 3 мес.",
                              "Вам назначен патруль:Испанское побережье",
                              "Ремонт окончен в  1939 / 12",
                          }));
  EXPECT_TRUE(tg.win.boxes.empty());
  EXPECT_EQ(tg.rng.Left(), 0u);

  EXPECT_THROW(EndGame(tg.g, "Лодка потоплена!!"), CareerOver);
  EXPECT_EQ(tg.win.boxes.size(), 1u);
}
