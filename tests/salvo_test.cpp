// Torpedo salvo: which tubes fire, hit, dud and damage, and the booking of a sinking.
#include "salvo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

// An attack by day, unescorted and submerged: no torpedo modifier for "S",
// nor for "E" at short range.
struct SalvoGame : TestGame {
  SalvoGame() {
    win.emulateBars = false;
    s.enc.Stage = EncounterStage::Attack;
    s.enc.Daytime = true;
    s.enc.Depth = 2;
    s.enc.Range = 2;
    for (int i = 1; i <= 5; ++i) s.arms.TubeLoad[i] = "";
  }
  void Ship(int slot, int hits, const std::string& name = "Star of Leith",
            const std::string& tonnage = "7500") {
    s.targets[slot] = TargetSlot{2, hits, false, name, tonnage};
  }
  void Aim(int tube, const std::string& load, int slot) {
    s.arms.TubeLoad[tube] = load;
    s.arms.TubeTarget[tube] = slot;
  }
  void Fire() {
    CMD_TorpedoAttack_Click(g);
    EXPECT_EQ(rng.Left(), 0u) << "not every scripted die was rolled";
  }
};

TEST(Salvo, HitThresholdFallsWithRange) {
  struct Case {
    int range, a, b;
    bool hit;
  };
  for (Case c : {Case{1, 4, 4, true}, Case{1, 4, 5, false}, Case{2, 3, 4, true},
                 Case{2, 4, 4, false}, Case{3, 3, 3, true}, Case{3, 3, 4, false}}) {
    SalvoGame tg;
    tg.s.enc.Range = c.range;
    tg.Ship(1, 5);
    tg.Aim(1, "S", 1);
    tg.rng.Dice({c.a, c.b});
    if (c.hit) tg.rng.Dice({6, 6});  // works, 1 hit
    tg.Fire();
    SCOPED_TRACE(testing::Message() << "range " << c.range << " roll " << c.a + c.b);
    EXPECT_EQ(tg.win.lines,
              c.hit ? Lines{"Попадание по цели  1"} : Lines{"Торпеда прошла мимо цели  1"});
    EXPECT_EQ(tg.s.targets[1].ShipHits, c.hit ? 4 : 5);
    EXPECT_EQ(tg.s.targets[1].ShipDamaged, c.hit);
  }
}

TEST(Salvo, DudTableByDateKindAndGoodTorpedoes) {
  struct Case {
    int year, month;
    const char* load;
    bool good;
    int die;
    bool dud;
  };
  const Case cases[] = {
      {1939, 9, "E", false, 3, true},  {1939, 9, "E", false, 4, false},
      {1940, 6, "E", false, 3, true},  {1940, 6, "E", false, 4, false},
      {1940, 7, "E", false, 2, true},  {1940, 7, "E", false, 3, false},
      {1940, 6, "S", false, 2, true},  {1940, 6, "S", false, 3, false},
      {1940, 12, "S", false, 2, true}, {1940, 12, "E", false, 3, false},
      {1941, 1, "S", false, 1, true},  {1941, 1, "S", false, 2, false},
      {1941, 1, "E", false, 1, true},  {1941, 1, "E", false, 2, false},
      {1942, 3, "E", false, 1, true},  {1942, 3, "E", false, 2, false},
      {1941, 1, "E", true, 1, false},  {1940, 6, "E", true, 2, true},
      {1940, 6, "E", true, 3, false},  {1939, 9, "S", true, 1, true},
  };
  for (const Case& c : cases) {
    SalvoGame tg;
    tg.s.enc.Range = 1;
    tg.s.campaign.Year = c.year;
    tg.s.campaign.Month = c.month;
    tg.s.patrol.GoodTorpedoes = c.good;
    tg.Ship(1, 5);
    tg.Aim(1, c.load, 1);
    tg.rng.Dice({1, 1, c.die});
    if (!c.dud) tg.rng.Die(6);
    tg.Fire();
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year << " " << c.load << " good "
                                    << c.good << " die " << c.die);
    EXPECT_EQ(tg.win.lines, c.dud ? Lines{"Бракованная торпеда"} : Lines{"Попадание по цели  1"});
    EXPECT_EQ(tg.s.targets[1].ShipHits, c.dud ? 5 : 4);
  }
}

