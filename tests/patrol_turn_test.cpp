// The patrol turn: "Плыть >", "< Плыть" and "Отмена патруля".
#include "patrol_turn.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "luck_rescue.h"
#include "test_game.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kDashes = std::string(25, '-') + "\r\n";

// Puts the boat of patrol p at route position pos before a move.
void PlaceBoat(TestGame& tg, int p, float pos) {
  tg.s.patrol.PatrolIdx = p;
  tg.s.patrol.RoutePos = pos;
}

}  // namespace

// The move's order: loss test, journal, step, month, pumping, slots emptied,
// then the header replaces every line written so far.
TEST(Move, HeaderReplacesTheBoxAfterTheEarlySteps) {
  TestGame tg;
  auto& s = tg.s;
  s.boat.Flooding = 3;
  s.enc.EnemyLevel = 2;
  s.journal.LogPending = "запись";
  const std::string logBefore = s.journal.LogText;
  s.targets[2].ShipHits = 3;
  s.targets[2].ShipName = "Glen Orchy";
  tg.rng.Face(12, 5).Die(4);  // quiet box, night
  CMD_Move_Click(tg.g);

  EXPECT_EQ(tg.win.text, "Дата: 1939/10 Бискайский залив\r\n" + kDashes + ">Все спокойно\r\n");
  EXPECT_EQ(tg.win.lines, (Lines{"Откачка воды из отсеков завершена", "Все спокойно"}));
  EXPECT_EQ(s.journal.LogText, logBefore + "запись\r\n");
  EXPECT_EQ(s.journal.LogPending, "");
  EXPECT_EQ(s.patrol.RoutePos, 1.0f);
  EXPECT_EQ(s.campaign.Month, 10);
  EXPECT_EQ(s.campaign.PortMonths, 1);
  EXPECT_EQ(s.boat.Flooding, 0);
  EXPECT_EQ(s.enc.EnemyLevel, 0);
  EXPECT_EQ(s.targets[2].ShipHits, 0);
  EXPECT_EQ(s.targets[2].ShipName, "");
  EXPECT_EQ(s.enc.ContactType, " ");
  EXPECT_FALSE(s.enc.Daytime);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{1}));
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// The header writes the month plainly and the year in signed form.
TEST(Move, HeaderAtTheTurnOfTheYear) {
  TestGame tg;
  tg.s.campaign.Year = 1941;
  tg.s.campaign.Month = 12;
  PlaceBoat(tg, 2, 2);
  tg.rng.Face(12, 2).Die(1);  // "Британские острова", table 4: a warship group
  CMD_Move_Click(tg.g);
  EXPECT_EQ(tg.win.text,
            "Дата: 1942/1 Британские острова\r\n" + kDashes + ">Замечен вражеский флот\r\n");
}

// Past the last box the voyage ends: port header, the next patrol at once,
// the boat not reset and no box roll.
TEST(Move, VoyageEndsPastTheLastBox) {
  TestGame tg;
  auto& s = tg.s;
  PlaceBoat(tg, 1, 7);
  s.patrol.RandomEventDone = true;
  s.patrol.PatrolCancelled = true;
  s.patrol.SpareParts = 1;
  s.boat.HullDamage = 3;
  s.boat.RadioOk = false;
  s.arms.SteamTorpedoes = 2;
  s.crew.CrewWounds[kDoctor] = 3;
  s.crew.CrewWounds[kCaptain] = 2;
  tg.rng.Dice({2, 3});  // the new assignment: 5 in period 1 gives patrol 3
  CMD_Move_Click(tg.g);

  EXPECT_EQ(tg.win.text, "Дата: 1939/10 ПОРТ\r\n" + kDashes +
                             ">Конец похода\r\n>Вам назначен патруль:Британские острова (M)\r\n");
  EXPECT_EQ(s.patrol.PatrolIdx, 3);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_FALSE(s.patrol.RandomEventDone);
  EXPECT_TRUE(s.patrol.PatrolCancelled);
  EXPECT_EQ(s.patrol.SpareParts, 1);
  EXPECT_EQ(s.boat.HullDamage, 3);
  EXPECT_FALSE(s.boat.RadioOk);
  EXPECT_EQ(s.arms.SteamTorpedoes, 2);
  // The doctor rule runs only at sea.
  EXPECT_EQ(s.crew.CrewWounds[kCaptain], 2);
  EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{0}));
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// With a diesel out the boat leaves port only half a box: still port, so the
// voyage ends at once.
TEST(Move, DieselOutCannotLeavePort) {
  TestGame tg;
  tg.s.boat.EngineOk[4] = false;
  tg.rng.Dice({6, 6});
  CMD_Move_Click(tg.g);
  EXPECT_EQ(tg.win.lines, (Lines{"Конец похода", "Вам назначен патруль:Атлантика"}));
  EXPECT_EQ(tg.s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(tg.s.campaign.Month, 10);
}

// With a diesel out every box takes two moves, each with its own box roll.
TEST(Move, HalfStepsRollTheSameBoxTwice) {
  TestGame tg;
  PlaceBoat(tg, 1, 1.5f);
  tg.s.boat.EngineOk[3] = false;
  tg.rng.Face(12, 5).Die(1).Face(12, 6).Die(1);
  CMD_Move_Click(tg.g);
  EXPECT_EQ(tg.s.patrol.RoutePos, 2.0f);
  CMD_Move_Click(tg.g);
  EXPECT_EQ(tg.s.patrol.RoutePos, 2.5f);
  EXPECT_EQ(tg.win.text, "Дата: 1939/11 Переход\r\n" + kDashes + ">Все спокойно\r\n");
  EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{2, 2}));
}

