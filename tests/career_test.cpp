// A short career played end to end through the handlers alone, on scripted
// dice: start-up, a voyage with a convoy fight (identify, attack, evade,
// pursue, break off), the way home, a refit, a second voyage whose loss a luck
// point survives, and the final message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat.h"
#include "contact.h"
#include "patrol_turn.h"
#include "refit.h"
#include "salvo.h"
#include "selection.h"
#include "startup.h"
#include "temp_folder.h"
#include "test_game.h"
#include "text_forms.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kDashes = std::string(25, '-') + "\r\n";

// Eleven rows, so a draw is Roll(11) and every row can come up.
const char* const kShipList =
    "t1;2100;Swallow\r\nt1;3200;Bristol Trader\r\nt1;1800;Kittiwake\r\n"
    "t2;7500;Star of Leith\r\nt2;12000;Queen Anne\r\nt2;9999;Glen Orchy\r\n"
    "t3;8000;Oil Pioneer\r\nt3;15000;San Demetrio\r\nt3;10000;Esso Lima\r\n"
    "t5;1350;HMS Wren*\r\nt5;9100;HMS Sussex*\r\n";

// Runs one handler and returns the lines it wrote; every scripted draw must be used.
Lines Click(TestGame& tg, void (*handler)(Game&)) {
  tg.win.ClearLines();
  handler(tg.g);
  EXPECT_EQ(tg.rng.Left(), 0u) << "draws left unused";
  return tg.win.lines;
}

}  // namespace

