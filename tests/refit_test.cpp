// The port refit: months, medals, promotion, the crew step, healing and the
// end of the war.
#include "refit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "test_game.h"
#include "text_forms.h"

namespace {

// A game back in port after some months at sea, nothing damaged.
struct InPort : TestGame {
  explicit InPort(int portMonths) { s.campaign.PortMonths = portMonths; }
  // The two dice of the next patrol's assignment (12: the Atlantic in 1939-40).
  void NextPatrol() { rng.Dice({6, 6}); }
  bool Said(const std::string& line) const {
    for (const auto& l : win.lines) {
      if (l == line) return true;
    }
    return false;
  }
};

}  // namespace

TEST(Refit, AtSeaTheClickDoesNothing) {
  InPort tg(3);
  tg.s.patrol.RoutePos = 2.5f;
  CMD_Fix_Click(tg.g);
  EXPECT_TRUE(tg.win.lines.empty());
  EXPECT_EQ(tg.s.campaign.RefitCount, 0);
  EXPECT_EQ(tg.rng.Drawn(), 0);
}

// An undamaged boat: no modules, one month, then the next patrol.
TEST(Refit, ShortRefitMessagesInOrder) {
  InPort tg(5);
  tg.NextPatrol();
  CMD_Fix_Click(tg.g);
  EXPECT_EQ(tg.win.lines, (std::vector<std::string>{
                              "Требует ремонта  0 модулей",
                              "Ремонт подлодки займет 1 мес.",
                              "Вам назначен патруль:Атлантика",
                              "Ремонт окончен в  1939 / 10",
                          }));
  EXPECT_EQ(tg.s.campaign.PortMonths, 0);
  EXPECT_EQ(tg.s.campaign.RefitCount, 1);
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// Hull months: 0, then damage / 3 + 1; modules / 3 + 1 on top; 5 or more
// months give a new boat in one month.
TEST(Refit, RepairMonths) {
  struct Case {
    int hull, systemsOut, enginesOut, modules, months, monthsPassed;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 2, 2}, {2, 0, 0, 0, 2, 2},   {3, 0, 0, 0, 3, 3},
      {5, 0, 0, 0, 3, 3}, {6, 0, 0, 0, 4, 4}, {8, 0, 0, 0, 4, 4},   {0, 2, 0, 2, 1, 1},
      {0, 2, 1, 3, 2, 2}, {3, 3, 0, 3, 4, 4}, {0, 10, 4, 14, 5, 1}, {6, 2, 1, 3, 5, 1},
  };
  for (const Case& c : cases) {
    InPort tg(2);
    auto& b = tg.s.boat;
    b.HullDamage = c.hull;
    for (int i = 0; i < c.systemsOut; ++i) b.*kShipSystems[i].ok = false;
    for (int e = 1; e <= c.enginesOut; ++e) b.EngineOk[e] = false, b.EngineNofixed[e] = true;
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    const std::string what =
        "hull " + std::to_string(c.hull) + " modules " + std::to_string(c.modules);
    EXPECT_EQ(tg.win.lines[0], "Требует ремонта " + Signed(c.modules) + " модулей") << what;
    EXPECT_EQ(tg.win.lines[1], "Ремонт подлодки займет" + Signed(c.months) + " мес.") << what;
    EXPECT_EQ(tg.Said("Вам выдана новая подлодка"), c.months >= 5) << what;
    const auto& cal = tg.s.campaign;
    EXPECT_EQ((cal.Year - 1939) * 12 + cal.Month - 9, c.monthsPassed) << what;
    EXPECT_EQ(b.HullDamage, 0);
    for (int e = 1; e <= 4; ++e) EXPECT_TRUE(b.EngineOk[e] && !b.EngineNofixed[e]);
  }
}

