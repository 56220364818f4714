// Hit table: the letter drawn straight from the source, its effect and message,
// the flooding die, and the loss test after every hit.
#include "hits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

// The boat's damage as one comparable text.
std::string Damage(const BoatCondition& b) {
  std::string t =
      "hull " + std::to_string(b.HullDamage) + " flood " + std::to_string(b.Flooding) + " systems ";
  for (const ShipSystem& sys : kShipSystems) t += b.*sys.ok ? '1' : '0';
  t += " engines ";
  for (int e = 1; e <= 4; ++e) t += b.EngineOk[e] ? '1' : '0';
  return t;
}

struct HitsTest : ::testing::Test {
  HitsTest() {
    tg.win.emulateBars = false;
    tg.s.patrol.RoutePos = 3;  // at sea, away from towing reach
  }
  TestGame tg;
  GameState& s = tg.s;
  ScriptedRandom& rng = tg.rng;
};

// Every letter once, at a position where the table holds it.
TEST(Hits, EachLetterAndItsMessage) {
  struct Case {
    int position;
    std::vector<int> dice;  // the flooding die or the casualty dice
    std::function<void(BoatCondition&)> effect;
    Lines lines;
  };
  const Case cases[] = {
      {1, {}, [](BoatCondition& b) { b.BatteriesOk = false; }, {"Батареи поврежден"}},
      {2, {1}, [](BoatCondition& b) { b.Flooding = 1; }, {"Затопление поврежден"}},
      {3, {3, 4, 1}, [](BoatCondition&) {}, {"Экипаж получил  1 ранения"}},
      {4, {}, [](BoatCondition& b) { b.PeriscopeOk = false; }, {"Перископ поврежден"}},
      {5, {}, [](BoatCondition& b) { b.RuddersOk = false; }, {"Рули поврежден"}},
      {6, {}, [](BoatCondition& b) { b.EngineOk[1] = false; }, {"Электродвигатель поврежден"}},
      {9, {}, [](BoatCondition& b) { b.EngineOk[3] = false; }, {"Дизельный двигатель поврежден"}},
      {10, {}, [](BoatCondition& b) { b.FlakOk = false; }, {"Зенитка поврежден"}},
      {12, {}, [](BoatCondition& b) { b.GunOk = false; }, {"Пушка поврежден"}},
      {14, {}, [](BoatCondition&) {}, {}},
      {15, {}, [](BoatCondition& b) { b.HullDamage = 1; }, {"Корпус поврежден"}},
      {20, {}, [](BoatCondition& b) { b.RadioOk = false; }, {"Радио поврежден"}},
      {31, {}, [](BoatCondition& b) { b.HydrophoneOk = false; }, {"Гидрофон поврежден"}},
      {32,
       {},
       [](BoatCondition& b) { b.AftTubeOk = false; },
       {"Кормовой торпедный аппарат поврежден"}},
      {33,
       {1, 1, 1, 6, 6, 6},
       [](BoatCondition&) {},
       {"КАПИТАН получил  1 ранения", "АГЕНТ погиб"}},
      {34,
       {},
       [](BoatCondition& b) { b.ForeTorpedoRoomOk = false; },
       {"Торпедный отсек поврежден"}},
      {35, {}, [](BoatCondition& b) { b.HullDamage = 2; }, {"Корпус поврежден"}},
      {36, {}, [](BoatCondition& b) { b.FuelTanksOk = false; }, {"Топливные баки поврежден"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    TestGame tg;
    tg.win.emulateBars = false;
    tg.s.patrol.RoutePos = 3;
    BoatCondition expected = tg.s.boat;
    c.effect(expected);
    tg.rng.Letter(c.position);
    for (int d : c.dice) tg.rng.Die(d);
    E4(tg.g);
    EXPECT_EQ(tg.rng.Left(), 0u);
    EXPECT_EQ(Damage(tg.s.boat), Damage(expected));
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(tg.win.refreshes, 1);
  }
}

// The whole part of 36 u, plus 1: u = 0 is the first letter, u just below 1 the last.
TEST_F(HitsTest, DrawCoversBothEnds) {
  rng.U(0.0f).U(1.0f - 1.0f / 16777216.0f);
  E4(tg.g);
  E4(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{"Батареи поврежден", "Топливные баки поврежден"}));
}

// The second engine of a kind goes when the first is out; the message comes anyway.
TEST_F(HitsTest, EngineFallsBackToTheSecond) {
  s.boat.EngineOk[1] = false;
  rng.Letter(8);  // the second "E"
  E4(tg.g);
  EXPECT_FALSE(s.boat.EngineOk[2]);
  s.boat.EngineOk[2] = false;
  rng.Letter(6);
  E4(tg.g);  // both motors already out
  EXPECT_FALSE(s.boat.EngineOk[1]);
  EXPECT_EQ(tg.win.lines, (Lines{"Электродвигатель поврежден", "Электродвигатель поврежден"}));

  // A system already out is hit again and announced again.
  s.boat.GunOk = false;
  rng.Letter(18);
  E4(tg.g);
  EXPECT_FALSE(s.boat.GunOk);
  EXPECT_EQ(tg.win.lines.back(), "Пушка поврежден");
  EXPECT_FALSE(s.boat.GunNofixed);
}

// "W": a second point when the die plus the engineer's shift is above 4.
TEST(Hits, FloodingDieAndEngineer) {
  struct Case {
    int wound, expert, die, flooding;
  };
  const Case cases[] = {
      {0, 0, 4, 1}, {0, 0, 5, 2}, {0, 0, 6, 2}, {1, 0, 4, 1}, {2, 0, 3, 1},
      {2, 0, 4, 2}, {0, 1, 5, 1}, {0, 1, 6, 2}, {2, 1, 5, 1}, {4, 1, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wound " + std::to_string(c.wound) + " expert " + std::to_string(c.expert) +
                 " die " + std::to_string(c.die));
    TestGame tg;
    tg.s.crew.CrewWounds[kEngineer] = c.wound;
    tg.s.crew.CrewExpert[kEngineer] = c.expert;
    tg.rng.Letter(21).Die(c.die);
    E4(tg.g);
    EXPECT_EQ(tg.s.boat.Flooding, c.flooding);
  }
}

// The loss test runs within the same hit.
TEST_F(HitsTest, LossTestAfterTheHit) {
  // The second diesel out at box 1: towed home.
  s.patrol.RoutePos = 1;
  s.boat.EngineOk[3] = false;
  rng.Letter(9);
  E4(tg.g);
  EXPECT_EQ(tg.win.lines,
            (Lines{"Дизельный двигатель поврежден", "Подлодку отбуксировали в порт."}));
  EXPECT_EQ(s.patrol.RoutePos, 0);

  // Flooding 6 and a die of 5 reach 8: the crew tries to surface.
  tg.win.ClearLines();
  s.boat.EngineOk[4] = true;
  s.boat.Flooding = 6;
  s.patrol.RoutePos = 6;
  rng.Letter(2).Die(5);
  E4(tg.g);
  EXPECT_EQ(s.boat.Flooding, 8);
  EXPECT_EQ(tg.win.lines, (Lines{"Затопление поврежден",
                                 "Вода во всех отсеках. Пробуем продуть балласт и всплыть!",
                                 "Подлодку отбуксировали в порт."}));
}

// Hull damage past 7 ends the career without a luck point.
TEST(Hits, HullPastSevenSinks) {
  struct Case {
    int hull, position;
  };
  for (const Case c : {Case{7, 15}, Case{6, 35}, Case{7, 35}}) {
    SCOPED_TRACE("hull " + std::to_string(c.hull) + " position " + std::to_string(c.position));
    TestGame tg;
    tg.s.boat.HullDamage = c.hull;
    tg.rng.Letter(c.position);
    EXPECT_THROW(E4(tg.g), CareerOver);
    ASSERT_EQ(tg.win.boxes.size(), 1u);
    EXPECT_EQ(tg.win.boxes[0].first.rfind("Критические повреждения. Подлодка затонула.\r\n", 0),
              0u);
    EXPECT_EQ(tg.win.lines, Lines{"Корпус поврежден"});
  }
  TestGame tg;
  tg.s.boat.HullDamage = 6;
  tg.rng.Letter(15);
  E4(tg.g);
  EXPECT_EQ(tg.s.boat.HullDamage, 7);
  EXPECT_TRUE(tg.win.boxes.empty());
}

}  // namespace
