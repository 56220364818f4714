// Aircraft attack: crash dive or passes, the flak table and its follow-ups,
// the nested second aircraft, the closing steps and the rescue continuation.
#include "aircraft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "luck_rescue.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kSpotted = "Вас обнаружил самолет";
const char* const kPass = "Атака самолета";
const char* const kNoDamage = "Враг не нанес повреждений";
const char* const kNoFlak = "Наша зенитка повреждена или подлодка на глубине";
const char* const kGone = "Самолет улетел";
const char* const kRatingHit = "Экипаж получил  1 ранения";
const char* const kShotDown = "Самолет сбит!";
const char* const kFlakHit = "В самолет попали!";
const char* const kFlakMiss = "Ваш стрелок не попал из зенитки по самолету";

// An aircraft contact in 1940 by day, unescorted, at sea: the aircraft modifier
// is 0 and the attack modifier +1 (+2 for the aircraft, -1 for a green enemy),
// so an attack roll of 1+1 does no damage.
struct Sky {
  Sky() {
    tg.win.emulateBars = false;
    s.campaign.Year = 1940;
    s.enc.Daytime = true;
    s.enc.Stage = EncounterStage::Aircraft;
    s.enc.ContactType = "A";
    s.enc.EnemyLevel = 1;
    s.patrol.RoutePos = 3;
  }
  // A pass's attack without damage, and the casualty after the passes.
  void QuietAttack() { rng.Dice({1, 1}); }
  void RatingCasualty() { rng.Dice({3, 4, 1}); }
  void DamagedShipAfloat() {
    s.targets[2].ShipPic = 2;
    s.targets[2].ShipHits = 1;
    s.targets[2].ShipDamaged = true;
    s.targets[2].ShipName = "Queen Anne";
  }
  void ExpectClosed() {
    EXPECT_EQ(rng.Left(), 0u);
    EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
    EXPECT_EQ(s.enc.Depth, 2);
    EXPECT_EQ(s.enc.ContactType, "");
    EXPECT_FALSE(s.enc.Detected);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.targets[i].ShipPic, 0) << i;
  }
  TestGame tg;
  GameState& s = tg.s;
  ScriptedRandom& rng = tg.rng;
};

struct AircraftTest : ::testing::Test, Sky {};

// A roll of exactly 6 dives: no pass, no casualty; a combat round ends with it.
TEST_F(AircraftTest, CrashDive) {
  s.enc.Stage = EncounterStage::Attack;
  s.enc.Depth = 2;
  DamagedShipAfloat();
  rng.Dice({3, 3});
  A1(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{kSpotted, "Срочное погружение!", kGone}));
  EXPECT_EQ(tg.win.clearedSlots, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(tg.win.refreshes, 1);
  ExpectClosed();
}

// Two passes at 1 or less, one at 2 to 5; the second pass finds the boat submerged.
TEST_F(AircraftTest, PassesByAttackRoll) {
  struct Case {
    bool minusTwo;  // green crew and rudders out
    int die1, die2;
    int passes;
  };
  const Case cases[] = {{true, 1, 1, 2}, {true, 1, 2, 2},  {true, 2, 2, 1},
                        {true, 3, 4, 1}, {false, 1, 1, 1}, {false, 2, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.die1 << "+" << c.die2 << (c.minusTwo ? " -2" : ""));
    Sky t;
    if (c.minusTwo) {
      t.s.crew.CrewLevel = 1;
      t.s.boat.RuddersOk = false;
    }
    t.rng.Dice({c.die1, c.die2});
    t.QuietAttack();
    t.rng.Dice({2, 3});  // flak roll 6: no text
    if (c.passes == 2) t.QuietAttack();
    t.RatingCasualty();
    A1(t.tg.g);
    Lines expected{kSpotted, kPass, kNoDamage};
    if (c.passes == 2) expected.insert(expected.end(), {kPass, kNoDamage, kNoFlak});
    expected.insert(expected.end(), {kRatingHit, kGone});
    EXPECT_EQ(t.tg.win.lines, expected);
    t.ExpectClosed();
  }
}

// The flak roll 2d6 + 1, one better for an elite crew.
TEST_F(AircraftTest, FlakTable) {
  struct Case {
    int crewLevel;
    std::vector<int> dice;  // flak roll and any follow-up
    Lines flak;             // the lines between the first pass's attack and the casualty
  };
  const Case cases[] = {
      {2, {1, 1}, {kShotDown}},
      {2, {1, 2}, {kFlakHit, kPass, kNoDamage, kNoFlak}},
      {2, {2, 2}, {kFlakHit, kPass, kNoDamage, kNoFlak}},
      {2, {2, 3}, {}},
      {2, {3, 3, 3, 4}, {kFlakMiss}},
      {2, {6, 6, 3, 3}, {kFlakMiss}},
      {2, {3, 3, 6, 6}, {kFlakMiss}},
      {4, {1, 2}, {kShotDown}},
      {4, {2, 2}, {kFlakHit, kPass, kNoDamage, kNoFlak}},
      {4, {2, 4}, {}},
      {4, {3, 4, 3, 3}, {kFlakMiss}},
      {3, {1, 2}, {kFlakHit, kPass, kNoDamage, kNoFlak}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "crew " << c.crewLevel << " " << ::testing::PrintToString(c.dice));
    Sky t;
    t.s.crew.CrewLevel = c.crewLevel;
    t.rng.Dice({1, 1});  // one pass, also with the elite crew's +1
    t.QuietAttack();
    for (int d : c.dice) t.rng.Die(d);
    if (c.flak.size() > 1) t.QuietAttack();
    t.RatingCasualty();
    A1(t.tg.g);
    Lines expected{kSpotted, kPass, kNoDamage};
    expected.insert(expected.end(), c.flak.begin(), c.flak.end());
    expected.insert(expected.end(), {kRatingHit, kGone});
    EXPECT_EQ(t.tg.win.lines, expected);
    t.ExpectClosed();
  }
}

