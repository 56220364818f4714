// Escort detection and the enemy attack: thresholds, the manoeuvre pairs, the
// attack table, the depth-charge or burst texts, and the rescue continuation.
#include "enemy_attack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "luck_rescue.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kDetected = "Эскорт сопровождения вас обнаружил!";
const char* const kMissed = "Эскорт вас не засек";
const char* const kNoDamage = "Враг не нанес повреждений";
const int kBlank = 14;  // the hit table's blank: no effect

// 1940, by day, escorted, submerged at medium range, at sea: every modifier 0.
void Neutral(TestGame& tg) {
  tg.win.emulateBars = false;
  GameState& s = tg.s;
  s.campaign.Year = 1940;
  s.enc.Depth = 2;
  s.enc.Daytime = true;
  s.enc.Escort = true;
  s.enc.ContactType = "S";
  s.patrol.RoutePos = 3;
}

std::string Charges(const std::string& signedHits) {
  return "Эскорт сбросил " + signedHits + " глубинных бомбы!";
}

// Threshold 10 at the approach (sighted), 9 at any other stage; the modified roll counts.
TEST(EscortTest, ThresholdByStage) {
  using enum EncounterStage;
  struct Case {
    const char* rule;
    EncounterStage stage;
    int range;
    int year;
    int die1, die2;
    bool detected;
  };
  // Deep: the detection modifier is -1.
  const Case cases[] = {
      {"approach: 11-1 detects", Sighted, 2, 1940, 5, 6, true},
      {"approach: 10-1 misses", Sighted, 2, 1940, 5, 5, false},
      {"attack: 10-1 detects", Attack, 2, 1940, 5, 5, true},
      {"attack: 9-1 misses", Attack, 2, 1940, 4, 5, false},
      {"detected stage: 10-1 detects", Detected, 2, 1940, 4, 6, true},
      {"aircraft stage: 9-1 misses", Aircraft, 2, 1940, 3, 6, false},
      {"approach at short range: 7+3 in 1943 detects", Sighted, 1, 1943, 3, 4, true},
      {"attack at short range: 7-1 in 1943 misses", Attack, 1, 1943, 3, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    TestGame tg;
    Neutral(tg);
    tg.s.enc.Depth = 3;
    tg.s.enc.Escort = false;
    tg.s.enc.Stage = c.stage;
    tg.s.enc.Range = c.range;
    tg.s.campaign.Year = c.year;
    tg.rng.Dice({c.die1, c.die2});
    if (c.detected) tg.rng.Dice({1, 1});  // the attack: no damage
    EscortTest(tg.g);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_TRUE(tg.s.enc.Escort);
    EXPECT_EQ(tg.s.enc.Detected, c.detected);
    EXPECT_EQ(tg.s.enc.Stage, c.detected ? Detected : Attack);
    EXPECT_EQ(tg.s.enc.Depth, c.detected ? 2 : 3);
    EXPECT_EQ(tg.win.lines, (c.detected ? Lines{kDetected, kNoDamage} : Lines{kMissed}));
    EXPECT_EQ(tg.win.refreshes, 1);
  }
}

// A modified detection roll above 11 adds 1 to the attack roll.
TEST(EscortTest, HighRollSharpensTheAttack) {
  struct Case {
    const char* rule;
    int depth;
    int die1, die2;
    Lines lines;
  };
  const Case cases[] = {
      {"12 passes 1", 2, 6, 6, {kDetected, Charges(" 1")}},
      {"11 passes 0", 2, 5, 6, {kDetected, kNoDamage}},
      {"11 surfaced is 12", 1, 5, 6, {kDetected, Charges(" 1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    TestGame tg;
    Neutral(tg);
    tg.s.enc.Stage = EncounterStage::Attack;
    tg.s.enc.Depth = c.depth;
    tg.rng.Dice({c.die1, c.die2, 1, 2});  // attack roll 3
    if (c.lines.back() != kNoDamage) tg.rng.Letter(kBlank);
    EscortTest(tg.g);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines, c.lines);
  }
}

// Hits by attack roll; each hit draws one letter.
TEST(E3, AttackTable) {
  struct Case {
    int die1, die2, c0, enemyLevel;
    int hits;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 0}, {1, 2, 0, 0, 0}, {2, 2, 0, 0, 1}, {3, 3, 0, 0, 1},
      {3, 4, 0, 0, 2}, {4, 4, 0, 0, 2}, {4, 5, 0, 0, 3}, {5, 5, 0, 0, 3},
      {5, 6, 0, 0, 4}, {6, 6, 0, 0, 5}, {1, 3, 0, 1, 0},  // 4 - 1 for a green enemy
      {5, 6, 1, 0, 5},                                    // 11 + 1
      {5, 6, 0, 3, 5},                                    // 11 + 1 for a veteran enemy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.die1 << "+" << c.die2 << " c0 " << c.c0 << " level " << c.enemyLevel);
    TestGame tg;
    Neutral(tg);
    tg.s.enc.EnemyLevel = c.enemyLevel;
    tg.rng.Dice({c.die1, c.die2});
    for (int i = 0; i < c.hits; ++i) tg.rng.Letter(kBlank);
    E3(tg.g, c.c0);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines,
              (c.hits ? Lines{Charges(" " + std::to_string(c.hits))} : Lines{kNoDamage}));
    EXPECT_EQ(tg.win.refreshes, c.hits);  // one per hit, none of its own
  }
}

TEST(E3, ThirteenSinksTheBoat) {
  TestGame tg;
  Neutral(tg);
  tg.rng.Dice({6, 6});
  EXPECT_THROW(E3(tg.g, 1), CareerOver);
  ASSERT_EQ(tg.win.boxes.size(), 1u);
  EXPECT_EQ(tg.win.boxes[0].first.rfind("Лодка потоплена!!\r\n", 0), 0u);
  EXPECT_TRUE(tg.win.lines.empty());
}

// The enemy's square against the chosen one: the same 3, its partner 1, any other -1.
TEST(E3, ManoeuvrePairs) {
  struct Case {
    int maneuver, enemy;
    int die1, die2;
    Lines lines;
    int hits;
  };
  const Case cases[] = {
      {6, 5, 1, 1, {"Маневрирование неудачное -  1 повреждений", Charges(" 1")}, 1},
      {6, 6, 1, 1, {"Маневрирование неудачное -  3 повреждений", Charges(" 3")}, 3},
      {6, 3, 1, 1, {"Маневрирование удачное!", kNoDamage}, 0},
      {6, 3, 2, 2, {"Маневрирование удачное!", kNoDamage}, 0},  // 1 - 1
      {6, 3, 3, 4, {"Маневрирование удачное!", Charges(" 1")}, 1},
      {1, 2, 3, 4, {"Маневрирование неудачное -  1 повреждений", Charges(" 3")}, 3},
      {2, 1, 1, 1, {"Маневрирование неудачное -  1 повреждений", Charges(" 1")}, 1},
      {3, 4, 6, 6, {"Маневрирование неудачное -  1 повреждений", Charges(" 6")}, 6},
      {4, 3, 1, 1, {"Маневрирование неудачное -  1 повреждений", Charges(" 1")}, 1},
      {4, 5, 1, 1, {"Маневрирование удачное!", kNoDamage}, 0},
      {5, 6, 1, 1, {"Маневрирование неудачное -  1 повреждений", Charges(" 1")}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "square " << c.maneuver << " enemy " << c.enemy);
    TestGame tg;
    Neutral(tg);
    tg.s.enc.Maneuver = c.maneuver;
    tg.rng.Dice({c.die1, c.die2, c.enemy});
    for (int i = 0; i < c.hits; ++i) tg.rng.Letter(kBlank);
    E3(tg.g, 0);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines, c.lines);
  }
}

