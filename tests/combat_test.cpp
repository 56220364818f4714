// Combat rounds and the stage machine: "Боевой режим", "Уклонение от боя",
// "Преследовать", "Глубокое погружение" and "Зенитка / Самолет".
#include "combat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "luck_rescue.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

// An identified contact (sighted), by day, with one small freighter afloat in slot 1.
void Sighted(TestGame& tg, const char* letter, bool escort) {
  auto& e = tg.s.enc;
  e.Stage = EncounterStage::Sighted;
  e.ContactType = letter;
  e.Escort = escort;
  e.Daytime = true;
  e.CombatRound = 0;
  tg.s.patrol.RoutePos = 3;
  tg.s.targets[1] = TargetSlot{1, 2, false, "Ласточка", "2100"};
}

}  // namespace

// The attack's journal line: date in 10 and patrol in 20 characters, right-aligned.
TEST(Attack, JournalLineFormat) {
  struct Case {
    int year, month, patrol;
    std::string line;
  };
  const std::vector<Case> cases = {
      {1939, 9, 1, "  1939 / 9 |            Атлантика | Потоплено: "},
      {1939, 10, 3, " 1939 / 10 | Британские острова (M) | Потоплено: "},
      {1942, 4, 2, "  1942 / 4 |   Британские острова | Потоплено: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TestGame tg;
    Sighted(tg, "S", false);
    tg.s.campaign.Year = c.year;
    tg.s.campaign.Month = c.month;
    tg.s.patrol.PatrolIdx = c.patrol;
    CMD_Attack_Click(tg.g);
    EXPECT_EQ(tg.s.journal.LogPending, c.line);
  }
}

// Entering combat again before the next move goes on with the same line.
TEST(Attack, SecondCombatKeepsTheJournalLine) {
  TestGame tg;
  Sighted(tg, "S", false);
  tg.s.journal.LogPending = "  1939 / 9 | x | Потоплено: Ласточка (2100 тонн)\t ";
  tg.s.enc.CombatRound = 1;
  tg.rng.Dice({6, 6});
  CMD_Attack_Click(tg.g);
  EXPECT_EQ(tg.s.journal.LogPending, "  1939 / 9 | x | Потоплено: Ласточка (2100 тонн)\t ");
}

// Entering combat resets gun and evasion choice; the first round tests the
// escort only at short range and submerges under escort.
TEST(Attack, FirstRound) {
  struct Case {
    const char* name;
    bool escort;
    int range;
    std::vector<int> dice;
    Lines lines;
    int depth;
    bool detected;
  };
  const std::vector<Case> cases = {
      {"unescorted", false, 1, {}, {" 1 раунд боя"}, 1, false},
      {"escort at medium range", true, 2, {}, {" 1 раунд боя"}, 2, false},
      {"escort at short range detects",
       true,
       1,
       {5, 5, 1, 1},  // detection 10 at the approach; attack roll 2
       {" 1 раунд боя", "Эскорт сопровождения вас обнаружил!", "Враг не нанес повреждений"},
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame tg;
    Sighted(tg, c.escort ? "E" : "S", c.escort);
    auto& e = tg.s.enc;
    e.Range = c.range;
    tg.win.rangeBar = c.range;
    e.GunShots = 0;
    e.GunSpent = e.GunMode = true;
    e.Maneuver = 3;
    e.TorpedoFired = e.AftTubeFired = true;
    for (int d : c.dice) tg.rng.Die(d);
    CMD_Attack_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(e.Stage, EncounterStage::Attack);
    EXPECT_EQ(e.CombatRound, 1);
    EXPECT_EQ(e.Depth, c.depth);
    EXPECT_EQ(e.Detected, c.detected);
    EXPECT_EQ(e.GunShots, 2);
    EXPECT_FALSE(e.GunSpent);
    EXPECT_FALSE(e.GunMode);
    EXPECT_EQ(e.Maneuver, 0);
    EXPECT_FALSE(e.TorpedoFired);
    EXPECT_FALSE(e.AftTubeFired);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// A later round's 2d6: 2-3 an escort test (the target is escorted from then
// on), 4-5 an aircraft that ends the contact, 6 and more nothing.
TEST(Attack, LaterRound) {
  struct Case {
    std::vector<int> dice;
    Lines lines;
    EncounterStage stage;
    bool escort;
    const char* contact;
  };
  const std::vector<Case> cases = {
      {{3, 3}, {" 2 раунд боя"}, EncounterStage::Attack, false, "S"},
      {{1, 2, 1, 1}, {" 2 раунд боя", "Эскорт вас не засек"}, EncounterStage::Attack, true, "S"},
      {{2, 2, 3, 2},  // aircraft roll 5 + 1 in 1939: a crash dive
       {" 2 раунд боя", "Вас обнаружил самолет", "Срочное погружение!", "Самолет улетел"},
       EncounterStage::Cruising,
       false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    TestGame tg;
    Sighted(tg, "S", false);
    tg.s.enc.CombatRound = 1;  // as after a pursuit
    for (int d : c.dice) tg.rng.Die(d);
    CMD_Attack_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(tg.s.enc.CombatRound, 2);
    EXPECT_EQ(tg.s.enc.Stage, c.stage);
    EXPECT_EQ(tg.s.enc.Escort, c.escort);
    EXPECT_EQ(tg.s.enc.ContactType, c.contact);
    EXPECT_EQ(tg.s.targets[1].ShipHits > 0, c.stage == EncounterStage::Attack);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// A boat towed home during the round start stands in port, attacking, with its targets.
TEST(Attack, TowedHomeInTheRoundStartStillAttacks) {
  TestGame tg;
  Sighted(tg, "E", true);
  tg.s.patrol.RoutePos = 1;
  tg.s.enc.Range = 1;
  tg.win.rangeBar = 1;
  tg.s.boat.EngineOk[3] = false;
  tg.rng.Dice({5, 5, 2, 2}).Letter(9);  // detected; one hit; "D", the last diesel
  CMD_Attack_Click(tg.g);
  EXPECT_EQ(tg.win.lines,
            (Lines{" 1 раунд боя", "Эскорт сопровождения вас обнаружил!",
                   "Эскорт сбросил  1 глубинных бомбы!", "Дизельный двигатель поврежден",
                   "Подлодку отбуксировали в порт."}));
  EXPECT_EQ(tg.s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Attack);
  EXPECT_EQ(tg.s.targets[1].ShipName, "Ласточка");
}

// Evading under escort needs a square while the hydrophone works; the refusal
// changes nothing and does not refresh.
TEST(Evade, RefusedWithoutASquare) {
  TestGame tg;
  Sighted(tg, "E", true);
  tg.s.enc.Stage = EncounterStage::Attack;
  tg.s.enc.GunMode = true;
  CMD_NoAttack_Click(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{"Сначала выберите маневр для уклонения!"}));
  EXPECT_EQ(tg.win.refreshes, 0);
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Attack);
  EXPECT_TRUE(tg.s.enc.GunMode);
  EXPECT_EQ(tg.s.enc.Depth, 1);
}

// Every evasion: break off at 2 and 5, escort test at 3 and 4 under escort,
// round counted only then, no target afloat ends the fight unless detected.
TEST(Evade, StageTransitions) {
  struct Case {
    const char* name;
    EncounterStage stage;
    bool escort;
    int maneuver;
    bool hydrophone;
    bool afloat;
    std::vector<int> dice;
    EncounterStage toStage;
    int round;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"break off before combat",
       EncounterStage::Sighted,
       false,
       0,
       true,
       true,
       {},
       EncounterStage::Cruising,
       1,
       {}},
      {"break off after a round",
       EncounterStage::AfterRound,
       false,
       0,
       true,
       true,
       {},
       EncounterStage::Cruising,
       1,
       {}},
      {"break off under escort rolls the enemy level",
       EncounterStage::AfterRound,
       true,
       1,
       true,
       true,
       {2},
       EncounterStage::Cruising,
       1,
       {}},
      {"no escort",
       EncounterStage::Attack,
       false,
       0,
       true,
       true,
       {},
       EncounterStage::AfterRound,
       1,
       {}},
      {"escort detects",
       EncounterStage::Attack,
       true,
       1,
       true,
       true,
       {2, 4, 5, 1, 2, 4},  // level 2; detection 9; attack 3; enemy square 4
       EncounterStage::Detected,
       2,
       {"Эскорт сопровождения вас обнаружил!", "Маневрирование удачное!",
        "Враг не нанес повреждений", " 2 раунд боя"}},
      {"escort misses",
       EncounterStage::Detected,
       true,
       2,
       true,
       true,
       {2, 1, 1},
       EncounterStage::AfterRound,
       2,
       {"Эскорт вас не засек", " 2 раунд боя"}},
      {"hydrophone out needs no square",
       EncounterStage::Attack,
       true,
       0,
       false,
       true,
       {2, 1, 1},
       EncounterStage::AfterRound,
       2,
       {"Эскорт вас не засек", " 2 раунд боя"}},
      {"nothing afloat, undetected",
       EncounterStage::Attack,
       false,
       0,
       true,
       false,
       {},
       EncounterStage::Cruising,
       1,
       {"Нет целей на горизонте. Выходим из боя"}},
      {"nothing afloat, detected",
       EncounterStage::Attack,
       true,
       5,
       true,
       false,
       {2, 4, 5, 1, 1, 1},
       EncounterStage::Detected,
       2,
       {"Эскорт сопровождения вас обнаружил!", "Маневрирование удачное!",
        "Враг не нанес повреждений", " 2 раунд боя"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame tg;
    Sighted(tg, c.escort ? "E" : "S", c.escort);
    auto& e = tg.s.enc;
    e.Stage = c.stage;
    e.CombatRound = 1;
    e.Maneuver = c.maneuver;
    e.GunMode = true;
    e.Depth = c.escort ? 2 : 1;
    tg.win.depthBar = e.Depth;
    tg.s.boat.HydrophoneOk = c.hydrophone;
    if (!c.afloat) tg.s.targets[1].ShipHits = 0;
    for (int d : c.dice) tg.rng.Die(d);
    CMD_NoAttack_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(e.Stage, c.toStage);
    EXPECT_EQ(e.CombatRound, c.round);
    EXPECT_EQ(e.Depth, 2);
    EXPECT_FALSE(e.GunMode);
    EXPECT_EQ(e.EnemyLevel, c.escort ? 2 : 0);
    EXPECT_EQ(e.ContactType.empty(), !c.afloat && c.toStage == EncounterStage::Cruising);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

namespace {

// After a round, undetected, by day: ready to pursue.
void AfterRound(TestGame& tg, const char* letter, bool escort) {
  Sighted(tg, letter, escort);
  tg.s.enc.Stage = EncounterStage::AfterRound;
  tg.s.enc.CombatRound = 2;
  tg.win.text = ">старое\r\n";
}

// One pursuit from after a round: the contact, what the test changes and the
// draws, then the message box, the stage and what else must hold.
struct ChaseCase {
  const char* name;
  const char* letter;
  bool escort;
  std::function<void(TestGame&)> setUp;
  std::string text;
  EncounterStage stage;
  std::function<void(const GameState&)> check = [](const GameState&) {};
};

void RunChase(const ChaseCase& c) {
  SCOPED_TRACE(c.name);
  TestGame tg;
  AfterRound(tg, c.letter, c.escort);
  c.setUp(tg);
  CMD_Chase_Click(tg.g);
  EXPECT_EQ(tg.win.text, c.text);
  EXPECT_EQ(tg.s.enc.Stage, c.stage);
  EXPECT_EQ(tg.rng.Left(), 0u);
  c.check(tg.s);
}

}  // namespace

// A warship group is pursued only while its first ship carries damage.
TEST(Chase, WarshipGroupNeedsADamagedFirstShip) {
  const ChaseCase cases[] = {
      {"undamaged", "O", true, [](TestGame&) {},
       ">старое\r\n>Не можете преследовать военный корабль\r\n", EncounterStage::Cruising},
      {"sunk, so damaged", "O", true,
       [](TestGame& tg) {
         tg.s.targets[1].ShipHits = 0;
         tg.s.targets[1].ShipDamaged = true;
         tg.rng.Dice({1, 2, 3});
       },
       ">Преследование корабля\r\n> 1 раунд боя\r\n", EncounterStage::Sighted},
  };
  for (const ChaseCase& c : cases) RunChase(c);
}

// The single-ship pursuit: lost on 5-6 unless a damaged ship is afloat; the
// box is emptied, escort and day rolled again, and round 1 started.
TEST(Chase, SingleShip) {
  const ChaseCase cases[] = {
      {"lost", "S", false, [](TestGame& tg) { tg.rng.Die(5); }, ">старое\r\n>Цель потеряна\r\n",
       EncounterStage::Cruising},
      {"a damaged ship keeps it", "S", false,
       [](TestGame& tg) {
         tg.s.targets[1].ShipDamaged = true;
         tg.s.boat.Flooding = 2;
         tg.rng.Dice({6, 4, 3});  // not lost: a damaged ship afloat; escorted; day
       },
       ">Преследование корабля\r\n>Откачка воды из отсеков завершена\r\n> 1 раунд боя\r\n",
       EncounterStage::Sighted,
       [](const GameState& s) {
         EXPECT_EQ(s.enc.CombatRound, 1);
         EXPECT_TRUE(s.enc.Escort);
         EXPECT_TRUE(s.enc.Daytime);
         EXPECT_EQ(s.enc.Depth, 2);
         EXPECT_EQ(s.boat.Flooding, 0);
         EXPECT_EQ(s.targets[1].ShipName, "Ласточка");
       }},
      {"the escort leaves", "E", true,
       [](TestGame& tg) {
         tg.rng.Dice({4, 5, 4});
       },  // not lost; unescorted; night
       ">Преследование корабля\r\n> 1 раунд боя\r\n", EncounterStage::Sighted,
       [](const GameState& s) {
         EXPECT_FALSE(s.enc.Escort);
         EXPECT_FALSE(s.enc.Daytime);
         EXPECT_EQ(s.enc.Depth, 1);
       }},
  };
  for (const ChaseCase& c : cases) RunChase(c);
}

// The convoy pursuit draws four new targets; lost on 5-6.
TEST(Chase, Convoy) {
  const ChaseCase cases[] = {
      {"lost", "C", true, [](TestGame& tg) { tg.rng.Die(6); }, ">старое\r\n>Цель потеряна\r\n",
       EncounterStage::Cruising},
      {"four new ships", "C", true,
       [](TestGame& tg) {
         tg.s.targets[1].ShipDamaged = true;
         tg.rng.Die(4).Die(1).Face(12, 3).Die(4).Face(12, 4).Die(5).Face(12, 6).Die(6).Face(12, 9);
         tg.rng.Die(2);  // day
       },
       ">Малое грузовое судно Bristol Trader\r\n>Большое грузовое судно Star of Leith\r\n"
       ">Большое грузовое судно Queen Anne\r\n>Танкер San Demetrio\r\n"
       ">Преследование конвоя\r\n> 1 раунд боя\r\n",
       EncounterStage::Sighted,
       [](const GameState& s) {
         EXPECT_EQ(s.enc.ContactType, "C");
         EXPECT_TRUE(s.enc.Escort);
         EXPECT_EQ(s.targets[1].ShipName, "Bristol Trader");
         EXPECT_FALSE(s.targets[1].ShipDamaged);
       }},
  };
  for (const ChaseCase& c : cases) RunChase(c);
}

// "Повр. корабли" keeps only the damaged ships afloat, with no loss roll.
TEST(Chase, DamagedShipsOnly) {
  TestGame tg;
  AfterRound(tg, "C", true);
  tg.s.enc.PursueConvoy = false;
  tg.s.targets[1].ShipDamaged = true;
  tg.s.targets[1].ShipHits = 1;
  tg.s.targets[2] = TargetSlot{2, 0, true, "Star of Leith", "7500"};
  tg.s.targets[3] = TargetSlot{1, 2, false, "Bristol Trader", "3200"};
  tg.rng.Dice({5, 1});  // the escort leaves; day
  CMD_Chase_Click(tg.g);
  EXPECT_EQ(tg.win.text, ">Преследование кораблей\r\n> 1 раунд боя\r\n");
  EXPECT_EQ(tg.s.targets[1].ShipName, "Ласточка");
  EXPECT_EQ(tg.s.targets[2].ShipName, "");
  EXPECT_EQ(tg.s.targets[3].ShipName, "");
  EXPECT_FALSE(tg.s.enc.Escort);
  EXPECT_EQ(tg.s.enc.ContactType, "C");
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Sighted);
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// At short range under escort the pursuit's round 1 makes its escort test at
// once, and the stage stays where that test puts it.
TEST(Chase, ShortRangeEscortTestsAtOnce) {
  TestGame tg;
  AfterRound(tg, "E", true);
  tg.s.enc.Range = 1;
  tg.win.rangeBar = 1;
  tg.rng.Dice({1, 1, 2, 6, 6, 1, 1});  // kept; escorted; day; detected at 12; attack roll 3
  CMD_Chase_Click(tg.g);
  EXPECT_EQ(tg.win.lines,
            (Lines{"Преследование корабля", " 1 раунд боя", "Эскорт сопровождения вас обнаружил!",
                   "Враг не нанес повреждений"}));
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Detected);
  EXPECT_TRUE(tg.s.enc.Detected);
}

// The deep dive's refusals, in order, each with its message and no refresh.
TEST(Deep, Refusals) {
  struct Case {
    bool day;
    int depth, round;
    const char* message;
  };
  const std::vector<Case> cases = {
      {false, 1, 2, "Глубокое погружение невозможно ночью на поверхности"},
      {false, 1, 1, "Глубокое погружение невозможно ночью на поверхности"},
      {false, 2, 1, "Глубокое погружение невозможно при первом раунде столкновения"},
      {true, 3, 1, "Глубокое погружение невозможно при первом раунде столкновения"},
      {true, 3, 2, "Подлодка уже погрузилась"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestGame tg;
    auto& e = tg.s.enc;
    e.Stage = EncounterStage::Detected;
    e.Daytime = c.day;
    e.Depth = c.depth;
    e.CombatRound = c.round;
    CMD_Deep_Click(tg.g);
    EXPECT_EQ(tg.win.lines, (Lines{c.message}));
    EXPECT_EQ(tg.win.refreshes, 0);
    EXPECT_EQ(e.Depth, c.depth);
    EXPECT_EQ(tg.s.boat.HullDamage, 0);
  }
}

// The crush test reads the hull after the dive's own point.
TEST(Deep, CrushTest) {
  struct Case {
    std::vector<int> dice;
    int hull;
    Lines lines;
    bool crushed;
  };
  const std::vector<Case> cases = {
      {{3, 5},
       9,
       {"Глубокое погружение. Повреждение корпуса", "Подлодке нанесено доп. повреждение"},
       false},
      {{4, 5}, 8, {"Глубокое погружение. Повреждение корпуса"}, false},
      {{3, 4}, 8, {"Глубокое погружение. Повреждение корпуса"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.dice[0] + c.dice[1]);
    TestGame tg;
    tg.s.enc.Stage = EncounterStage::Detected;
    tg.s.enc.Depth = 2;
    tg.s.enc.CombatRound = 2;
    tg.s.boat.HullDamage = 7;
    for (int d : c.dice) tg.rng.Die(d);
    if (c.crushed) {
      EXPECT_THROW(CMD_Deep_Click(tg.g), CareerOver);
      ASSERT_EQ(tg.win.boxes.size(), 1u);
      EXPECT_EQ(tg.win.boxes[0].second, "Конец игры");
      EXPECT_EQ(tg.win.boxes[0].first.rfind("Подлодку разорвало на глубине\r\n", 0), 0u);
    } else {
      CMD_Deep_Click(tg.g);
      EXPECT_TRUE(tg.win.boxes.empty());
    }
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(tg.s.boat.HullDamage, c.hull);
    EXPECT_EQ(tg.s.enc.Depth, c.crushed ? 2 : 3);
  }
}

// After a luck rescue the dive goes on against the refitted hull and ends deep.
TEST(Deep, LuckRescueThenDepthThree) {
  TestGame tg;
  auto& s = tg.s;
  s.enc.Stage = EncounterStage::Detected;
  s.enc.Depth = 2;
  s.enc.CombatRound = 2;
  s.boat.HullDamage = 7;
  s.campaign.PortMonths = 3;
  tg.rng.Dice({1, 1});  // crushed on 2; the rescue's refit takes 4 months
  ScriptLuckRescue(tg);
  CMD_Deep_Click(tg.g);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.boat.HullDamage, 0);
  EXPECT_EQ(s.enc.Depth, 3);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(s.campaign.Year, 1940);
  EXPECT_EQ(s.campaign.Month, 1);
  EXPECT_EQ(tg.win.lines.front(), "Глубокое погружение. Повреждение корпуса");
  EXPECT_EQ(tg.win.lines[1], "Капитану повезло, его спасли от гибели!");
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// "Зенитка / Самолет" resolves the aircraft contact and ends cruising.
TEST(Zenit, AircraftContactEnds) {
  TestGame tg;
  tg.s.patrol.RoutePos = 1;
  tg.s.enc.Stage = EncounterStage::Aircraft;
  tg.s.enc.ContactType = "A";
  tg.rng.Dice({6, 6});
  CMD_Zenit_Click(tg.g);
  EXPECT_EQ(tg.win.lines,
            (Lines{"Вас обнаружил самолет", "Срочное погружение!", "Самолет улетел"}));
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(tg.s.enc.ContactType, "");
}

// After a luck rescue in the evasion's escort test the round still counts and
// the stage follows the detection: 4.
TEST(Evade, LuckRescueStillEndsDetected) {
  TestGame tg;
  auto& s = tg.s;
  Sighted(tg, "E", true);
  s.enc.Stage = EncounterStage::Attack;
  s.enc.CombatRound = 1;
  s.enc.Maneuver = 1;
  s.enc.EnemyLevel = 2;
  s.enc.Depth = 2;
  s.campaign.PortMonths = 3;
  // Detected at 12; attack 12 + 1 = 13 after the enemy strikes square 3.
  tg.rng.Dice({6, 6, 6, 6, 3});
  ScriptLuckRescue(tg);
  CMD_NoAttack_Click(tg.g);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Detected);
  EXPECT_EQ(s.enc.CombatRound, 2);
  EXPECT_EQ(s.enc.Depth, 2);
  EXPECT_EQ(tg.win.lines.back(), " 2 раунд боя");
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// After a luck rescue in the pursuit's first round the stage stays 0, submerged.
TEST(Chase, LuckRescueLeavesTheBoatCruising) {
  TestGame tg;
  auto& s = tg.s;
  AfterRound(tg, "E", true);
  s.enc.Range = 1;
  tg.win.rangeBar = 1;
  s.campaign.PortMonths = 3;
  // Kept, escorted, day; detected at 12, attack 13.
  tg.rng.Dice({1, 1, 1, 6, 6, 6, 6});
  ScriptLuckRescue(tg);
  CMD_Chase_Click(tg.g);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(s.enc.Depth, 2);
  EXPECT_EQ(tg.rng.Left(), 0u);
}
