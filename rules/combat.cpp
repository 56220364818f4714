/*
 * Handles the encounter commands: attack, break off, chase, deep dive and flak, each changing
 * g.s.enc. RoundNew, shared by attack and chase, advances the round and rolls its events: an
 * escort test, or an aircraft through A1. Between clicks the encounter's Stage carries the flow
 * from Sighted through Attack or Detected to AfterRound and back to Cruising.
 */
#include "combat.h"

#include <string>

#include "aircraft.h"
#include "calendar.h"
#include "dice.h"
#include "enemy_attack.h"
#include "game.h"
#include "targets.h"
#include "text_forms.h"

namespace {

std::string JournalLineStart(const Game& g) {
  const auto& s = g.s;
  const std::string date = Signed(s.campaign.Year) + " /" + Signed(s.campaign.Month);
  return PadLeft(date, 10) + " | " + PadLeft(g.t.PatrolNames[s.patrol.PatrolIdx], 20) +
         " | Потоплено: ";
}

void ShowRound(Game& g) { g.win->DebugTxt(Signed(g.s.enc.CombatRound) + " раунд боя"); }

bool AnyShipAfloat(const Game& g) {
  for (int i = 1; i <= 4; ++i) {
    // Any of targets 1 to 4 with hits left counts as afloat.
    if (g.s.targets[i].ShipHits > 0) return true;
  }
  return false;
}

void LoseTarget(Game& g) {
  g.s.enc.Stage = EncounterStage::Cruising;
  g.win->DebugTxt("Цель потеряна");
  g.win->ShowAll();
}

}  // namespace

void CMD_Attack_Click(Game& g) {
  auto& s = g.s;
  s.enc.GunShots = 2;
  s.enc.GunSpent = false;
  s.enc.GunMode = false;
  s.enc.Maneuver = 0;
  // Begun only when none is pending, so later rounds of one attack keep the first line start.
  if (s.journal.LogPending.empty()) s.journal.LogPending = JournalLineStart(g);
  RoundNew(g);
  // An aircraft in the round start has ended the contact; an escort test may
  // have left the boat detected, which the attack replaces.
  if (!s.enc.ContactType.empty()) s.enc.Stage = EncounterStage::Attack;
  g.win->ShowAll();
}

void RoundNew(Game& g) {
  auto& e = g.s.enc;
  ++e.CombatRound;
  ShowRound(g);
  e.TorpedoFired = false;
  e.AftTubeFired = false;
  // Round 1 tests the escort only at range 1 and keeps an escorted boat at depth 2; later rounds
  // roll 2d6: 2 or 3 brings an escort test, 4 or 5 an aircraft, 6 and up nothing.
  if (e.CombatRound == 1) {
    if (e.Range == 1 && e.Escort) EscortTest(g);
    if (e.Escort) e.Depth = 2;
  } else {
    const int r = Roll2d6(g);
    if (r <= 3) {
      EscortTest(g);
    } else if (r <= 5) {
      A1(g);
    }
  }
  g.win->ShowAll();
}

void CMD_NoAttack_Click(Game& g) {
  auto& s = g.s;
  auto& e = s.enc;
  // With an escort, a working hydrophone and the fight at Attack or beyond, an evasion maneuver
  // must be picked before breaking off.
  if (e.Maneuver == 0 && e.Escort && s.boat.HydrophoneOk && e.Stage >= EncounterStage::Attack) {
    g.win->DebugTxt("Сначала выберите маневр для уклонения!");
    return;
  }
  e.GunMode = false;
  if (e.EnemyLevel == 0 && e.Escort) RollEnemyLevel(g);
  switch (e.Stage) {
    case EncounterStage::Sighted:
    case EncounterStage::AfterRound:
      e.Stage = EncounterStage::Cruising;
      break;
    case EncounterStage::Attack:
    case EncounterStage::Detected:
      if (e.Escort) {
        EscortTest(g);
        ++e.CombatRound;
        ShowRound(g);
        e.Stage = e.Detected ? EncounterStage::Detected : EncounterStage::AfterRound;
      } else {
        e.Stage = EncounterStage::AfterRound;
      }
      break;
    default:
      break;
  }
  // An undetected boat with no ship afloat leaves the fight whatever the switch chose; the boat
  // ends at depth 2 either way.
  if (!e.Detected && !AnyShipAfloat(g)) {
    e.Stage = EncounterStage::Cruising;
    e.ContactType = ContactLetter::NoContact;
    g.win->DebugTxt("Нет целей на горизонте. Выходим из боя");
  }
  e.Depth = 2;
  g.win->ShowAll();
}

void CMD_Chase_Click(Game& g) {
  auto& s = g.s;
  auto& e = s.enc;
  if (e.ContactType == ContactLetter::Warships && !s.targets[1].ShipDamaged) {
    g.win->DebugTxt("Не можете преследовать военный корабль");
    e.Stage = EncounterStage::Cruising;
    g.win->ShowAll();
    return;
  }
  if (e.ContactType != ContactLetter::Convoy) {
    const int r = Roll(g, 6);
    // On 5 or 6 the ship is lost unless DamageShip returns true; if it stays, an escort comes with
    // it on 1 to 4.
    if (r >= 5 && !DamageShip(g)) {
      LoseTarget(g);
      return;
    }
    g.win->SetMessageText("");
    const int esc = Roll(g, 6);
    e.Escort = esc <= 4;
    g.win->DebugTxt("Преследование корабля");
  } else if (e.PursueConvoy) {
    const int r = Roll(g, 6);
    if (r >= 5) {
      LoseTarget(g);
      return;
    }
    g.win->SetMessageText("");
    T1T4(g, 4);
    e.ContactType = ContactLetter::Convoy;
    g.win->DebugTxt("Преследование конвоя");
  } else {
    g.win->SetMessageText("");
    ClearTargets(g, true);
    if (Roll(g, 6) >= 5) e.Escort = false;
    g.win->DebugTxt("Преследование кораблей");
  }
  if (s.boat.Flooding > 0) {
    s.boat.Flooding = 0;
    g.win->DebugTxt("Откачка воды из отсеков завершена");
  }
  const int day = Roll(g, 6);
  e.Daytime = day <= 3;
  e.Stage = EncounterStage::Sighted;
  // Zeroed so RoundNew raises it to 1 and applies the first-round rules.
  e.CombatRound = 0;
  RoundNew(g);
  g.win->ShowAll();
}

void CMD_Deep_Click(Game& g) {
  auto& s = g.s;
  auto& e = s.enc;
  if (!e.Daytime && e.Depth == 1) {
    g.win->DebugTxt("Глубокое погружение невозможно ночью на поверхности");
    return;
  }
  if (e.CombatRound == 1) {
    g.win->DebugTxt("Глубокое погружение невозможно при первом раунде столкновения");
    return;
  }
  if (e.Depth == 3) {
    g.win->DebugTxt("Подлодка уже погрузилась");
    return;
  }
  g.win->DebugTxt("Глубокое погружение. Повреждение корпуса");
  ++s.boat.HullDamage;
  const int r = Roll2d6(g);
  // After a luck rescue the test below reads the refitted hull.
  if (s.boat.HullDamage > r) EndGame(g, "Подлодку разорвало на глубине");
  if (s.boat.HullDamage == r) {
    g.win->DebugTxt("Подлодке нанесено доп. повреждение");
    ++s.boat.HullDamage;
  }
  e.Depth = 3;
  g.win->ShowAll();
}

void CMD_Zenit_Click(Game& g) {
  A1(g);
  g.win->ShowAll();
}
