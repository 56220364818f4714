// The static tables: shapes and the values other rules lean on.
#include <gtest/gtest.h>

#include "game_tables.h"
#include "text_forms.h"

namespace {

GameTables Built() {
  GameTables t;
  BuildCrewAndCareerTables(t);
  BuildPatrolTables(t);
  return t;
}

}  // namespace

TEST(Tables, NamesByIndex) {
  const GameTables t = Built();
  EXPECT_EQ(t.CrewPosNames[1], "КАПИТАН");
  EXPECT_EQ(t.CrewPosNames[6], "ДОКТОР");
  for (int i = 7; i <= 10; ++i) EXPECT_EQ(t.CrewPosNames[i], "ЭКИПАЖ");
  EXPECT_EQ(t.CrewLevelNames[2], "Обученная");
  EXPECT_EQ(t.RankNames[1], "OLT ZS");
  EXPECT_EQ(t.RankNames[5], "KPTZS");
  EXPECT_EQ(t.MedalNames[4], "KC+O+S&D");
  EXPECT_EQ(t.PatrolNames[1], "Атлантика");
  EXPECT_EQ(t.PatrolNames[8], "Средиземное море");
  // The M of patrol 3 is Latin; the mission boxes use Cyrillic letters.
  EXPECT_EQ(t.PatrolNames[3], "Британские острова (\x4d)");
  EXPECT_EQ(t.BoxNames[3][3], "Миссия \xd0\x9c/\xd0\x90*");
  EXPECT_EQ(t.BoxNames[4][5], "Северная Америка (\xd0\x90)*");
}

// Period 1, the table of the first patrol: 2 gives 5, 5 and 9 give 3, 12 gives 1.
TEST(Tables, FirstPeriodPatrols) {
  const GameTables t = Built();
  for (int roll = 2; roll <= 12; ++roll) {
    int want = 2;
    if (roll == 2) want = 5;
    if (roll == 5 || roll == 9) want = 3;
    if (roll == 12) want = 1;
    EXPECT_EQ(t.PatrolTables[1][roll], want) << "roll " << roll;
  }
}

TEST(Tables, EveryPeriodGivesAPatrolForEveryRoll) {
  const GameTables t = Built();
  for (int p = 1; p <= 8; ++p) {
    for (int roll = 2; roll <= 12; ++roll) {
      EXPECT_GE(t.PatrolTables[p][roll], 1) << p << "/" << roll;
      EXPECT_LE(t.PatrolTables[p][roll], 8) << p << "/" << roll;
    }
  }
  EXPECT_EQ(t.PatrolTables[4][12], 8);
  EXPECT_EQ(t.PatrolTables[8][10], 7);
}

// Every route has 7 boxes but North America with 10; each box has its table.
TEST(Tables, Routes) {
  const GameTables t = Built();
  for (int p = 1; p <= 8; ++p) {
    EXPECT_EQ(t.RouteLength(p), p == 4 ? 10 : 7) << "patrol " << p;
    ASSERT_EQ(t.RouteTables[p].size(), t.BoxNames[p].size()) << "patrol " << p;
    for (int b = 1; b <= t.RouteLength(p); ++b) {
      EXPECT_GE(t.RouteTables[p][b], 1);
      EXPECT_LE(t.RouteTables[p][b], 12);
    }
  }
  EXPECT_EQ(t.RouteTables[3][3], 12);  // the mission box
  EXPECT_EQ(t.RouteTables[7][3], 2);   // the Arctic
  EXPECT_EQ(t.RouteTables[8][2], 11);  // Gibraltar
  EXPECT_EQ(t.BoxNames[8][2], "Переход Гибралтар");
}

// Twelve characters each, character 1 a blank that no roll reads.
TEST(Tables, EncounterTexts) {
  const GameTables t = Built();
  for (int n = 1; n <= 12; ++n) {
    ASSERT_EQ(t.EncounterTables[n].size(), 12u) << "table " << n;
    EXPECT_EQ(t.EncounterTables[n][0], ' ');
    for (char c : t.EncounterTables[n])
      EXPECT_NE(std::string(" ASTE2RCO").find(c), std::string::npos);
  }
  EXPECT_EQ(t.EncounterTables[1], " AA        S");
  EXPECT_EQ(t.EncounterTables[7], " A SRS 2T CT");
  EXPECT_EQ(t.EncounterTables[11], " CCAA       ");
}
