/*
 * Resolves escort detection and enemy attacks on the boat. EscortTest rolls 2d6 plus a modifier
 * against 9, or 10 while still Sighted. When it succeeds, it submerges the boat, marks it detected
 * and attacks at once through E3; otherwise the round proceeds to Attack. E3 adds the evasion
 * guess to the attack table's hits and applies each hit through E4.
 */
#include "enemy_attack.h"

#include "calendar.h"
#include "crew.h"
#include "dice.h"
#include "game.h"
#include "hits.h"
#include "modifiers.h"
#include "text_forms.h"

namespace {

// Evasion squares pair up as 1-2, 3-4 and 5-6.
int Partner(int square) { return square % 2 == 1 ? square + 1 : square - 1; }

// Hits of the attack table; 13 or more sinks the boat and adds none.
int AttackTableHits(Game& g, int a) {
  if (a >= 13) {
    EndGame(g, "Лодка потоплена!!");
    return 0;
  }
  if (a == 12) return 5;
  if (a == 11) return 4;
  if (a >= 9) return 3;
  if (a >= 7) return 2;
  if (a >= 4) return 1;
  return 0;
}

}  // namespace

void EscortTest(Game& g) {
  auto& e = g.s.enc;
  e.Escort = true;
  int r = Roll2d6(g);
  int threshold = 9;
  if (e.Stage == EncounterStage::Sighted) {
    threshold = 10;
    r += EscortDetectApproachMod(g);
  } else {
    r += EscortDetectMod(g);
  }
  if (r >= threshold) {
    e.Depth = 2;
    e.Detected = true;
    g.win->DebugTxt("Эскорт сопровождения вас обнаружил!");
    e.Stage = EncounterStage::Detected;
    // A modified roll of 12 or more adds 1 to the attack, e.g. 10 + 2 = 12 gives c0 = 1.
    E3(g, r > 11 ? 1 : 0);
  } else {
    e.Detected = false;
    g.win->DebugTxt("Эскорт вас не засек");
    e.Stage = EncounterStage::Attack;
  }
  g.win->ShowAll();
}

void E3(Game& g, int c0) {
  const auto& e = g.s.enc;
  int a = Roll2d6(g);
  a += EnemyAttackMod(g) + c0;

  int h = 0;
  // Evasion counts only against escorts with a chosen square and a working hydrophone. Hitting the
  // square costs 3, its partner 1, and any other square takes 1 off.
  if (e.Maneuver != 0 && e.Escort && g.s.boat.HydrophoneOk) {
    const int m = Roll(g, 6);
    if (m == e.Maneuver) {
      h = 3;
    } else if (m == Partner(e.Maneuver)) {
      h = 1;
    } else {
      h = -1;
    }
    if (h > 0) {
      g.win->DebugTxt("Маневрирование неудачное - " + Signed(h) + " повреждений");
    } else {
      g.win->DebugTxt("Маневрирование удачное!");
    }
  }

  h += AttackTableHits(g, a);

  if (h > 0) {
    // Read after the table: a luck rescue may have run in between.
    if (e.Escort) {
      g.win->DebugTxt("Эскорт сбросил " + Signed(h) + " глубинных бомбы!");
    } else {
      g.win->DebugTxt("Cамолет выпустил очередь - " + Signed(h));
      Crew_Damage(g);
    }
    for (int i = 0; i < h; ++i) E4(g);
  } else {
    g.win->DebugTxt("Враг не нанес повреждений");
  }
}
