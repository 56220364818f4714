// Deck gun: the aiming switch, the shot's hit threshold and damage, shells and shots.
#include "gun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

// In combat with the aiming mode on; the fixture's crew gives no gun modifier.
struct GunGame : TestGame {
  GunGame() {
    win.emulateBars = false;
    s.enc.Stage = EncounterStage::Attack;
    s.enc.Range = 2;
    s.enc.GunShots = 2;
    s.enc.GunMode = true;
  }
  void Ship(int slot, int hits, const std::string& name = "Ласточка",
            const std::string& tonnage = "2100") {
    s.targets[slot] = TargetSlot{1, hits, false, name, tonnage};
  }
  void Shoot(int slot) {
    LB_Ship_Click(g, slot);
    EXPECT_EQ(rng.Left(), 0u) << "not every scripted die was rolled";
  }
};

TEST(GunSwitch, RefusedWhileEscortedOrSpent) {
  struct Case {
    bool escort, spent, modeBefore, modeAfter;
    int refreshes;
  };
  for (Case c : {Case{true, false, false, false, 0}, Case{false, true, false, false, 0},
                 Case{true, false, true, true, 0}, Case{false, false, false, true, 1},
                 Case{false, false, true, false, 1}}) {
    GunGame tg;
    tg.s.enc.Escort = c.escort;
    tg.s.enc.GunSpent = c.spent;
    tg.s.enc.GunMode = c.modeBefore;
    CMD_Gun_Click(tg.g);
    EXPECT_EQ(tg.s.enc.GunMode, c.modeAfter);
    EXPECT_EQ(tg.win.refreshes, c.refreshes);
    EXPECT_TRUE(tg.win.lines.empty());
  }
}

TEST(GunShot, IgnoredWithoutAimingModeOrShells) {
  for (bool mode : {false, true}) {
    GunGame tg;
    tg.s.enc.GunMode = mode;
    if (mode) tg.s.arms.GunAmmo = 0;
    tg.Ship(1, 2);
    tg.Shoot(1);
    EXPECT_TRUE(tg.win.lines.empty());
    EXPECT_EQ(tg.win.refreshes, 0);
    EXPECT_EQ(tg.s.enc.GunShots, 2);
    EXPECT_EQ(tg.s.targets[1].ShipHits, 2);
  }
}

TEST(GunShot, HitThresholdAtEachRange) {
  struct Case {
    int range, a, b;
    bool hit;
  };
  for (Case c :
       {Case{1, 4, 4, true}, Case{1, 4, 5, false}, Case{2, 3, 4, true}, Case{2, 4, 4, false},
        Case{3, 3, 3, true}, Case{3, 3, 4, false}, Case{3, 1, 1, true}, Case{1, 6, 6, false}}) {
    GunGame tg;
    tg.s.enc.Range = c.range;
    tg.Ship(2, 3);
    tg.rng.Dice({c.a, c.b});
    if (c.hit) tg.rng.Die(3);
    tg.Shoot(2);
    SCOPED_TRACE(testing::Message() << "range " << c.range << " roll " << c.a + c.b);
    EXPECT_EQ(tg.win.lines,
              c.hit ? Lines{"Попадание из пушки по цели  2"} : Lines{"Выстрел мимо цели  2"});
    EXPECT_EQ(tg.s.targets[2].ShipHits, c.hit ? 2 : 3);
    EXPECT_EQ(tg.s.targets[2].ShipDamaged, c.hit);
    EXPECT_EQ(tg.s.arms.GunAmmo, 9);
    EXPECT_EQ(tg.s.enc.GunShots, 1);
    EXPECT_EQ(tg.win.refreshes, 1);
  }
}

TEST(GunShot, DamageTable) {
  const int hitsByDie[] = {0, 2, 2, 1, 1, 1, 1};
  for (int die = 1; die <= 6; ++die) {
    GunGame tg;
    tg.Ship(1, 5);
    tg.rng.Dice({1, 1, die});
    tg.Shoot(1);
    EXPECT_EQ(tg.s.targets[1].ShipHits, 5 - hitsByDie[die]) << "die " << die;
  }
}

