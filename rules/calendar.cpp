// The calendar and the one way a career ends.
#include "calendar.h"

#include "game.h"
#include "patrol_start.h"
#include "refit.h"
#include "text_forms.h"

// Month 12 rolls over to month 1 of the next year; PortMonths grows by one every month.
void NextMonth(Game& g) {
  auto& c = g.s.campaign;
  ++c.Month;
  if (c.Month > 12) {
    c.Month = 1;
    ++c.Year;
  }
  ++c.PortMonths;
}

namespace {

// Bands of 50000 tons pick the verdict: 120000 tons falls in the third band, and 200000 or more in
// the last.
const char* Verdict(double tonnage) {
  if (tonnage < 50000) return "Неудачный патруль";
  if (tonnage < 100000) return "Вы выполнили свой долг перед нацией, но не более";
  if (tonnage < 150000)
    return "Незначительная победа. Вы получили уважение вашего экипажа и коллег.. Посмертно";
  if (tonnage < 200000) return "Существенная победа. Вы были одним из лучших командиров";
  return "Решающая победа. Вы являетесь грозой морей и гордостью всего Кригсмарине!";
}

}  // namespace

void EndGame(Game& g, const std::string& mm) {
  auto& s = g.s;
  // A luck point buys a new patrol, crew slots 1 to 10 cleared of expertise and wounds, and a
  // refit, and control returns to the caller.
  if (s.captain.Luck > 0) {
    --s.captain.Luck;
    g.win->DebugTxt("Капитану повезло, его спасли от гибели!");
    s.patrol.RoutePos = 0;
    s.enc.Stage = EncounterStage::Cruising;
    NewPatrol(g);
    for (int i = 1; i <= 10; ++i) {
      s.crew.CrewExpert[i] = 0;
      s.crew.CrewWounds[i] = 0;
    }
    CMD_Fix_Click(g);
    g.win->ShowAll();
    return;
  }
  g.win->ShowAll();
  std::string text = mm + kCrLf +
                     "Общий тоннаж потопленных кораблей: " + SignedNum(s.captain.TotalTonnage) +
                     " тонн";
  text += kCrLf;
  text += Verdict(s.captain.TotalTonnage);
  g.win->MessageBox(text, "Конец игры");
  // The throw means the caller never resumes after a lost career.
  throw CareerOver{text};
}
