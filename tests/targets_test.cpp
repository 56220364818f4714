// Target slots: the kind of each drawn ship, its hits by tonnage, and emptying.
#include "targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture's ship list has 12 rows, so each row is drawn with Roll(12):
// rows 2-3 small freighters, 4-6 large freighters, 7-9 tankers, 10-12 warships.
struct TargetsTest : ::testing::Test {
  TargetsTest() { tg.win.emulateBars = false; }
  TestGame tg;
  GameState& s = tg.s;
  ScriptedRandom& rng = tg.rng;
};

void Fill(TargetSlot& t, int pic, int hits, bool damaged) {
  t.ShipPic = pic;
  t.ShipHits = hits;
  t.ShipDamaged = damaged;
  t.ShipName = "Name" + std::to_string(pic);
  t.ShipTonnage = "5000";
}

// The kind die and its shift for a convoy of four met unseen at short range.
TEST(Targets, KindDieAndConvoyShift) {
  struct Case {
    const char* rule;
    bool detected;
    int range;
    int nships;
    std::vector<int> dice;
    std::vector<int> pics;
  };
  const Case cases[] = {
      {"unseen short four: 1-2 small, 3-4 large, 5-6 tanker",
       false,
       1,
       4,
       {2, 3, 4, 5},
       {1, 2, 2, 3}},
      {"unseen short four: 1 small, 6 tanker", false, 1, 4, {1, 6, 2, 6}, {1, 3, 1, 3}},
      {"medium range: die unchanged", false, 2, 4, {3, 4, 5, 6}, {1, 2, 2, 3}},
      {"long range: die unchanged", false, 3, 4, {3, 3, 5, 6}, {1, 1, 2, 3}},
      {"detected: die unchanged", true, 1, 4, {3, 4, 5, 6}, {1, 2, 2, 3}},
      {"two ships: die unchanged", false, 1, 2, {3, 5}, {1, 2}},
      {"one ship: die unchanged", false, 1, 1, {5}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    TestGame tg;
    tg.win.emulateBars = false;
    tg.s.enc.Detected = c.detected;
    tg.s.enc.Range = c.range;
    int nextRow[4] = {0, 2, 4, 7};  // the next unused row of each kind
    for (size_t i = 0; i < c.dice.size(); ++i) {
      tg.rng.Die(c.dice[i]).Face(12, nextRow[c.pics[i]]++);
    }
    T1T4(tg.g, c.nships);
    EXPECT_EQ(tg.rng.Left(), 0u);
    for (int i = 1; i <= c.nships; ++i) EXPECT_EQ(tg.s.targets[i].ShipPic, c.pics[i - 1]) << i;
    EXPECT_EQ(tg.win.refreshes, 1);
  }
}

// Each slot gets its name, tonnage, hits and a fresh damage flag; one message per ship.
TEST_F(TargetsTest, FourShipsAnnouncedAndFilled) {
  s.enc.Range = 2;
  s.targets[3].ShipDamaged = true;
  rng.Die(1).Face(12, 3).Die(4).Face(12, 5).Die(5).Face(12, 6).Die(6).Face(12, 8);
  T1T4(tg.g, 4);
  EXPECT_EQ(tg.win.lines,
            (Lines{"Малое грузовое судно Bristol Trader", "Большое грузовое судно Glen Orchy",
                   "Большое грузовое судно Queen Anne", "Танкер Esso Lima"}));
  const TargetSlot& third = s.targets[3];
  EXPECT_EQ(third.ShipName, "Queen Anne");
  EXPECT_EQ(third.ShipTonnage, "12000");
  EXPECT_FALSE(third.ShipDamaged);
  EXPECT_EQ(s.targets[1].ShipHits, 2);
  EXPECT_EQ(s.targets[2].ShipHits, 3);  // 9999 tons
  EXPECT_EQ(third.ShipHits, 4);
  EXPECT_EQ(s.targets[4].ShipHits, 4);  // 10000 tons
  EXPECT_EQ(tg.win.refreshes, 1);
}

// Hits by kind and the 9999/10000 ton boundary.
TEST(Targets, HitsByKindAndTonnage) {
  struct Case {
    const char* row;
    int pic;
    int hits;
  };
  const Case cases[] = {
      {"t1;9000;A", 1, 2},  {"t2;9999;B", 2, 3},  {"t2;10000;C", 2, 4},  {"t3;9999;D", 3, 3},
      {"t3;10000;E", 3, 4}, {"t5;1000;F*", 4, 5}, {"t5;30000;G*", 4, 5},
  };
  const int kindDie[5] = {0, 1, 4, 6, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TestGame tg;
    tg.s.ShipTable = MakeShipTable({c.row});
    if (c.pic == 4) {
      tg.rng.Face(1, 1);
      T5(tg.g);
    } else if (c.pic == 3) {
      tg.rng.Face(1, 1);
      T3(tg.g);
    } else {
      tg.rng.Die(kindDie[c.pic]).Face(1, 1);
      T1T4(tg.g, 1);
    }
    EXPECT_EQ(tg.s.targets[1].ShipPic, c.pic);
    EXPECT_EQ(tg.s.targets[1].ShipHits, c.hits);
  }
}

// A kind drawn to the last ship comes back whole; the drawn ships of the
// other kinds stay drawn.
TEST_F(TargetsTest, UsedUpKindComesBackAloneInTheDraw) {
  rng.Die(1).Face(12, 2);  // the small freighter of row 2
  T1T4(tg.g, 1);
  rng.Face(12, 7).Face(12, 8).Face(12, 9);
  for (int i = 0; i < 3; ++i) T3(tg.g);  // every tanker
  rng.Face(12, 2).Face(12, 8);           // row 2 is no tanker: the die rolls again
  T3(tg.g);
  rng.Die(1).Face(12, 2).Face(12, 3);  // nor drawable again as a small freighter
  T1T4(tg.g, 1);
  EXPECT_EQ(tg.win.lines, (Lines{"Малое грузовое судно Ласточка", "Танкер Oil Pioneer",
                                 "Танкер Esso Lima", "Танкер San Demetrio", "Танкер Esso Lima",
                                 "Малое грузовое судно Bristol Trader"}));
  EXPECT_EQ(rng.Left(), 0u);
}

// T3, T5 and the short draws of T1T4 leave the slots above the ones they fill.
TEST_F(TargetsTest, HigherSlotsLeftAsTheyAre) {
  for (int i = 1; i <= 4; ++i) Fill(s.targets[i], 2, 1, true);
  s.targets[1].ShipPic = 2;
  rng.Die(2).Face(12, 2).Die(6).Face(12, 9);
  T1T4(tg.g, 2);
  EXPECT_EQ(s.targets[1].ShipName, "Ласточка");
  EXPECT_EQ(s.targets[2].ShipName, "San Demetrio");
  EXPECT_EQ(s.targets[3].ShipName, "Name2");
  EXPECT_TRUE(s.targets[4].ShipDamaged);

  tg.win.ClearLines();
  rng.Face(12, 7);
  T3(tg.g);
  EXPECT_EQ(tg.win.lines, Lines{"Танкер Oil Pioneer"});
  EXPECT_EQ(s.targets[1].ShipPic, 3);
  EXPECT_EQ(s.targets[1].ShipHits, 3);
  EXPECT_EQ(s.targets[2].ShipName, "San Demetrio");

  tg.win.ClearLines();
  rng.Face(12, 11);
  T5(tg.g);
  EXPECT_EQ(tg.win.lines, Lines{"Военный корабль HMS Arethusa*"});
  EXPECT_EQ(s.targets[1].ShipPic, 4);
  EXPECT_EQ(s.targets[1].ShipName, "HMS Arethusa*");
  EXPECT_EQ(s.targets[1].ShipTonnage, "5200");
  EXPECT_FALSE(s.targets[1].ShipDamaged);
  EXPECT_EQ(s.targets[3].ShipName, "Name2");
  EXPECT_EQ(tg.win.refreshes, 3);
}

// Only a hit ship still afloat counts as damaged.
TEST_F(TargetsTest, DamageShip) {
  EXPECT_FALSE(DamageShip(tg.g));
  Fill(s.targets[1], 1, 2, false);  // never hit
  Fill(s.targets[2], 2, 0, true);   // sunk
  EXPECT_FALSE(DamageShip(tg.g));
  Fill(s.targets[4], 3, 1, true);
  EXPECT_TRUE(DamageShip(tg.g));
}

// Keeping the damaged: only a hit ship afloat stays; each emptied slot is cleared on screen.
TEST_F(TargetsTest, ClearTargets) {
  auto setUp = [&] {
    Fill(s.targets[1], 1, 2, false);  // never hit
    Fill(s.targets[2], 2, 0, true);   // sunk
    Fill(s.targets[3], 3, 1, true);   // hit, afloat
    s.targets[4] = TargetSlot{};
  };
  setUp();
  ClearTargets(tg.g, true);
  EXPECT_EQ(tg.win.clearedSlots, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(s.targets[3].ShipName, "Name3");
  EXPECT_EQ(s.targets[3].ShipHits, 1);
  for (int i : {1, 2, 4}) {
    const TargetSlot& t = s.targets[i];
    EXPECT_EQ(t.ShipPic, 0);
    EXPECT_EQ(t.ShipHits, 0);
    EXPECT_FALSE(t.ShipDamaged);
    EXPECT_EQ(t.ShipName, "");
    EXPECT_EQ(t.ShipTonnage, "");
  }

  setUp();
  tg.win.clearedSlots.clear();
  ClearTargets(tg.g, false);
  EXPECT_EQ(tg.win.clearedSlots, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.targets[3].ShipPic, 0);
  EXPECT_FALSE(DamageShip(tg.g));
  EXPECT_EQ(tg.win.refreshes, 0);
}

}  // namespace
