// Loss of the boat: the three limits, towing home near port, scuttling with
// rescue, loss or capture, and what runs on after a luck rescue.
#include "loss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "luck_rescue.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kTowed = "Подлодку отбуксировали в порт.";
const char* const kScuttled = "Подлодка затоплена. Ваша команда пробует спастись.";
const char* const kRafts = "Ваша команда спаслась на плотах!";
const char* const kFlooded = "Вода во всех отсеках. Пробуем продуть балласт и всплыть!";

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The first line of the final message box.
std::string EndMessage(const TestGame& tg) {
  if (tg.win.boxes.size() != 1) return "";
  const std::string& text = tg.win.boxes[0].first;
  return text.substr(0, text.find('\r'));
}

void AtSea(TestGame& tg, int patrol, float pos) {
  tg.win.emulateBars = false;
  tg.s.patrol.PatrolIdx = patrol;
  tg.s.patrol.RoutePos = pos;
  tg.s.enc.Stage = EncounterStage::Detected;
}

// Towed home at box 1 or at the box before the last only.
TEST(BootSink, TowingPositions) {
  struct Case {
    int patrol;
    float pos;
    bool towed;
  };
  const Case cases[] = {
      {1, 1, true},  {1, 6, true}, {1, 7, false}, {1, 1.5f, false}, {1, 5.5f, false}, {1, 0, false},
      {1, 2, false}, {4, 1, true}, {4, 9, true},  {4, 6, false},    {4, 10, false},   {6, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("patrol " + std::to_string(c.patrol) + " at " + std::to_string(c.pos));
    TestGame tg;
    AtSea(tg, c.patrol, c.pos);
    if (!c.towed) tg.rng.Dice({1, 1, 1, 1});
    BootSink(tg.g);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(tg.win.lines, (c.towed ? Lines{kTowed} : Lines{kScuttled, kRafts}));
    EXPECT_EQ(tg.s.patrol.RoutePos, 0);
    EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Cruising);
    EXPECT_EQ(tg.win.seaPictureBoxes, std::vector<int>{0});
    EXPECT_EQ(tg.win.refreshes, 1);
  }
}

// Scuttling roll (captain's wound above 1 adds 1) and rescue roll (a broken radio adds 4).
TEST(BootSink, ScuttlingAndRescueRolls) {
  enum Outcome { kSaved, kLost, kCaptured };
  struct Case {
    const char* rule;
    int captainWound;
    bool radioOk;
    std::vector<int> dice;
    Outcome outcome;
  };
  const Case cases[] = {
      {"12 fails the scuttling", 0, true, {6, 6}, kCaptured},
      {"wound 1 adds nothing", 1, true, {6, 5, 5, 5}, kSaved},
      {"wound 2 makes 11 a 12", 2, true, {6, 5}, kCaptured},
      {"rescue roll 10 saves", 0, true, {1, 1, 4, 6}, kSaved},
      {"rescue roll 11 loses", 0, true, {1, 1, 5, 6}, kLost},
      {"radio out: 6 saves", 0, false, {1, 1, 1, 5}, kSaved},
      {"radio out: 7 loses", 0, false, {1, 1, 1, 6}, kLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    TestGame tg;
    AtSea(tg, 1, 3);
    tg.s.crew.CrewWounds[kCaptain] = c.captainWound;
    tg.s.boat.RadioOk = c.radioOk;
    for (int d : c.dice) tg.rng.Die(d);
    switch (c.outcome) {
      case kSaved:
        BootSink(tg.g);
        EXPECT_EQ(tg.win.lines, (Lines{kScuttled, kRafts}));
        EXPECT_EQ(tg.s.patrol.RoutePos, 0);
        EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Cruising);
        break;
      case kLost:
        EXPECT_THROW(BootSink(tg.g), CareerOver);
        EXPECT_EQ(tg.win.lines, Lines{kScuttled});
        EXPECT_EQ(EndMessage(tg), "Команду не нашли в море. Все погибли.");
        break;
      case kCaptured:
        EXPECT_THROW(BootSink(tg.g), CareerOver);
        EXPECT_TRUE(tg.win.lines.empty());
        EXPECT_EQ(EndMessage(tg), "Подлодку затопить не удалось. Ваша команда захвачена в плен!");
        break;
    }
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// Seven points of hull damage or flooding and one diesel out are still no loss.
TEST(TestBoot, LimitsPass) {
  TestGame tg;
  AtSea(tg, 1, 3);
  tg.s.boat.HullDamage = 7;
  tg.s.boat.Flooding = 7;
  tg.s.boat.EngineOk[3] = false;
  TestBoot(tg.g);
  EXPECT_TRUE(tg.win.lines.empty());
  EXPECT_EQ(tg.rng.Drawn(), 0);
  EXPECT_EQ(tg.s.patrol.RoutePos, 3);
  EXPECT_EQ(tg.win.refreshes, 0);
}

TEST(TestBoot, HullPastSevenSinks) {
  TestGame tg;
  AtSea(tg, 1, 3);
  tg.s.boat.HullDamage = 8;
  EXPECT_THROW(TestBoot(tg.g), CareerOver);
  EXPECT_EQ(EndMessage(tg), "Критические повреждения. Подлодка затонула.");
  EXPECT_EQ(tg.win.boxes[0].second, "Конец игры");
}

// Both limits in one test: the boat is given up twice, the second time in port.
TEST(TestBoot, DieselsAndFloodingGiveUpTwice) {
  TestGame tg;
  AtSea(tg, 1, 1);
  tg.s.boat.EngineOk[3] = tg.s.boat.EngineOk[4] = false;
  tg.s.boat.Flooding = 8;
  tg.rng.Dice({2, 2, 3, 3});
  TestBoot(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{kTowed, kFlooded, kScuttled, kRafts}));
  EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{0, 0}));
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// After a rescue the flooding test still runs: the boat, now in port, is given up.
TEST(TestBoot, RemainingTestsAfterLuckRescue) {
  TestGame tg;
  AtSea(tg, 1, 3);
  tg.s.boat.HullDamage = 8;
  tg.s.boat.Flooding = 8;
  ScriptLuckRescue(tg);
  tg.rng.Dice({1, 1, 1, 1});
  TestBoot(tg.g);
  EXPECT_EQ(tg.win.lines, Join(LuckRescueLines(" 4", " 1940 / 1"), {kFlooded, kScuttled, kRafts}));
  EXPECT_EQ(tg.s.captain.Luck, 0);
  EXPECT_EQ(tg.s.boat.HullDamage, 0);
  EXPECT_TRUE(tg.win.boxes.empty());
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// A rescue from capture: the port picture and the refresh still follow.
TEST(BootSink, PictureAndRefreshAfterLuckRescue) {
  TestGame tg;
  AtSea(tg, 1, 4);
  tg.rng.Dice({6, 6});
  ScriptLuckRescue(tg);
  BootSink(tg.g);
  EXPECT_EQ(tg.win.lines, LuckRescueLines(" 1", " 1939 / 10"));
  EXPECT_EQ(tg.win.seaPictureBoxes, std::vector<int>{0});
  EXPECT_EQ(tg.s.patrol.RoutePos, 0);
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Cruising);
  EXPECT_TRUE(tg.win.boxes.empty());
}

}  // namespace