// A doctor above wound 1 lets every heavily wounded man die, himself too, and
// the window shows the dead before the box is rolled; a lightly wounded doctor
// still saves them.
TEST(Move, DoctorRule) {
  struct Case {
    int doctor;
    std::array<int, 11> after;
    bool shownBeforeRoll;
  };
  const Case cases[] = {
      {2, {0, 5, 0, 0, 0, 0, 5, 1, 5, 0, 0}, true},
      {1, {0, 3, 0, 0, 0, 0, 1, 1, 4, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("doctor's wound " + std::to_string(c.doctor));
    TestGame tg;
    auto& w = tg.s.crew.CrewWounds;
    w[kDoctor] = c.doctor;
    w[kCaptain] = 3;
    w[7] = 1;
    w[8] = 4;
    std::optional<std::array<int, 11>> shown;  // by the first refresh before the roll
    tg.win.onRefresh = [&] {
      if (tg.rng.Drawn() == 0 && !shown) shown = w;
    };
    tg.rng.Face(12, 5).Die(1);
    CMD_Move_Click(tg.g);
    EXPECT_EQ(w, c.after);
    EXPECT_EQ(tg.win.lines, (Lines{"Все спокойно"}));
    EXPECT_EQ(shown.has_value(), c.shownBeforeRoll);
    if (shown) {
      EXPECT_EQ(*shown, c.after);
    }
  }
}

// Every contact letter: its stage, its line and the encounter fields reset.
TEST(Move, EncounterLetters) {
  using enum EncounterStage;
  struct Case {
    int patrol;
    float pos;  // before the move
    int roll;
    const char* letter;
    EncounterStage stage;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {1, 0, 2, "A", Aircraft, {"Замечен самолет"}},
      {1, 2, 3, "S", Contact, {"Замечен вражеский корабль"}},
      {4, 4, 9, "T", Contact, {"Замечен вражеский танкер"}},
      {2, 2, 6, "E", Contact, {"Замечен вражеский корабль с эскортом"}},
      {1, 2, 6, "C", Contact, {"Замечен вражеский конвой"}},
      {4, 5, 8, "2", Contact, {"Замечен вражеский конвой"}},
      {4, 5, 5, "R", Contact, {"Замечен вражеский конвой с эскортом"}},
      {1, 2, 2, "O", Contact, {"Замечен вражеский флот"}},
      {1, 1, 5, " ", Cruising, {"Все спокойно"}},
      {3, 2, 5, " ", Cruising, {"Все спокойно", "Агент высажен"}},       // mission box
      {4, 4, 5, "R", Contact, {"Замечен вражеский конвой с эскортом"}},  // a mission box with a
                                                                         // contact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("letter '") + c.letter + "' patrol " + std::to_string(c.patrol));
    TestGame tg;
    auto& e = tg.s.enc;
    PlaceBoat(tg, c.patrol, c.pos);
    e.Escort = e.Detected = true;
    e.Depth = 2;
    tg.rng.Face(12, c.roll).Die(3);  // day
    if (c.stage == Aircraft) tg.rng.Die(6);
    CMD_Move_Click(tg.g);
    EXPECT_EQ(e.ContactType, c.letter);
    EXPECT_EQ(e.Stage, c.stage);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_TRUE(e.Daytime);
    EXPECT_FALSE(e.Escort);
    EXPECT_FALSE(e.Detected);
    EXPECT_EQ(e.Depth, 1);
    EXPECT_EQ(e.EnemyLevel, c.stage == Aircraft ? 3 : 0);
    EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{static_cast<int>(c.pos) + 1}));
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// A roll of 12 after the voyage's random event reads the table's 12th letter.
TEST(Move, TwelveAfterTheRandomEventIsAnEncounter) {
  TestGame tg;
  PlaceBoat(tg, 1, 2);  // box 3, table 3: "C" at 12
  tg.s.patrol.RandomEventDone = true;
  tg.rng.Face(12, 12).Die(5);
  CMD_Move_Click(tg.g);
  EXPECT_EQ(tg.s.enc.ContactType, "C");
  EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Contact);
}

// Each row of the random-event table: its lines and its effect. No day roll,
// no encounter and no new background follow.
TEST(Move, RandomEvents) {
  struct Case {
    const char* name;
    std::vector<int> dice;  // the 2d6 of the event, then the dice the event consumes
    std::function<void(GameState&)> setup;
    Lines lines;
    std::function<void(const GameState&)> check;
  };
  auto none = [](GameState&) {};
  const std::vector<Case> cases = {
      {"man overboard, captain",
       {1, 1, 1},
       none,
       {"Человек за бортом!", "КАПИТАН погиб"},
       [](const GameState& s) { EXPECT_EQ(s.crew.CrewWounds[kCaptain], 5); }},
      {"man overboard, engineer",
       {6, 6, 2},
       none,
       {"Человек за бортом!", "ИНЖЕНЕР погиб"},
       [](const GameState& s) { EXPECT_EQ(s.crew.CrewWounds[kEngineer], 5); }},
      {"man overboard, first officer",
       {6, 6, 4},
       none,
       {"Человек за бортом!", "1 ОФИЦЕР погиб"},
       [](const GameState& s) { EXPECT_EQ(s.crew.CrewWounds[kFirstOfficer], 5); }},
      {"man overboard, second officer already dead",
       {6, 6, 5},
       [](GameState& s) { s.crew.CrewWounds[kSecondOfficer] = 5; },
       {"Человек за бортом!"},
       [](const GameState& s) { EXPECT_EQ(s.crew.CrewWounds[kSecondOfficer], 5); }},
      {"air attack out of the sun",
       {1, 2, 1, 1},  // E3: attack roll 2, no hits
       none,
       {"Внезапная атака самолета со стороны солнца!", "Враг не нанес повреждений"},
       [](const GameState& s) { EXPECT_EQ(s.boat.HullDamage, 0); }},
      {"gyrocompass repaired",
       {1, 3, 2},
       none,
       {"Ваш гирокомпас сломался, но инженер его починил!"},
       [](const GameState& s) { EXPECT_FALSE(s.patrol.PatrolCancelled); }},
      {"gyrocompass broken",
       {2, 2, 3},
       none,
       {"Ваш гирокомпас сломался. Патруль прерван"},
       [](const GameState& s) { EXPECT_TRUE(s.patrol.PatrolCancelled); }},
      {"gyrocompass, a dead engineer counts against the die",
       {3, 1, 6},
       [](GameState& s) { s.crew.CrewWounds[kEngineer] = 5; },
       {"Ваш гирокомпас сломался, но инженер его починил!"},
       [](const GameState& s) { EXPECT_FALSE(s.patrol.PatrolCancelled); }},
      {"good torpedoes",
       {2, 3},
       none,
       {"Отличные торпеды загрузили на вашу лодку!"},
       [](const GameState& s) { EXPECT_TRUE(s.patrol.GoodTorpedoes); }},
      {"spare parts are set to 2, not added",
       {3, 3},
       [](GameState& s) { s.patrol.SpareParts = 1; },
       {"Вы получили 2 запчасти для ремонта. Скорее чините подлодку! "},
       [](const GameState& s) { EXPECT_EQ(s.patrol.SpareParts, 2); }},
      {"luck",
       {3, 4},
       [](GameState& s) { s.captain.Luck = 1; },
       {"Ваш капитан - удачливый сукин сын!"},
       [](const GameState& s) { EXPECT_EQ(s.captain.Luck, 2); }},
      {"air reconnaissance on a transit",
       {4, 4},
       [](GameState& s) {
         s.enc.Escort = true;
         s.enc.Depth = 2;
       },
       {"Разведка Люфтваффе доложила о вражеском корабле"},
       [](const GameState& s) {
         EXPECT_EQ(s.enc.ContactType, "S");
         EXPECT_EQ(s.enc.Stage, EncounterStage::Contact);
         EXPECT_TRUE(s.enc.Escort);
         EXPECT_EQ(s.enc.Depth, 2);
       }},
      {"weather duty",
       {4, 5},
       none,
       {"Вашей подлодке назначено собирать метеоданные в патруле"},
       [](const GameState& s) { EXPECT_TRUE(s.patrol.WeatherMission); }},
      {"loose torpedo",
       {5, 5},
       [](GameState& s) { s.crew.CrewWounds[7] = 5; },
       {"Назакрепленная торпеда ранила члена экипажа!", "ЭКИПАЖ получил  2 ранения"},
       [](const GameState& s) { EXPECT_EQ(s.crew.CrewWounds[8], 2); }},
      {"storm",
       {5, 6},
       none,
       {"Сильный шторм! Военные действия не ведутся"},
       [](const GameState&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame tg;
    auto& s = tg.s;
    PlaceBoat(tg, 1, 1);  // into box 2, a transit on table 1
    s.enc.ContactType = "";
    s.enc.Daytime = true;
    c.setup(s);
    tg.rng.Face(12, 12);
    for (int d : c.dice) tg.rng.Die(d);
    CMD_Move_Click(tg.g);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_TRUE(s.patrol.RandomEventDone);
    EXPECT_TRUE(s.enc.Daytime);
    EXPECT_EQ(tg.win.seaPictures, 0);
    if (std::string(c.name).rfind("air reconnaissance", 0) != 0) {
      EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
      EXPECT_EQ(s.enc.ContactType, "");
    }
    c.check(s);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// No reconnaissance report reaches the areas of tables 6 and 7.
TEST(Move, ReconnaissanceFailsOffNorthAmericaAndInTheMediterranean) {
  for (int patrol : {4, 8}) {
    SCOPED_TRACE(patrol);
    TestGame tg;
    PlaceBoat(tg, patrol, patrol == 4 ? 4 : 2);  // box 5 (table 7) or box 3 (table 6)
    tg.rng.Face(12, 12).Dice({4, 4});
    CMD_Move_Click(tg.g);
    EXPECT_TRUE(tg.win.lines.empty());
    EXPECT_EQ(tg.s.enc.Stage, EncounterStage::Cruising);
    EXPECT_EQ(tg.s.enc.ContactType, "");
    EXPECT_TRUE(tg.s.patrol.RandomEventDone);
  }
}

// A boat towed home by the loss test sails out again into box 1 in the same move.
TEST(Move, TowedHomeByTheLossTestStepsOutAgain) {
  TestGame tg;
  auto& s = tg.s;
  PlaceBoat(tg, 1, 1);
  s.enc.Stage = EncounterStage::Cruising;
  s.boat.Flooding = 8;
  tg.rng.Face(12, 5).Die(1);
  CMD_Move_Click(tg.g);
  EXPECT_EQ(s.patrol.RoutePos, 1.0f);
  EXPECT_EQ(s.boat.Flooding, 0);
  EXPECT_EQ(tg.win.lines, (Lines{"Вода во всех отсеках. Пробуем продуть балласт и всплыть!",
                                 "Подлодку отбуксировали в порт.",
                                 "Откачка воды из отсеков завершена", "Все спокойно"}));
  EXPECT_EQ(tg.win.text, "Дата: 1939/10 Бискайский залив\r\n" + kDashes + ">Все спокойно\r\n");
  EXPECT_EQ(tg.win.seaPictureBoxes, (std::vector<int>{0, 1}));
}

// "< Плыть": two back and one on with both diesels, one back and half on without.
TEST(MoveBack, NetStepTowardsPort) {
  struct Case {
    float pos;
    bool dieselOut;
    float after;
    Lines lines;
  };
  const Case cases[] = {
      {1, false, 1, {"Все спокойно"}},  // two back stop at port
      {4, false, 3, {"Все спокойно"}},
      {1, true, 0, {"Конец похода", "Вам назначен патруль:Атлантика"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.pos << (c.dieselOut ? ", a diesel out" : ""));
    TestGame tg;
    PlaceBoat(tg, 1, c.pos);
    tg.s.boat.EngineOk[3] = !c.dieselOut;
    // At sea a quiet box by night; back in port the next patrol's 2d6.
    if (c.after > 0) {
      tg.rng.Face(12, 5).Die(1);
    } else {
      tg.rng.Dice({6, 6});
    }
    CMD_MoveBack1_Click(tg.g);
    EXPECT_EQ(tg.s.patrol.RoutePos, c.after);
    EXPECT_EQ(tg.win.lines, c.lines);
    EXPECT_EQ(tg.rng.Left(), 0u);
  }
}

// "Отмена патруля" works once, and only away from port.
TEST(Cancel, OnlyAtSeaAndOnlyOnce) {
  TestGame tg;
  CMD_Cancel_Click(tg.g);
  EXPECT_FALSE(tg.s.patrol.PatrolCancelled);
  EXPECT_EQ(tg.win.refreshes, 0);

  tg.s.patrol.RoutePos = 0.5f;
  CMD_Cancel_Click(tg.g);
  EXPECT_TRUE(tg.s.patrol.PatrolCancelled);
  EXPECT_EQ(tg.win.lines, (Lines{"Отмена патруля"}));
  const int refreshes = tg.win.refreshes;
  EXPECT_GT(refreshes, 0);

  CMD_Cancel_Click(tg.g);
  EXPECT_EQ(tg.win.lines.size(), 1u);
  EXPECT_EQ(tg.win.refreshes, refreshes);
}

// A luck rescue in the loss test refits the boat; the move then sails the new
// patrol out of port into box 1 and resolves it.
TEST(Move, LuckRescueInTheLossTestThenSailsOn) {
  TestGame tg;
  auto& s = tg.s;
  PlaceBoat(tg, 1, 3);
  s.boat.HullDamage = 8;
  s.campaign.PortMonths = 3;
  ScriptLuckRescue(tg);       // a 4-month refit
  tg.rng.Face(12, 5).Die(1);  // then box 1, quiet
  CMD_Move_Click(tg.g);
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(s.boat.HullDamage, 0);
  EXPECT_EQ(s.patrol.RoutePos, 1.0f);
  EXPECT_EQ(s.campaign.Year, 1940);
  EXPECT_EQ(s.campaign.Month, 2);
  EXPECT_EQ(s.campaign.PortMonths, 1);
  EXPECT_EQ(tg.win.text, "Дата: 1940/2 Бискайский залив\r\n" + kDashes + ">Все спокойно\r\n");
  EXPECT_EQ(tg.win.lines.front(), "Капитану повезло, его спасли от гибели!");
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// A rescue inside the air attack out of the sun: the event still counts, now
// for the newly assigned patrol.
TEST(Move, LuckRescueInTheAirAttackSpendsTheNewPatrolsEvent) {
  TestGame tg;
  auto& s = tg.s;
  PlaceBoat(tg, 1, 1);
  s.boat.HydrophoneOk = false;  // +1: an attack roll of 13 sinks the boat
  s.campaign.PortMonths = 3;
  tg.rng.Face(12, 12).Dice({1, 2, 6, 6});  // the air attack; 12 + 1 sinks the boat
  ScriptLuckRescue(tg, {2, 3}, {2, 3});
  CMD_Move_Click(tg.g);
  EXPECT_EQ(s.patrol.PatrolIdx, 3);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_TRUE(s.patrol.RandomEventDone);
  EXPECT_EQ(s.enc.Stage, EncounterStage::Cruising);
  EXPECT_EQ(tg.win.lines.back(), "Враг не нанес повреждений");
  EXPECT_EQ(tg.rng.Left(), 0u);
}