// No manoeuvre without an escort or a working hydrophone; no escort means a burst and a casualty.
TEST(E3, ManoeuvreNeedsEscortAndHydrophone) {
  {
    TestGame tg;
    Neutral(tg);
    tg.s.enc.Maneuver = 3;
    tg.s.boat.HydrophoneOk = false;  // also +1 to the attack
    tg.rng.Dice({1, 2}).Letter(kBlank);
    E3(tg.g, 0);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines, Lines{Charges(" 1")});
  }
  TestGame tg;
  Neutral(tg);
  tg.s.enc.Maneuver = 3;
  tg.s.enc.Escort = false;
  tg.rng.Dice({3, 4});     // two hits
  tg.rng.Dice({3, 4, 1});  // the casualty: a rating, 1 point
  tg.rng.Letter(5).Letter(kBlank);
  E3(tg.g, 0);
  EXPECT_EQ(tg.rng.Left(), 0u);
  EXPECT_EQ(tg.win.lines, (Lines{"Cамолет выпустил очередь -  2", "Экипаж получил  1 ранения",
                                 "Рули поврежден"}));
}

// A rescued boat still takes the manoeuvre's share of hits, with the depth-charge text.
TEST(E3, ManoeuvreShareAfterLuckRescue) {
  TestGame tg;
  Neutral(tg);
  tg.s.enc.Maneuver = 6;
  tg.s.boat.RuddersOk = false;
  tg.rng.Dice({6, 6, 6});  // 12 + 1, enemy on our square
  ScriptLuckRescue(tg);
  tg.rng.Letter(12).Letter(kBlank).Letter(kBlank);
  E3(tg.g, 1);
  EXPECT_EQ(tg.rng.Left(), 0u);
  Lines expected{"Маневрирование неудачное -  3 повреждений"};
  for (const std::string& line : LuckRescueLines(" 1", " 1940 / 10")) expected.push_back(line);
  expected.push_back(Charges(" 3"));
  expected.push_back("Пушка поврежден");
  EXPECT_EQ(tg.win.lines, expected);
  EXPECT_EQ(tg.s.captain.Luck, 0);
  EXPECT_TRUE(tg.s.boat.RuddersOk);  // the hits fall on the refitted boat
  EXPECT_FALSE(tg.s.boat.GunOk);
}

}  // namespace