// A gun sinking books tonnage and journal, but never counts as a warship sunk.
TEST(GunShot, SinkingNeverCountsAWarship) {
  struct Case {
    int hits, die;
    const char* name;
  };
  for (Case c : {Case{2, 2, "HMS Wren*"}, Case{1, 1, "HMS Wren*"}, Case{1, 6, "Ласточка"}}) {
    GunGame tg;
    tg.s.captain.TotalTonnage = 500;
    tg.s.journal.LogPending = "Атака: ";
    tg.Ship(2, c.hits, c.name, "1350");
    tg.rng.Dice({2, 2, c.die});
    tg.Shoot(2);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tg.win.lines, Lines{"Цель  2 поражена из пушки"});
    EXPECT_EQ(tg.s.targets[2].ShipHits, 0);
    EXPECT_EQ(tg.s.captain.TotalTonnage, 1850);
    EXPECT_EQ(tg.s.journal.LogPending, std::string("Атака: ") + c.name + " (1350 тонн)\t ");
    EXPECT_FALSE(tg.s.patrol.WarshipSunk);
  }
}

// A shot at an empty slot or a sunk ship costs a shell and a shot; a hit shows nothing.
TEST(GunShot, EmptySlotStillUsesShellAndShot) {
  GunGame tg;
  tg.rng.Dice({1, 1, 1});
  tg.Shoot(4);
  EXPECT_TRUE(tg.win.lines.empty());
  EXPECT_FALSE(tg.s.targets[4].ShipDamaged);
  EXPECT_EQ(tg.s.targets[4].ShipHits, 0);
  EXPECT_EQ(tg.s.arms.GunAmmo, 9);
  EXPECT_EQ(tg.s.enc.GunShots, 1);
  EXPECT_EQ(tg.win.refreshes, 1);
}

// The second shot ends the aiming mode, and the switch is then refused.
TEST(GunShot, SecondShotSpendsTheGun) {
  GunGame tg;
  tg.Ship(1, 5);
  tg.rng.Dice({6, 6});
  tg.Shoot(1);
  EXPECT_TRUE(tg.s.enc.GunMode);
  EXPECT_FALSE(tg.s.enc.GunSpent);
  tg.rng.Dice({6, 6});
  tg.Shoot(1);
  EXPECT_EQ(tg.s.enc.GunShots, 0);
  EXPECT_TRUE(tg.s.enc.GunSpent);
  EXPECT_FALSE(tg.s.enc.GunMode);
  EXPECT_EQ(tg.s.arms.GunAmmo, 8);
  CMD_Gun_Click(tg.g);
  EXPECT_FALSE(tg.s.enc.GunMode);
  EXPECT_EQ(tg.win.refreshes, 2);
}

// The last shell goes; the mode stays on and a further click does nothing.
TEST(GunShot, LastShell) {
  GunGame tg;
  tg.s.arms.GunAmmo = 1;
  tg.Ship(1, 5);
  tg.rng.Dice({6, 6});
  tg.Shoot(1);
  tg.Shoot(1);
  EXPECT_EQ(tg.s.arms.GunAmmo, 0);
  EXPECT_EQ(tg.s.enc.GunShots, 1);
  EXPECT_TRUE(tg.s.enc.GunMode);
  EXPECT_EQ(tg.win.lines, Lines{"Выстрел мимо цели  1"});
  EXPECT_EQ(tg.win.refreshes, 1);
}

}  // namespace

namespace {

// A wounded captain's +1 turns a 7 at medium range into a miss.
TEST(GunShot, GunModifierJoinsTheHitRoll) {
  GunGame tg;
  tg.s.crew.CrewWounds[kCaptain] = 2;
  tg.Ship(1, 5);
  tg.rng.Dice({3, 4});
  tg.Shoot(1);
  EXPECT_EQ(tg.win.lines, Lines{"Выстрел мимо цели  1"});
}

}  // namespace