TEST(Salvo, DamageTable) {
  const int hitsByDie[] = {0, 4, 3, 2, 1, 1, 1};
  for (int die = 1; die <= 6; ++die) {
    SalvoGame tg;
    tg.Ship(3, 5);
    tg.Aim(2, "S", 3);
    tg.rng.Dice({1, 1, 6, die});
    tg.Fire();
    EXPECT_EQ(tg.s.targets[3].ShipHits, 5 - hitsByDie[die]) << "die " << die;
    EXPECT_EQ(tg.win.lines, Lines{"Попадание по цели  3"});
  }
}

// The sinking books tonnage and the journal entry; only a "*" name counts as a warship.
TEST(Salvo, SinkingBooksTonnageJournalAndWarship) {
  struct Case {
    const char* name;
    const char* tonnage;
    double added;
    bool warship;
  };
  for (Case c : {Case{"HMS Wren*", "1350", 1350, true}, Case{"Glen Orchy", "9999", 9999, false},
                 Case{"Nameless", "unknown", 0, false}}) {
    SalvoGame tg;
    tg.s.captain.TotalTonnage = 1000;
    tg.s.journal.LogPending = "Атака: ";
    tg.Ship(2, 2, c.name, c.tonnage);
    tg.Aim(4, "S", 2);
    tg.rng.Dice({2, 2, 5, 3});  // 2 hits: exactly enough
    tg.Fire();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tg.win.lines, Lines{"Цель  2 поражена"});
    EXPECT_EQ(tg.s.targets[2].ShipHits, 0);
    EXPECT_TRUE(tg.s.targets[2].ShipDamaged);
    EXPECT_EQ(tg.s.captain.TotalTonnage, 1000 + c.added);
    EXPECT_EQ(tg.s.patrol.WarshipSunk, c.warship);
    EXPECT_EQ(tg.s.journal.LogPending,
              std::string("Атака: ") + c.name + " (" + c.tonnage + " тонн)\t ");
  }
}

TEST(Salvo, OverkillLeavesHitsAtZeroAndWarshipFlagStays) {
  SalvoGame tg;
  tg.s.patrol.WarshipSunk = true;
  tg.Ship(1, 1);
  tg.Aim(1, "S", 1);
  tg.rng.Dice({1, 1, 6, 1});  // 4 hits on a ship with 1 left
  tg.Fire();
  EXPECT_EQ(tg.s.targets[1].ShipHits, 0);
  EXPECT_TRUE(tg.s.patrol.WarshipSunk);
}

// The second torpedo at a ship the first one sank rolls but shows nothing.
TEST(Salvo, TwoTubesOnOneShip) {
  SalvoGame tg;
  tg.Ship(1, 1, "Малыш", "1500");
  tg.Aim(1, "S", 1);
  tg.Aim(2, "S", 1);
  tg.rng.Dice({1, 1, 6, 6}).Dice({1, 1, 6, 6});
  tg.Fire();
  EXPECT_EQ(tg.win.lines, Lines{"Цель  1 поражена"});
  EXPECT_EQ(tg.s.captain.TotalTonnage, 1500);
  EXPECT_EQ(tg.s.journal.LogPending, "Малыш (1500 тонн)\t ");
  for (int tube : {1, 2}) {
    EXPECT_EQ(tg.s.arms.TubeLoad[tube], "");
    EXPECT_EQ(tg.s.arms.TubeTarget[tube], 0);
  }
}

// Two sinkings follow each other on the journal line, in tube order.
TEST(Salvo, TwoSinkingsInTubeOrder) {
  SalvoGame tg;
  tg.Ship(1, 1, "Малыш", "1500");
  tg.Ship(4, 1, "HMS Wren*", "1350");
  tg.Aim(1, "S", 4);
  tg.Aim(3, "S", 1);
  tg.rng.Dice({1, 1, 6, 6}).Dice({1, 1, 6, 6});
  tg.Fire();
  EXPECT_EQ(tg.win.lines, (Lines{"Цель  4 поражена", "Цель  1 поражена"}));
  EXPECT_EQ(tg.s.journal.LogPending, "HMS Wren* (1350 тонн)\t Малыш (1500 тонн)\t ");
  EXPECT_EQ(tg.s.captain.TotalTonnage, 2850);
}

