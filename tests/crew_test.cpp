// Crew casualties: who is hit, how badly, and which rating takes it.
#include "crew.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;
using Wounds = std::array<int, 11>;

// The casualty table by 2d6 and the severity die.
TEST(CrewDamage, CasualtyAndSeverityTables) {
  struct Case {
    int die1, die2, severity;
    int slot;
    const char* line;
  };
  const Case cases[] = {
      {1, 1, 1, 1, "КАПИТАН получил  1 ранения"},
      {1, 2, 3, 3, "1 ОФИЦЕР получил  1 ранения"},
      {2, 2, 4, 5, "ИНЖЕНЕР получил  2 ранения"},
      {1, 4, 5, 6, "ДОКТОР получил  2 ранения"},
      {3, 3, 6, 10, "Экипаж получил  5 ранения"},
      {3, 4, 1, 10, "Экипаж получил  1 ранения"},
      {4, 4, 2, 10, "Экипаж получил  1 ранения"},
      {4, 5, 4, 10, "Экипаж получил  2 ранения"},
      {4, 6, 6, 4, "2 ОФИЦЕР погиб"},
      {5, 6, 5, 5, "ИНЖЕНЕР получил  2 ранения"},
      {6, 6, 6, 2, "АГЕНТ погиб"},
  };
  const int points[7] = {0, 1, 1, 1, 2, 2, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TestGame tg;
    tg.rng.Dice({c.die1, c.die2, c.severity});
    Crew_Damage(tg.g);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines, Lines{c.line});
    Wounds expected{};
    expected[c.slot] = points[c.severity];
    EXPECT_EQ(tg.s.crew.CrewWounds, expected);
    EXPECT_EQ(tg.win.refreshes, 0);
  }
}

TEST(CrewDamage, NamedPosition) {
  TestGame tg;
  auto& w = tg.s.crew.CrewWounds;

  // A dead officer takes nothing and nothing is shown.
  w[kDoctor] = 5;
  CrewItemDamage(tg.g, "ДОКТОР", 2);
  EXPECT_EQ(w[kDoctor], 5);
  EXPECT_TRUE(tg.win.lines.empty());

  // The death text follows the hit alone: at 3 a hit of 2 kills but reads as a wound.
  w[kFirstOfficer] = 3;
  CrewItemDamage(tg.g, "1 ОФИЦЕР", 2);
  // The captain at 4 hit for 1 dies, still a wound line.
  w[kCaptain] = 4;
  CrewItemDamage(tg.g, "КАПИТАН", 1);
  CrewItemDamage(tg.g, "ИНЖЕНЕР", 5);
  EXPECT_EQ(tg.win.lines,
            (Lines{"1 ОФИЦЕР получил  2 ранения", "КАПИТАН получил  1 ранения", "ИНЖЕНЕР погиб"}));
  EXPECT_EQ(w[kFirstOfficer], 5);
  EXPECT_EQ(w[kCaptain], 5);
  EXPECT_EQ(w[kEngineer], 5);
}

// "ЭКИПАЖ" by name takes the first living rating in slot order, not the least wounded.
TEST(CrewDamage, NamedRatingsInSlotOrder) {
  TestGame tg;
  auto& w = tg.s.crew.CrewWounds;
  w[7] = 1;
  CrewItemDamage(tg.g, "ЭКИПАЖ", 2);
  EXPECT_EQ(w[7], 3);
  w[7] = 5;
  CrewItemDamage(tg.g, "ЭКИПАЖ", 2);
  EXPECT_EQ(w[8], 2);
  EXPECT_EQ(tg.win.lines, (Lines{"ЭКИПАЖ получил  2 ранения", "ЭКИПАЖ получил  2 ранения"}));
  w[8] = w[9] = w[10] = 5;
  CrewItemDamage(tg.g, "ЭКИПАЖ", 1);
  EXPECT_EQ(tg.win.lines.size(), 2u);
}

// The least wounded rating; on a tie the highest slot; none when all four are dead.
TEST(CrewDamage, RatingChoiceOnTies) {
  struct Case {
    std::array<int, 4> before;
    int hit;
    int slot;  // 0: nobody
    const char* line;
  };
  const Case cases[] = {
      {{0, 1, 0, 2}, 1, 9, "Экипаж получил  1 ранения"},
      {{3, 1, 1, 4}, 2, 9, "Экипаж получил  2 ранения"},
      {{2, 2, 2, 2}, 1, 10, "Экипаж получил  1 ранения"},
      // No death text for a rating.
      {{5, 5, 1, 5}, 5, 9, "Экипаж получил  5 ранения"},
      {{0, 0, 0, 0}, 2, 10, "Экипаж получил  2 ранения"},
      {{5, 5, 5, 5}, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before));
    TestGame tg;
    auto& w = tg.s.crew.CrewWounds;
    for (int i = 0; i < 4; ++i) w[7 + i] = c.before[i];
    Wounds expected = w;
    if (c.slot) expected[c.slot] += c.hit;
    CrewIEkipDamage(tg.g, c.hit);
    EXPECT_EQ(w, expected);
    EXPECT_EQ(tg.win.lines, c.line ? Lines{c.line} : Lines{});
  }
}

}  // namespace
