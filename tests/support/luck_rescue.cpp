/*
 * Scripts a luck rescue's draws and gives the lines it writes, so a rules test can set one up and
 * compare its output.
 */
#include "luck_rescue.h"

#include "test_game.h"

void ScriptLuckRescue(TestGame& tg, std::array<int, 2> rescuePatrol,
                      std::array<int, 2> refitPatrol) {
  tg.s.captain.Luck = 1;
  // Four Roll(6) faces in order: the first two for the rescue's patrol, the last two for its
  // refit's patrol.
  tg.rng.Dice({rescuePatrol[0], rescuePatrol[1], refitPatrol[0], refitPatrol[1]});
}

std::vector<std::string> LuckRescueLines(const std::string& months, const std::string& end) {
  return {"Капитану повезло, его спасли от гибели!",
          "Вам назначен патруль:Атлантика",
          "Требует ремонта  0 модулей",
          "Ремонт подлодки займет" + months + " мес.",
          "Вам назначен патруль:Атлантика",
          "Ремонт окончен в " + end};
}
