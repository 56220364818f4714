/*
 * A1 plays out an aircraft finding the boat, which is marked detected and surfaced. On 2d6 plus
 * AircraftAttackMod of 6 or more it crash-dives. Otherwise it takes one or two attack passes, each
 * an enemy attack met by the flak when the flak works and the boat is surfaced. Crew damage
 * follows, and the contact is cleared.
 */
#include "aircraft.h"

#include "crew.h"
#include "dice.h"
#include "enemy_attack.h"
#include "game.h"
#include "modifiers.h"
#include "targets.h"

namespace {

// The flak's answer to one pass; it may change the passes still to come.
void Flak(Game& g, int& passes) {
  int f = Roll2d6(g);
  f += 1;
  if (g.s.crew.CrewLevel > 3) f -= 1;
  if (f < 4) {
    g.win->DebugTxt("Самолет сбит!");
    passes = 1;
  } else if (f <= 5) {
    g.win->DebugTxt("В самолет попали!");
    passes = 2;
  } else if (f > 6) {
    g.win->DebugTxt("Ваш стрелок не попал из зенитки по самолету");
    const int e = Roll2d6(g);
    if (e <= 3) {
      EscortTest(g);
    } else if (e <= 5) {
      A1(g);
    }
  }
}

}  // namespace

void A1(Game& g) {
  auto& e = g.s.enc;
  g.win->DebugTxt("Вас обнаружил самолет");
  e.Detected = true;
  e.Depth = 1;
  e.ContactType = ContactLetter::Aircraft;

  int r = Roll2d6(g);
  r += AircraftAttackMod(g);
  if (r < 6) {
    int passes = r <= 1 ? 2 : 1;
    do {
      g.win->DebugTxt("Атака самолета");
      E3(g, 0);
      if (g.s.boat.FlakOk && e.Depth == 1) {
        Flak(g, passes);
      } else {
        g.win->DebugTxt("Наша зенитка повреждена или подлодка на глубине");
      }
      // Each pass leaves the boat at depth 2, so a second pass gets no flak; a flak result that
      // sets passes to 1 ends the loop after this decrement.
      e.Depth = 2;
      --passes;
    } while (passes > 0);
    Crew_Damage(g);
    if (e.EnemyLevel == 4) Crew_Damage(g);
  } else {
    g.win->DebugTxt("Срочное погружение!");
    e.Depth = 2;
  }

  g.win->DebugTxt("Самолет улетел");
  e.ContactType = ContactLetter::NoContact;
  e.Stage = EncounterStage::Cruising;
  ClearTargets(g, false);
  e.Detected = false;
  g.win->ShowAll();
}
