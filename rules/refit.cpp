// The port refit: promotion and medals, the crew's advancement, the repair
// time, healing, the months in port, the end of the war and the next patrol.
#include "refit.h"

#include "calendar.h"
#include "dice.h"
#include "game.h"
#include "patrol_start.h"
#include "text_forms.h"

namespace {

// Needs a d6 below 5, and any medal lowers the roll by 1. For example, a 5 with a medal becomes 4
// and promotes. Rank stops at 5.
void Promotion(Game& g) {
  auto& c = g.s.captain;
  int r = Roll(g, 6);
  if (c.Medals > 0) r -= 1;
  if (c.Rank < 5 && r < 5) {
    ++c.Rank;
    g.win->DebugTxt("Капитан получил новое звание " + g.t.RankNames[c.Rank]);
  }
}

void TonnageMedals(Game& g) {
  struct Rung {
    double above;
    int medals;
  };
  // The rungs rise in order, so one call can climb several. With 180000 tons and no medals, the
  // captain gets medal 1 and then medal 2, with two messages. Medals are never lowered.
  static constexpr Rung kMedalThresholds[] = {{100000, 1}, {175000, 2}, {250000, 3}, {300000, 4}};
  auto& c = g.s.captain;
  for (const Rung& rung : kMedalThresholds) {
    if (c.TotalTonnage > rung.above && c.Medals < rung.medals) {
      c.Medals = rung.medals;
      g.win->DebugTxt("Капитан получил " + g.t.MedalNames[c.Medals]);
    }
  }
}

void AdvanceOfficersAndCrew(Game& g) {
  auto& crew = g.s.crew;
  // An expert first officer may leave on a 6, which clears his expert flag.
  if (Roll(g, 6) == 6 && crew.CrewExpert[kFirstOfficer] == 1) {
    crew.CrewExpert[kFirstOfficer] = 0;
    g.win->DebugTxt("Ваш 1 офицер стал капитаном и переведен на другую подлодку");
  }
  // An expert second officer steps up when the first officer's wound value is above 4. He takes
  // the expert first officer's place, and both wound values are cleared.
  if (crew.CrewExpert[kSecondOfficer] == 1 && crew.CrewWounds[kFirstOfficer] > 4) {
    crew.CrewWounds[kFirstOfficer] = 0;
    crew.CrewExpert[kFirstOfficer] = 1;
    crew.CrewWounds[kSecondOfficer] = 0;
    g.win->DebugTxt("Ваш 2 офицер стал 1 офицером экспертом");
  }
  // On a second d6, rolls 1 to 4 each make one officer an expert. Rolls 5 and 6 raise the crew
  // level, which stops at 4.
  switch (Roll(g, 6)) {
    case 1:
      crew.CrewExpert[kEngineer] = 1;
      break;
    case 2:
      crew.CrewExpert[kDoctor] = 1;
      break;
    case 3:
      crew.CrewExpert[kFirstOfficer] = 1;
      break;
    case 4:
      crew.CrewExpert[kSecondOfficer] = 1;
      break;
    default:
      if (crew.CrewLevel < 4) ++crew.CrewLevel;
      break;
  }
}

// Counts the systems and engines that are not ok. Only the four engines are also restored here,
// flags and all; the system flags are left as they were.
int DamagedModules(BoatCondition& b) {
  int count = 0;
  for (const ShipSystem& sys : kShipSystems) {
    if (!(b.*sys.ok)) ++count;
  }
  for (int e = 1; e <= 4; ++e) {
    if (!b.EngineOk[e]) ++count;
    b.EngineOk[e] = true;
    b.EngineNofixed[e] = false;
  }
  return count;
}

}  // namespace

void CMD_Fix_Click(Game& g) {
  auto& s = g.s;
  // The refit runs in port (box 0), or at sea when PortMonths is 0 or less.
  if (CurrentBox(s.patrol) != 0 && s.campaign.PortMonths > 0) return;

  // Promotion and tonnage medals come only after more than 12 months spent in port.
  if (s.campaign.PortMonths > 12) {
    Promotion(g);
    TonnageMedals(g);
  }
  if (s.patrol.WarshipSunk && s.captain.Medals < 4) {
    ++s.captain.Medals;
    g.win->DebugTxt("Капитан получил " + g.t.MedalNames[s.captain.Medals] +
                    " за потопление военного корабля");
  }
  ++s.campaign.RefitCount;
  // Crew advancement comes on every third refit: the 3rd, 6th and so on.
  if (s.campaign.RefitCount % 3 == 0) AdvanceOfficersAndCrew(g);

  // Hull damage adds damage / 3 + 1 months, or none when there is no damage. For example, damage 5
  // gives 5 / 3 + 1 = 2 months.
  const int hullMonths = s.boat.HullDamage <= 0 ? 0 : s.boat.HullDamage / 3 + 1;
  s.boat.HullDamage = 0;
  const int modules = DamagedModules(s.boat);
  g.win->DebugTxt("Требует ремонта " + Signed(modules) + " модулей");
  // Four modules with that hull damage give 4 / 3 + 1 + 2 = 4 months. Even an undamaged boat takes
  // 1 month.
  const int repairMonths = modules / 3 + 1 + hullMonths;
  g.win->DebugTxt("Ремонт подлодки займет" + Signed(repairMonths) + " мес.");

  for (int i = 1; i <= 10; ++i) {
    const int w = s.crew.CrewWounds[i];
    if (w >= 2 && w <= 4) {
      // A moderately wounded man loses his expert flag only when a d6 beats the repair months. A
      // longer refit therefore makes it likelier that he keeps it.
      if (Roll(g, 6) > repairMonths) s.crew.CrewExpert[i] = 0;
    } else if (w >= 5) {
      s.crew.CrewExpert[i] = 0;  // a new man takes the place
    }
    s.crew.CrewWounds[i] = 0;
  }

  // A repair of five months or more is replaced by a new boat and a single month.
  if (repairMonths < 5) {
    for (int m = 0; m < repairMonths; ++m) NextMonth(g);
  } else {
    g.win->DebugTxt("Вам выдана новая подлодка");
    NextMonth(g);
  }

  // A luck point buys a nested refit here and the outer one carries on.
  if (s.campaign.Year >= 1943 && s.campaign.Month > 5) EndGame(g, "Ваш патруль окончен.");

  // The next patrol is set up after all the months have passed, so the date shown is the one the
  // boat sails on.
  NewPatrol(g);
  g.win->DebugTxt("Ремонт окончен в " + Signed(s.campaign.Year) + " /" + Signed(s.campaign.Month));
  s.campaign.PortMonths = 0;
  g.win->ShowAll();
}
