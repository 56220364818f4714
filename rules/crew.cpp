/*
 * Wounds the crew after a hit. Crew_Damage rolls 2d6 for who is struck and one die for how badly.
 * It then passes the wound to the first living holder of a named position, or to the least wounded
 * rating. Anyone at 5 or more is skipped.
 */
#include "crew.h"

#include "dice.h"
#include "game.h"
#include "text_forms.h"

void Crew_Damage(Game& g) {
  const int who = Roll2d6(g);
  const int die = Roll(g, 6);
  // A die of 1-3 gives 1, 4-5 gives 2, and 6 gives 5, enough to kill.
  const int hit = die <= 3 ? 1 : die <= 5 ? 2 : 5;
  switch (who) {
    case 2:
      CrewItemDamage(g, "КАПИТАН", hit);
      break;
    case 3:
      CrewItemDamage(g, "1 ОФИЦЕР", hit);
      break;
    case 4:
    case 11:
      CrewItemDamage(g, "ИНЖЕНЕР", hit);
      break;
    case 5:
      CrewItemDamage(g, "ДОКТОР", hit);
      break;
    case 10:
      CrewItemDamage(g, "2 ОФИЦЕР", hit);
      break;
    case 12:
      CrewItemDamage(g, "АГЕНТ", hit);
      break;
    default:  // 6 to 9
      CrewIEkipDamage(g, hit);
      break;
  }
}

void CrewItemDamage(Game& g, const std::string& cr, int hit) {
  auto& wounds = g.s.crew.CrewWounds;
  for (int i = 1; i <= 10; ++i) {
    if (g.t.CrewPosNames[i] != cr || wounds[i] >= 5) continue;
    wounds[i] += hit;
    if (hit > 4) {
      g.win->DebugTxt(cr + " погиб");
    } else {
      g.win->DebugTxt(cr + " получил " + Signed(hit) + " ранения");
    }
    return;
  }
}

void CrewIEkipDamage(Game& g, int hit) {
  auto& wounds = g.s.crew.CrewWounds;
  int chosen = 7;
  for (int i = 8; i <= 10; ++i) {
    // The test uses <=, so on a tie the later slot wins: equal wounds at 7..10 pick 10.
    if (wounds[i] <= wounds[chosen]) chosen = i;
  }
  // The least wounded rating is dead only when all four are, so then nobody is hurt.
  if (wounds[chosen] >= 5) return;
  wounds[chosen] += hit;
  g.win->DebugTxt("Экипаж получил " + Signed(hit) + " ранения");
}