TEST(Career, ShortScriptedCareer) {
  TestGame tg;
  auto& s = tg.s;
  auto& e = s.enc;
  auto& rng = tg.rng;
  s = GameState{};
  const TempFolder folder("career_test");
  folder.Write("t1-t5.csv", kShipList);
  tg.g.ProgramFolder = folder.str();

  // Start-up: the first patrol on 2d6 = 12 in period 1.
  rng.Dice({6, 6});
  EXPECT_EQ(Click(tg, Form_Load), (Lines{"Вам назначен патруль:Атлантика"}));
  EXPECT_EQ(s.ShipTable.Count, 11);
  EXPECT_EQ(s.patrol.PatrolIdx, 1);
  EXPECT_EQ(e.Stage, EncounterStage::Cruising);

  // Sail: a quiet Bay of Biscay, then the voyage's random event (luck).
  rng.Face(12, 5).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Все спокойно"}));
  EXPECT_EQ(tg.win.text, "Дата: 1939/10 Бискайский залив\r\n" + kDashes + ">Все спокойно\r\n");
  rng.Face(12, 12).Dice({3, 4});
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Ваш капитан - удачливый сукин сын!"}));
  EXPECT_EQ(s.captain.Luck, 1);
  EXPECT_TRUE(s.patrol.RandomEventDone);

  // Meet a convoy in the Atlantic, by day.
  rng.Face(12, 6).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Замечен вражеский конвой"}));
  EXPECT_EQ(tg.win.text.rfind("Дата: 1939/12 Атлантика\r\n-", 0), 0u);
  EXPECT_EQ(e.Stage, EncounterStage::Contact);

  // Identify: four ships, each a kind die and a row of the list.
  rng.Die(1).Face(11, 1).Die(4).Face(11, 4).Die(6).Face(11, 8).Die(2).Face(11, 2);
  EXPECT_EQ(Click(tg, CMD_Radar_Click),
            (Lines{"Малое грузовое судно Swallow", "Большое грузовое судно Star of Leith",
                   "Танкер San Demetrio", "Малое грузовое судно Bristol Trader"}));
  EXPECT_EQ(e.Stage, EncounterStage::Sighted);
  EXPECT_TRUE(e.Escort);

  // Attack: round 1 at medium range under escort submerges without a test.
  EXPECT_EQ(Click(tg, CMD_Attack_Click), (Lines{" 1 раунд боя"}));
  EXPECT_EQ(e.Stage, EncounterStage::Attack);
  EXPECT_EQ(e.Depth, 2);
  EXPECT_EQ(s.journal.LogPending, " 1939 / 12 |            Атлантика | Потоплено: ");

  // Load steam into tube 1 (at slot 1) and electric into tube 2 (at slot 3), and fire.
  TubeClick(tg.g, 1);
  TubeClick(tg.g, 2);
  TubeClick(tg.g, 2);
  ASSERT_TRUE(AimTubeClick(tg.g, 1));
  ASSERT_TRUE(AimTubeClick(tg.g, 7));
  rng.Dice({2, 3, 4, 2, 1, 2, 5, 5});
  EXPECT_EQ(Click(tg, CMD_TorpedoAttack_Click),
            (Lines{"Цель  1 поражена", "Попадание по цели  3"}));
  EXPECT_EQ(s.captain.TotalTonnage, 2100);
  EXPECT_EQ(s.journal.LogPending,
            " 1939 / 12 |            Атлантика | Потоплено: Swallow (2100 тонн)\t ");

  // Evade on square 3: detected, the enemy strikes square 4; two depth charges.
  e.Maneuver = 3;
  rng.Dice({3, 5, 4, 3, 3, 4}).Letter(15).Letter(2).Die(3);
  EXPECT_EQ(
      Click(tg, CMD_NoAttack_Click),
      (Lines{"Эскорт сопровождения вас обнаружил!", "Маневрирование неудачное -  1 повреждений",
             "Эскорт сбросил  2 глубинных бомбы!", "Корпус поврежден", "Затопление поврежден",
             " 2 раунд боя"}));
  EXPECT_EQ(e.Stage, EncounterStage::Detected);
  EXPECT_EQ(e.EnemyLevel, 2);
  EXPECT_EQ(s.boat.HullDamage, 1);
  EXPECT_EQ(s.boat.Flooding, 1);

  // Evade again, now unseen.
  rng.Dice({2, 2});
  EXPECT_EQ(Click(tg, CMD_NoAttack_Click), (Lines{"Эскорт вас не засек", " 3 раунд боя"}));
  EXPECT_EQ(e.Stage, EncounterStage::AfterRound);

  // Pursue the convoy: four new ships, the box emptied, pumped, night, round 1.
  rng.Die(2).Die(3).Face(11, 3).Die(5).Face(11, 5).Die(6).Face(11, 7).Die(4).Face(11, 6).Die(5);
  Click(tg, CMD_Chase_Click);
  EXPECT_EQ(tg.win.text,
            ">Малое грузовое судно Kittiwake\r\n>Большое грузовое судно Queen Anne\r\n"
            ">Танкер Oil Pioneer\r\n>Большое грузовое судно Glen Orchy\r\n"
            ">Преследование конвоя\r\n>Откачка воды из отсеков завершена\r\n> 1 раунд боя\r\n");
  EXPECT_EQ(e.Stage, EncounterStage::Sighted);
  EXPECT_EQ(e.CombatRound, 1);
  EXPECT_FALSE(e.Daytime);
  EXPECT_EQ(s.boat.Flooding, 0);

  // Attack again: round 2 brings nothing; the journal line is not started twice.
  rng.Dice({6, 5});
  EXPECT_EQ(Click(tg, CMD_Attack_Click), (Lines{" 2 раунд боя"}));
  EXPECT_EQ(e.Stage, EncounterStage::Attack);
  EXPECT_EQ(s.journal.LogPending,
            " 1939 / 12 |            Атлантика | Потоплено: Swallow (2100 тонн)\t ");

  // The attack cleared the square: the evasion is refused until one is chosen.
  const int refreshes = tg.win.refreshes;
  EXPECT_EQ(Click(tg, CMD_NoAttack_Click), (Lines{"Сначала выберите маневр для уклонения!"}));
  EXPECT_EQ(tg.win.refreshes, refreshes);
  e.Maneuver = 6;
  rng.Dice({1, 2});
  EXPECT_EQ(Click(tg, CMD_NoAttack_Click), (Lines{"Эскорт вас не засек", " 3 раунд боя"}));
  EXPECT_EQ(e.Stage, EncounterStage::AfterRound);

  // Break off.
  EXPECT_EQ(Click(tg, CMD_NoAttack_Click), Lines{});
  EXPECT_EQ(e.Stage, EncounterStage::Cruising);

  // Return: the attack's line goes into the journal at the next move.
  rng.Face(12, 4).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Все спокойно"}));
  EXPECT_EQ(s.journal.LogPending, "");
  const std::string firstLine =
      " 1939 / 12 |            Атлантика | Потоплено: Swallow (2100 тонн)\t \r\n";
  EXPECT_TRUE(EndsWith(s.journal.LogText, firstLine));
  EXPECT_EQ(s.targets[1].ShipName, "");
  rng.Face(12, 10).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Все спокойно"}));

  // An aircraft on the transit; it misses its chance and the boat dives.
  rng.Face(12, 2).Die(1).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Замечен самолет"}));
  EXPECT_EQ(e.Stage, EncounterStage::Aircraft);
  rng.Dice({4, 3});
  EXPECT_EQ(Click(tg, CMD_Zenit_Click),
            (Lines{"Вас обнаружил самолет", "Срочное погружение!", "Самолет улетел"}));
  EXPECT_EQ(e.Stage, EncounterStage::Cruising);

  rng.Face(12, 9).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Все спокойно"}));
  rng.Dice({3, 3});
  EXPECT_EQ(Click(tg, CMD_Move_Click),
            (Lines{"Конец похода", "Вам назначен патруль:Британские острова"}));
  EXPECT_EQ(tg.win.text.rfind("Дата: 1940/5 ПОРТ\r\n-", 0), 0u);
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.boat.HullDamage, 1);
  EXPECT_EQ(s.campaign.PortMonths, 8);

  // Refit: two months for the hull, then the next patrol.
  rng.Dice({2, 3});
  EXPECT_EQ(Click(tg, CMD_Fix_Click),
            (Lines{"Требует ремонта  0 модулей", "Ремонт подлодки займет 2 мес.",
                   "Вам назначен патруль:Британские острова", "Ремонт окончен в  1940 / 7"}));
  EXPECT_EQ(s.boat.HullDamage, 0);
  EXPECT_EQ(s.campaign.PortMonths, 0);
  EXPECT_EQ(s.arms.SteamTorpedoes, 5);

  // Second voyage: an escorted ship off the British Isles.
  rng.Face(12, 5).Die(1);
  Click(tg, CMD_Move_Click);
  rng.Face(12, 5).Die(1);
  Click(tg, CMD_Move_Click);
  rng.Face(12, 6).Die(1);
  EXPECT_EQ(Click(tg, CMD_Move_Click), (Lines{"Замечен вражеский корабль с эскортом"}));
  rng.Die(6).Face(11, 9);
  EXPECT_EQ(Click(tg, CMD_Radar_Click), (Lines{"Танкер Esso Lima"}));

  // At short range the escort finds the boat at once and sinks it; the luck
  // point buys a rescue and a refit, and the attack ends cruising.
  e.Range = 1;
  rng.Dice({6, 6, 6, 6, 6, 6, 6, 6});
  EXPECT_EQ(Click(tg, CMD_Attack_Click),
            (Lines{" 1 раунд боя", "Эскорт сопровождения вас обнаружил!",
                   "Капитану повезло, его спасли от гибели!", "Вам назначен патруль:Атлантика",
                   "Требует ремонта  0 модулей", "Ремонт подлодки займет 1 мес.",
                   "Вам назначен патруль:Атлантика", "Ремонт окончен в  1940 / 11",
                   "Враг не нанес повреждений"}));
  EXPECT_EQ(s.captain.Luck, 0);
  EXPECT_EQ(e.Stage, EncounterStage::Cruising);
  EXPECT_EQ(e.ContactType, "");
  EXPECT_EQ(s.patrol.RoutePos, 0.0f);
  EXPECT_EQ(s.journal.LogPending, " 1940 / 10 |   Британские острова | Потоплено: ");

  // The end: an air attack out of the sun, five depth charges, the hull breaks.
  rng.Face(12, 12).Dice({1, 2, 6, 6}).Letter(35).Letter(35).Letter(35).Letter(35);
  tg.win.ClearLines();
  EXPECT_THROW(CMD_Move_Click(tg.g), CareerOver);
  EXPECT_EQ(tg.win.lines, (Lines{"Внезапная атака самолета со стороны солнца!",
                                 "Эскорт сбросил  5 глубинных бомбы!", "Корпус поврежден",
                                 "Корпус поврежден", "Корпус поврежден", "Корпус поврежден"}));
  EXPECT_EQ(rng.Left(), 0u);
  const std::string final =
      "Критические повреждения. Подлодка затонула.\r\n"
      "Общий тоннаж потопленных кораблей:  2100 тонн\r\nНеудачный патруль";
  ASSERT_EQ(tg.win.boxes.size(), 1u);
  EXPECT_EQ(tg.win.boxes[0].first, final);
  EXPECT_EQ(tg.win.boxes[0].second, "Конец игры");
  EXPECT_TRUE(EndsWith(s.journal.LogText,
                       firstLine + " 1940 / 10 |   Британские острова | Потоплено: \r\n"));
}