// A shot-down aircraft makes no second pass even after a roll of 1 or less.
TEST_F(AircraftTest, ShotDownEndsThePasses) {
  s.crew.CrewLevel = 1;
  s.boat.RuddersOk = false;
  rng.Dice({1, 1});
  QuietAttack();
  rng.Dice({1, 1});
  RatingCasualty();
  A1(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{kSpotted, kPass, kNoDamage, kShotDown, kRatingHit, kGone}));
  ExpectClosed();
}

// The burst costs a casualty before the hits; a "Z" silences the flak in the same pass.
TEST_F(AircraftTest, FlakKnockedOutInThePass) {
  s.enc.EnemyLevel = 2;  // attack modifier +2: 1+1 is one hit
  rng.Dice({1, 1});
  rng.Dice({1, 1});
  RatingCasualty();
  rng.Letter(10);  // "Z"
  RatingCasualty();
  A1(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{kSpotted, kPass, "Cамолет выпустил очередь -  1", kRatingHit,
                                 "Зенитка поврежден", kNoFlak, kRatingHit, kGone}));
  EXPECT_FALSE(s.boat.FlakOk);
  ExpectClosed();
}

// In an escorted combat: surfaced for the flak, depth charges with the manoeuvre,
// two casualties for an elite enemy, and the combat ends with the damaged ship.
TEST_F(AircraftTest, ArrivalInEscortedCombat) {
  s.enc.Stage = EncounterStage::Attack;
  s.enc.Depth = 2;
  s.enc.Escort = true;
  s.enc.Maneuver = 2;
  s.enc.EnemyLevel = 4;  // attack modifier +3
  DamagedShipAfloat();
  rng.Dice({1, 1});     // one pass
  rng.Dice({1, 1, 1});  // attack 5, enemy on the partner square
  rng.Letter(14).Letter(14);
  rng.Dice({2, 3});  // flak 6
  RatingCasualty();
  rng.Dice({1, 1, 1});  // the captain
  A1(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{kSpotted, kPass, "Маневрирование неудачное -  1 повреждений",
                                 "Эскорт сбросил  2 глубинных бомбы!", kRatingHit,
                                 "КАПИТАН получил  1 ранения", kGone}));
  EXPECT_TRUE(s.enc.Escort);
  ExpectClosed();
}

// A flak miss with a follow-up of 3 or less calls the escort, which may attack at once.
TEST_F(AircraftTest, FlakMissBringsTheEscort) {
  rng.Dice({1, 1});
  QuietAttack();
  rng.Dice({3, 3, 1, 2});  // miss, follow-up 3
  rng.Dice({4, 4});        // detection 8 + 2 (surfaced, detected)
  QuietAttack();
  RatingCasualty();
  A1(tg.g);
  EXPECT_EQ(tg.win.lines,
            (Lines{kSpotted, kPass, kNoDamage, kFlakMiss, "Эскорт сопровождения вас обнаружил!",
                   kNoDamage, kRatingHit, kGone}));
  EXPECT_TRUE(s.enc.Escort);
  ExpectClosed();
}

// A follow-up of 4 or 5 brings a second aircraft, whose closing steps come first.
TEST_F(AircraftTest, NestedSecondAircraft) {
  for (int followUp : {4, 5}) {
    SCOPED_TRACE(followUp);
    Sky t;
    t.rng.Dice({1, 1});
    t.QuietAttack();
    t.rng.Dice({3, 3, 2, followUp - 2});
    t.rng.Dice({1, 1});  // the second aircraft: one pass
    t.QuietAttack();
    t.rng.Dice({2, 3});  // its flak: 6
    t.RatingCasualty();
    t.rng.Dice({1, 1, 1});  // the first aircraft's casualty: the captain
    A1(t.tg.g);
    EXPECT_EQ(t.tg.win.lines,
              (Lines{kSpotted, kPass, kNoDamage, kFlakMiss, kSpotted, kPass, kNoDamage, kRatingHit,
                     kGone, "КАПИТАН получил  1 ранения", kGone}));
    EXPECT_EQ(t.tg.win.clearedSlots, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(t.tg.win.refreshes, 2);
    t.ExpectClosed();
  }
}

// Sunk in the pass but rescued: the pass goes on with the reset boat, whose
// repaired flak fires from the surface, and the closing steps follow.
TEST_F(AircraftTest, PassGoesOnAfterLuckRescue) {
  s.enc.EnemyLevel = 3;  // attack modifier +3
  s.boat.FlakOk = false;
  rng.Dice({1, 1});
  rng.Dice({5, 5});  // 13: sunk
  ScriptLuckRescue(tg);
  rng.Dice({1, 1});  // flak 3
  RatingCasualty();
  A1(tg.g);
  Lines expected{kSpotted, kPass};
  for (const std::string& line : LuckRescueLines(" 1", " 1940 / 10")) expected.push_back(line);
  for (const char* line : {kNoDamage, kShotDown, kRatingHit, kGone}) expected.push_back(line);
  EXPECT_EQ(tg.win.lines, expected);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_TRUE(tg.win.boxes.empty());
  ExpectClosed();
}

}  // namespace