// Promotion needs more than 12 months; 1-4 promotes, 1-5 with a medal.
TEST(Refit, Promotion) {
  struct Case {
    int portMonths, rank, medals, die;
    bool promoted;
  };
  const Case cases[] = {
      {12, 1, 0, 0, false}, {13, 1, 0, 4, true},  {13, 1, 0, 5, false},
      {13, 2, 1, 5, true},  {13, 2, 1, 6, false}, {13, 5, 0, 1, false},
  };
  for (const Case& c : cases) {
    InPort tg(c.portMonths);
    tg.s.captain.Rank = c.rank;
    tg.s.captain.Medals = c.medals;
    if (c.die) tg.rng.Die(c.die);
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    const int want = c.promoted ? c.rank + 1 : c.rank;
    EXPECT_EQ(tg.s.captain.Rank, want) << c.portMonths << " " << c.die;
    EXPECT_EQ(tg.Said("Капитан получил новое звание " + tg.t.RankNames[want]), c.promoted);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// The tonnage ladder, rung by rung, then the warship medal on top.
TEST(Refit, Medals) {
  struct Case {
    int portMonths;
    double tonnage;
    int medals;
    bool warship;
    std::vector<std::string> awards;
    int want;
  };
  const Case cases[] = {
      {13, 100000, 0, false, {}, 0},
      {13, 100001, 0, false, {"Капитан получил KC"}, 1},
      {13, 175000, 0, false, {"Капитан получил KC"}, 1},
      {13, 175001, 0, false, {"Капитан получил KC", "Капитан получил KC+O"}, 2},
      {13, 250000, 0, false, {"Капитан получил KC", "Капитан получил KC+O"}, 2},
      {13,
       250001,
       0,
       false,
       {"Капитан получил KC", "Капитан получил KC+O", "Капитан получил KC+O+S"},
       3},
      {13,
       300000,
       0,
       false,
       {"Капитан получил KC", "Капитан получил KC+O", "Капитан получил KC+O+S"},
       3},
      {13,
       300001,
       0,
       false,
       {"Капитан получил KC", "Капитан получил KC+O", "Капитан получил KC+O+S",
        "Капитан получил KC+O+S&D"},
       4},
      {12, 300001, 0, false, {}, 0},
      {13,
       260000,
       0,
       true,
       {"Капитан получил KC", "Капитан получил KC+O", "Капитан получил KC+O+S",
        "Капитан получил KC+O+S&D за потопление военного корабля"},
       4},
      {13, 150000, 1, false, {}, 1},
      {2, 0, 3, true, {"Капитан получил KC+O+S&D за потопление военного корабля"}, 4},
      {2, 0, 4, true, {}, 4},
  };
  for (const Case& c : cases) {
    InPort tg(c.portMonths);
    tg.s.captain.TotalTonnage = c.tonnage;
    tg.s.captain.Medals = c.medals;
    tg.s.captain.Rank = 5;
    tg.s.patrol.WarshipSunk = c.warship;
    if (c.portMonths > 12) tg.rng.Die(1);
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    std::vector<std::string> awards;
    for (const auto& l : tg.win.lines) {
      if (l.rfind("Капитан получил ", 0) == 0) awards.push_back(l);
    }
    EXPECT_EQ(awards, c.awards) << c.tonnage;
    EXPECT_EQ(tg.s.captain.Medals, c.want) << c.tonnage;
    EXPECT_FALSE(tg.s.patrol.WarshipSunk);
  }
}

// Every third refit: the first officer may leave, the second may step up, and
// one more die makes an expert or raises the crew level, to at most 4.
TEST(Refit, OfficersAndCrewEveryThirdRefit) {
  struct Case {
    int refitsBefore;
    std::vector<int> dice;  // the leaving die and the expert die, when the step falls due
    int levelBefore;
    int wantExpertSlot;  // 0: nobody
    int wantLevel;
  };
  const Case cases[] = {
      {2, {1, 1}, 2, kEngineer, 2},
      {2, {1, 2}, 2, kDoctor, 2},
      {2, {1, 3}, 2, kFirstOfficer, 2},
      {5, {1, 4}, 2, kSecondOfficer, 2},
      {2, {1, 5}, 2, 0, 3},
      {2, {1, 6}, 2, 0, 3},
      {2, {1, 5}, 4, 0, 4},  // no level above 4
      {0, {}, 2, 0, 2},      // the first refit
      {3, {}, 4, 0, 4},      // the fourth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "refits before " << c.refitsBefore << ", dice "
                                    << testing::PrintToString(c.dice));
    InPort tg(2);
    tg.s.campaign.RefitCount = c.refitsBefore;
    tg.s.crew.CrewLevel = c.levelBefore;
    for (int d : c.dice) tg.rng.Die(d);
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    for (int slot = 1; slot <= 10; ++slot) {
      EXPECT_EQ(tg.s.crew.CrewExpert[slot], slot == c.wantExpertSlot ? 1 : 0) << slot;
    }
    EXPECT_EQ(tg.s.crew.CrewLevel, c.wantLevel);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

TEST(Refit, FirstOfficerLeavesAndSecondStepsUp) {
  struct Case {
    const char* line;
    int refitsBefore;
    std::vector<int> dice;
    std::function<void(Crew&)> setUp;
    std::array<int, 11> expertsAfter;
  };
  const Case cases[] = {
      {"Ваш 1 офицер стал капитаном и переведен на другую подлодку",
       2,
       {6, 5},
       [](Crew& crew) { crew.CrewExpert[kFirstOfficer] = 1; },
       {}},
      // No first-officer expert to leave on the 6; the second steps up, which
      // also clears both officers' wounds, so no healing die is rolled.
      {"Ваш 2 офицер стал 1 офицером экспертом",
       5,
       {6, 6},
       [](Crew& crew) {
         crew.CrewExpert[kSecondOfficer] = 1;
         crew.CrewWounds[kFirstOfficer] = 5;
         crew.CrewWounds[kSecondOfficer] = 3;
       },
       {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    InPort tg(2);
    tg.s.campaign.RefitCount = c.refitsBefore;
    c.setUp(tg.s.crew);
    for (int d : c.dice) tg.rng.Die(d);
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    EXPECT_TRUE(tg.Said(c.line));
    EXPECT_EQ(tg.s.crew.CrewExpert, c.expertsAfter);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// The heavily wounded lose their expertise when the die beats the repair
// months; the dead always; everyone is healed.
TEST(Refit, HealingAndExpertise) {
  struct Case {
    int hull, wounds, die;
    bool keeps;
  };
  const Case cases[] = {
      {0, 2, 1, true},  {0, 4, 2, false}, {0, 1, 0, true},   // light wounds roll nothing
      {0, 5, 0, false}, {0, 9, 0, false}, {15, 3, 6, true},  // 6 months: nobody loses it
  };
  for (const Case& c : cases) {
    InPort tg(2);
    tg.s.boat.HullDamage = c.hull;
    tg.s.crew.CrewWounds[kEngineer] = c.wounds;
    tg.s.crew.CrewExpert[kEngineer] = 1;
    if (c.die) tg.rng.Die(c.die);
    tg.NextPatrol();
    CMD_Fix_Click(tg.g);
    EXPECT_EQ(tg.s.crew.CrewExpert[kEngineer], c.keeps ? 1 : 0) << c.wounds << " " << c.die;
    EXPECT_EQ(tg.s.crew.CrewWounds[kEngineer], 0);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// A refit that ends in June 1943 or later in that year ends the career; 1944's
// first months do not.
TEST(Refit, EndOfTheWar) {
  struct Case {
    int year, month;
    bool over;
    int monthAfter;
  };
  const Case cases[] = {{1943, 5, true, 6}, {1944, 4, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "/" << c.month);
    InPort tg(2);
    tg.s.campaign.Year = c.year;
    tg.s.campaign.Month = c.month;
    tg.s.captain.TotalTonnage = 75000;
    if (c.over) {
      try {
        CMD_Fix_Click(tg.g);
        ADD_FAILURE() << "the war went on";
      } catch (const CareerOver& over) {
        EXPECT_EQ(over.message,
                  "Ваш патруль окончен.\r\nОбщий тоннаж потопленных кораблей:  75000 тонн\r\n"
                  "Вы выполнили свой долг перед нацией, но не более");
      }
    } else {
      tg.rng.Dice({2, 3});
      CMD_Fix_Click(tg.g);
      EXPECT_TRUE(tg.win.boxes.empty());
    }
    EXPECT_EQ(tg.s.campaign.Month, c.monthAfter);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// With a luck point a nested refit runs; when its month reaches January the
// career goes on and the outer refit finishes. In May a single luck point buys
// a month that is still in 1943.
TEST(Refit, LuckBuysANestedRefit) {
  const std::vector<std::string> refitOfAMonth = {"Требует ремонта  0 модулей",
                                                  "Ремонт подлодки займет 1 мес."};
  const std::string rescued = "Капитану повезло, его спасли от гибели!";
  const std::string patrol = "Вам назначен патруль:Атлантика";
  struct Case {
    int month;
    int patrols;  // 2d6 of 12 each: the rescue's, the nested and the outer refit's
    bool over;
    int yearAfter, monthAfter;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {11,
       3,
       false,
       1944,
       1,
       {refitOfAMonth[0], refitOfAMonth[1], rescued, patrol, refitOfAMonth[0], refitOfAMonth[1],
        patrol, "Ремонт окончен в  1944 / 1", patrol, "Ремонт окончен в  1944 / 1"}},
      {5,
       1,
       true,
       1943,
       7,
       {refitOfAMonth[0], refitOfAMonth[1], rescued, patrol, refitOfAMonth[0], refitOfAMonth[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "1943/" << c.month);
    InPort tg(2);
    tg.s.campaign.Year = 1943;
    tg.s.campaign.Month = c.month;
    tg.s.captain.Luck = 1;
    for (int i = 0; i < c.patrols; ++i) tg.NextPatrol();
    if (c.over) {
      EXPECT_THROW(CMD_Fix_Click(tg.g), CareerOver);
    } else {
      CMD_Fix_Click(tg.g);
    }
    EXPECT_EQ(tg.s.captain.Luck, 0);
    EXPECT_EQ(tg.s.campaign.RefitCount, 2);
    EXPECT_EQ(tg.s.campaign.Year, c.yearAfter);
    EXPECT_EQ(tg.s.campaign.Month, c.monthAfter);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}
