// Tube loading and aiming: the state each click leaves behind.
#include "selection.h"

#include <gtest/gtest.h>

#include <string>

#include "test_game.h"

namespace {

// Bow tubes cycle "" -> "S" -> "E" -> "" through the reserves, never below 0.
TEST(TubeClick, BowTubeCycle) {
  struct Case {
    const char* load;
    int steam, electric;
    const char* loadAfter;
    int steamAfter, electricAfter, aimAfter;
  };
  const Case cases[] = {
      {"", 5, 5, "S", 4, 5, 2}, {"S", 4, 5, "E", 5, 4, 2}, {"E", 5, 4, "", 5, 5, 2},
      {"", 0, 2, "E", 0, 1, 2}, {"", 0, 0, "", 0, 0, 2},   {"S", 0, 0, "", 1, 0, 0},
      {"E", 0, 0, "", 0, 1, 2},
  };
  for (const Case& c : cases) {
    TestGame tg;
    Armament& a = tg.s.arms;
    a.TubeLoad[3] = c.load;
    a.TubeTarget[3] = 2;
    a.SteamTorpedoes = c.steam;
    a.ElectricTorpedoes = c.electric;
    TubeClick(tg.g, 3);
    SCOPED_TRACE(testing::Message() << "'" << c.load << "' " << c.steam << "/" << c.electric);
    EXPECT_EQ(a.TubeLoad[3], c.loadAfter);
    EXPECT_EQ(a.SteamTorpedoes, c.steamAfter);
    EXPECT_EQ(a.ElectricTorpedoes, c.electricAfter);
    EXPECT_EQ(a.TubeTarget[3], c.aimAfter);
    EXPECT_EQ(a.TubeLoad[5], "S");  // other tubes untouched
    EXPECT_EQ(a.AftReload, "E");
  }
}

// The aft tube trades only with its own reserve and keeps its aim.
TEST(TubeClick, AftTubeSwapsWithItsReserve) {
  struct Case {
    const char *load, *reserve, *loadAfter, *reserveAfter;
  };
  for (Case c : {Case{"S", "E", "E", "S"}, Case{"E", "S", "S", "E"}, Case{"E", "", "", "E"},
                 Case{"", "S", "S", ""}, Case{"", "", "", ""}}) {
    TestGame tg;
    Armament& a = tg.s.arms;
    a.TubeLoad[5] = c.load;
    a.AftReload = c.reserve;
    a.TubeTarget[5] = 4;
    TubeClick(tg.g, 5);
    SCOPED_TRACE(testing::Message() << "'" << c.load << "' '" << c.reserve << "'");
    EXPECT_EQ(a.TubeLoad[5], c.loadAfter);
    EXPECT_EQ(a.AftReload, c.reserveAfter);
    EXPECT_EQ(a.TubeTarget[5], 4);
    EXPECT_EQ(a.SteamTorpedoes, 5);
    EXPECT_EQ(a.ElectricTorpedoes, 5);
  }
}

// Label k aims tube (k-1)/4+1 at slot (k-1)%4+1; an empty tube keeps its old aim.
TEST(AimTubeClick, LabelToTubeAndSlot) {
  struct Case {
    int label, tube, slot;
    const char* load;
    bool red;
    int aimAfter;
  };
  const Case cases[] = {
      {1, 1, 1, "S", true, 1},  {6, 2, 2, "E", true, 2},  {12, 3, 4, "S", true, 4},
      {20, 5, 4, "S", true, 4}, {17, 5, 1, "E", true, 1}, {15, 4, 3, "", false, 2},
  };
  for (const Case& c : cases) {
    TestGame tg;
    tg.s.arms.TubeLoad[c.tube] = c.load;
    tg.s.arms.TubeTarget[c.tube] = 2;
    EXPECT_EQ(TubeOfLabel(c.label), c.tube);
    EXPECT_EQ(SlotOfLabel(c.label), c.slot);
    EXPECT_EQ(AimTubeClick(tg.g, c.label), c.red) << "label " << c.label;
    EXPECT_EQ(tg.s.arms.TubeTarget[c.tube], c.aimAfter) << "label " << c.label;
    EXPECT_EQ(tg.win.refreshes, 0);
  }
}

}  // namespace