// An empty slot is rolled like a ship: a miss shows, a working hit does nothing.
TEST(Salvo, EmptySlot) {
  SalvoGame tg;
  tg.Aim(1, "S", 4);
  tg.Aim(2, "S", 4);
  tg.rng.Dice({6, 6}).Dice({1, 1, 6, 1});
  tg.Fire();
  EXPECT_EQ(tg.win.lines, Lines{"Торпеда прошла мимо цели  4"});
  EXPECT_EQ(tg.s.targets[4].ShipHits, 0);
  EXPECT_FALSE(tg.s.targets[4].ShipDamaged);
  EXPECT_EQ(tg.s.arms.TubeLoad[2], "");
}

// Unaimed or empty tubes, and tubes that cannot fire, keep load and aim and roll nothing.
TEST(Salvo, TubesThatCannotFireKeepTheirTorpedo) {
  struct Case {
    int depth;
    bool aftOk, foreOk;
  };
  for (Case c : {Case{2, true, false}, Case{3, true, false}, Case{1, false, false}}) {
    SalvoGame tg;
    tg.s.enc.Depth = c.depth;
    tg.s.boat.AftTubeOk = c.aftOk;
    tg.s.boat.ForeTorpedoRoomOk = c.foreOk;
    tg.Ship(1, 3);
    tg.Aim(1, "S", 1);
    tg.Aim(2, "E", 0);
    tg.Aim(3, "", 2);
    tg.Aim(5, "E", 3);
    tg.Fire();
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " aft ok " << c.aftOk);
    EXPECT_TRUE(tg.win.lines.empty());
    EXPECT_TRUE(tg.s.enc.TorpedoFired);
    EXPECT_FALSE(tg.s.enc.AftTubeFired);
    EXPECT_EQ(tg.win.whitenings, 1);
    EXPECT_EQ(tg.win.refreshes, 1);
    const std::string loads[] = {"", "S", "E", "", "", "E"};
    const int aims[] = {0, 1, 0, 2, 0, 3};
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(tg.s.arms.TubeLoad[i], loads[i]) << "tube " << i;
      EXPECT_EQ(tg.s.arms.TubeTarget[i], aims[i]) << "tube " << i;
    }
  }
}

// Surfaced, the aft tube fires (escorted by day: no torpedo modifier) and is spent.
TEST(Salvo, AftTubeFiresSurfaced) {
  SalvoGame tg;
  tg.s.enc.Depth = 1;
  tg.s.enc.Escort = true;
  tg.s.boat.ForeTorpedoRoomOk = false;
  tg.Ship(3, 4);
  tg.Aim(1, "S", 3);
  tg.Aim(5, "S", 3);
  tg.rng.Dice({2, 2, 4, 4});
  tg.Fire();
  EXPECT_EQ(tg.win.lines, Lines{"Попадание по цели  3"});
  EXPECT_TRUE(tg.s.enc.AftTubeFired);
  EXPECT_EQ(tg.s.arms.TubeLoad[5], "");
  EXPECT_EQ(tg.s.arms.TubeTarget[5], 0);
  EXPECT_EQ(tg.s.arms.TubeLoad[1], "S");
  EXPECT_EQ(tg.s.arms.TubeTarget[1], 3);
  EXPECT_EQ(tg.s.arms.AftReload, "E");
}

// A salvo with every tube empty still marks the round's salvo as fired.
TEST(Salvo, NothingToFire) {
  SalvoGame tg;
  tg.Fire();
  EXPECT_TRUE(tg.s.enc.TorpedoFired);
  EXPECT_TRUE(tg.win.lines.empty());
  EXPECT_EQ(tg.win.whitenings, 1);
  EXPECT_EQ(tg.win.refreshes, 1);
}

}  // namespace

namespace {

// The tube's own modifier joins the hit roll: an electric torpedo at long range takes +2.
TEST(Salvo, TorpedoModifierJoinsTheHitRoll) {
  SalvoGame tg;
  tg.s.enc.Range = 3;
  tg.Ship(1, 5);
  tg.Aim(1, "E", 1);
  tg.Aim(2, "S", 1);
  tg.rng.Dice({2, 3}).Dice({2, 3, 6, 6});
  tg.Fire();
  EXPECT_EQ(tg.win.lines, (Lines{"Торпеда прошла мимо цели  1", "Попадание по цели  1"}));
}

}  // namespace
