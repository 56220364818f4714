// The die and the two small rolls: ranges, the Arctic daylight table and the
// enemy level by year.
#include "dice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_game.h"

namespace {
constexpr float kJustBelowOne = 1.0f - 1.0f / 16777216.0f;
}

// Each face of Roll(faces) takes an equal slice of [0, 1); Roll(12) starts at 2.
TEST(Roll, FacesBySliceOfTheDraw) {
  struct Case {
    int faces, lo;
  };
  for (const Case c :
       {Case{1, 1}, Case{6, 1}, Case{11, 1}, Case{12, 2}, Case{13, 1}, Case{350, 1}}) {
    const int n = c.faces - c.lo + 1;
    for (int k = 0; k < n; ++k) {
      TestGame tg;
      // Draws just inside both edges of the slice of face lo + k.
      const float first = std::nextafter(static_cast<float>(double(k) / n), 1.0f);
      const float last = std::nextafter(static_cast<float>(double(k + 1) / n), 0.0f);
      tg.rng.U(first).U(last);
      EXPECT_EQ(Roll(tg.g, c.faces), c.lo + k) << c.faces << " first of slice " << k;
      EXPECT_EQ(Roll(tg.g, c.faces), c.lo + k) << c.faces << " last of slice " << k;
    }
    TestGame tg;
    tg.rng.U(0.0f).U(kJustBelowOne);
    EXPECT_EQ(Roll(tg.g, c.faces), c.lo);
    EXPECT_EQ(Roll(tg.g, c.faces), c.faces);
  }
}

TEST(Roll, TwoDiceAreTwoDrawsAdded) {
  TestGame tg;
  tg.rng.Dice({2, 5, 6, 6});
  EXPECT_EQ(Roll2d6(tg.g), 7);
  EXPECT_EQ(Roll2d6(tg.g), 12);
  EXPECT_EQ(tg.rng.Drawn(), 4);
}

// Outside the Arctic one die decides (1-3 day), whatever the month.
TEST(RollDaytime, OneDieOutsideTheArctic) {
  for (int month : {6, 12}) {
    for (int die = 1; die <= 6; ++die) {
      TestGame tg;
      tg.s.patrol.PatrolIdx = 6;
      tg.s.campaign.Month = month;
      tg.rng.Die(die);
      RollDaytime(tg.g);
      EXPECT_EQ(tg.s.enc.Daytime, die < 4) << month << "/" << die;
      EXPECT_EQ(tg.rng.Drawn(), 1);
    }
  }
}

// The Arctic: the first die is thrown away and the second read by month.
TEST(RollDaytime, ArcticDaylightByMonth) {
  // Lowest second die that brings night; 7 never, 1 always.
  const int nightFrom[13] = {0, 3, 3, 3, 5, 5, 7, 5, 5, 3, 3, 3, 1};
  for (int month = 1; month <= 12; ++month) {
    for (int die = 1; die <= 6; ++die) {
      for (int first : {1, 6}) {
        TestGame tg;
        tg.s.patrol.PatrolIdx = 7;
        tg.s.campaign.Month = month;
        tg.rng.Dice({first, die});
        RollDaytime(tg.g);
        EXPECT_EQ(tg.s.enc.Daytime, die < nightFrom[month])
            << "month " << month << " die " << die << " first " << first;
        EXPECT_EQ(tg.rng.Left(), 0u);
      }
    }
  }
}

// Level 4 exists from 1942 on, and a 5 gives 3 only then; the month plays no part.
TEST(RollEnemyLevel, ByDieAndYear) {
  const int before1942[7] = {0, 1, 2, 2, 2, 2, 3};
  const int from1942[7] = {0, 1, 2, 2, 2, 3, 4};
  for (int year : {1939, 1941, 1942, 1943}) {
    for (int die = 1; die <= 6; ++die) {
      TestGame tg;
      tg.s.campaign.Year = year;
      tg.s.campaign.Month = year == 1941 ? 12 : 1;
      tg.rng.Die(die);
      RollEnemyLevel(tg.g);
      EXPECT_EQ(tg.s.enc.EnemyLevel, year < 1942 ? before1942[die] : from1942[die])
          << year << "/" << die;
    }
  }
}
