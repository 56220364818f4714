/*
 * Runs one step of a patrol on each move click. The boat advances along its route and a month
 * passes. Then the patrol either ends in port, or a roll of 12 brings a random event if none has
 * happened yet, or the current box's encounter table decides what is met. CMD_Move_Click drives
 * the step and hands off to RandomEvent or ResolveEncounter, which leave their result in g.s.enc.
 * The back move rewinds RoutePos and then reuses the forward step. The cancel click only sets
 * PatrolCancelled, which the engine repair clicks can also flip.
 */
#include "patrol_turn.h"

#include <string>

#include "calendar.h"
#include "crew.h"
#include "dice.h"
#include "enemy_attack.h"
#include "game.h"
#include "loss.h"
#include "patrol_start.h"
#include "targets.h"
#include "text_forms.h"

namespace {

// Checks engines 3 and 4 only; the route speed depends on both of them.
bool BothDieselsWork(const Game& g) { return g.s.boat.EngineOk[3] && g.s.boat.EngineOk[4]; }

// Builds the message heading: the date, then either the box name or the port word, then a rule of
// 25 dashes.
std::string Header(const Game& g, int b, int n) {
  const auto& s = g.s;
  std::string h = "Дата:" + Signed(s.campaign.Year) + "/" + Plain(s.campaign.Month);
  // Box 0 and any box past the route's length n both read as port, matching the end-of-patrol test
  // in CMD_Move_Click.
  h += (b == 0 || b > n) ? std::string(" ПОРТ") : " " + g.t.BoxNames[s.patrol.PatrolIdx][b];
  return h + kCrLf + std::string(25, '-') + kCrLf;
}

// A doctor out of action cannot save the heavily wounded.
void DoctorRule(Game& g) {
  // A wound value above 1 counts as heavy here. Raising it to 5 reaches the level at which
  // CMD_Fix_Click replaces the man outright.
  auto& wounds = g.s.crew.CrewWounds;
  if (wounds[kDoctor] <= 1) return;
  for (int i = 1; i <= 10; ++i) {
    if (wounds[i] > 1) wounds[i] = 5;
  }
  g.win->ShowAll();
}

// Picks the lost man by a d6. Both officers fill two of the six entries, and the unused entry 0
// keeps the die value as the index.
void ManOverboard(Game& g) {
  g.win->DebugTxt("Человек за бортом!");
  static const char* const kWho[7] = {"",         "КАПИТАН",  "ИНЖЕНЕР", "1 ОФИЦЕР",
                                      "1 ОФИЦЕР", "2 ОФИЦЕР", "2 ОФИЦЕР"};
  const int d = Roll(g, 6);
  CrewItemDamage(g, kWho[d], 5);
}

void Gyrocompass(Game& g) {
  const int r = Roll(g, 6);
  // Higher engineer wounds raise the bar for a repair. For example, a roll of 4 fails with wounds
  // 0 (4 < 3 is false) but succeeds with wounds 2 (2 < 3).
  if (r - g.s.crew.CrewWounds[kEngineer] < 3) {
    g.win->DebugTxt("Ваш гирокомпас сломался, но инженер его починил!");
  } else {
    g.win->DebugTxt("Ваш гирокомпас сломался. Патруль прерван");
    g.s.patrol.PatrolCancelled = true;
  }
}

// German reconnaissance aircraft cannot reach the sea areas of tables 6 and 7
// (the Mediterranean and North America), so no report comes from there.
void AirReconnaissance(Game& g, int table) {
  if (table == 6 || table == 7) return;
  // Unlike ResolveEncounter, this leaves daytime, escort, detection and depth as they were. It
  // only marks a ship contact.
  g.s.enc.ContactType = ContactLetter::Ship;
  g.s.enc.Stage = EncounterStage::Contact;
  g.win->DebugTxt("Разведка Люфтваффе доложила о вражеском корабле");
}

void RandomEvent(Game& g, int table) {
  auto& s = g.s;
  // 2d6 gives 2..12. Every value from 2 to 10 and 12 has its own case, so the default only ever
  // sees 11.
  const int ev = Roll2d6(g);
  switch (ev) {
    case 2:
    case 12:
      ManOverboard(g);
      break;
    case 3:
      g.win->DebugTxt("Внезапная атака самолета со стороны солнца!");
      E3(g, 0);
      break;
    case 4:
      Gyrocompass(g);
      break;
    case 5:
      s.patrol.GoodTorpedoes = true;
      g.win->DebugTxt("Отличные торпеды загрузили на вашу лодку!");
      break;
    case 6:
      s.patrol.SpareParts = 2;
      g.win->DebugTxt("Вы получили 2 запчасти для ремонта. Скорее чините подлодку! ");
      break;
    case 7:
      ++s.captain.Luck;
      g.win->DebugTxt("Ваш капитан - удачливый сукин сын!");
      break;
    case 8:
      AirReconnaissance(g, table);
      break;
    case 9:
      s.patrol.WeatherMission = true;
      g.win->DebugTxt("Вашей подлодке назначено собирать метеоданные в патруле");
      break;
    case 10:
      g.win->DebugTxt("Назакрепленная торпеда ранила члена экипажа!");
      CrewItemDamage(g, "ЭКИПАЖ", 2);
      break;
    default:  // 11
      g.win->DebugTxt("Сильный шторм! Военные действия не ведутся");
      break;
  }
  // The flag stops CMD_Move_Click from drawing another event on a later 12 while it stays set. In
  // that case the 12 goes to the encounter table instead.
  s.patrol.RandomEventDone = true;
  g.win->ShowAll();
}

struct Sighting {
  const char* letter;
  const char* line;
};

// The letters that report ships, each with its line.
const Sighting kShipSightings[] = {
    {ContactLetter::Ship, "Замечен вражеский корабль"},
    {ContactLetter::Tanker, "Замечен вражеский танкер"},
    {ContactLetter::EscortedShip, "Замечен вражеский корабль с эскортом"},
    {ContactLetter::Convoy, "Замечен вражеский конвой"},
    {ContactLetter::TwoShips, "Замечен вражеский конвой"},
    // Two ships under escort: the convoy line of two ships with the escort of one.
    {ContactLetter::EscortedTwoShips, "Замечен вражеский конвой с эскортом"},
    {ContactLetter::Warships, "Замечен вражеский флот"},
};

// The contact letter falls into three groups. The aircraft letter switches to the air stage and
// rolls the enemy level. Any letter in kShipSightings opens a ship contact. Every other letter
// means nothing was met.
void AnnounceContact(Game& g, const std::string& boxName) {
  auto& e = g.s.enc;
  if (e.ContactType == ContactLetter::Aircraft) {
    e.Stage = EncounterStage::Aircraft;
    RollEnemyLevel(g);
    g.win->DebugTxt("Замечен самолет");
    return;
  }
  for (const Sighting& sighting : kShipSightings) {
    if (e.ContactType != sighting.letter) continue;
    e.Stage = EncounterStage::Contact;
    g.win->DebugTxt(sighting.line);
    return;
  }
  // Nothing met.
  e.Stage = EncounterStage::Cruising;
  g.win->DebugTxt("Все спокойно");
  // A box name ending in "*" adds the agent message, but only when the box is quiet.
  if (EndsWith(boxName, "*")) g.win->DebugTxt("Агент высажен");
}

void ResolveEncounter(Game& g, int roll, int table, const std::string& boxName) {
  auto& e = g.s.enc;
  // The roll picks a letter from the table row: roll - 1 indexes its characters, so a roll of 5
  // takes the fifth letter.
  e.ContactType = std::string(1, g.t.EncounterTables[table][roll - 1]);
  RollDaytime(g);
  // Escort, detection and depth are reset for each new encounter. Depth 1 is also what lets the
  // aft tube fire in CMD_TorpedoAttack_Click.
  e.Escort = false;
  e.Detected = false;
  e.Depth = 1;
  AnnounceContact(g, boxName);
  g.win->ShowSeaPicture();
  g.win->ShowAll();
}

}  // namespace

void CMD_Move_Click(Game& g) {
  auto& s = g.s;
  // The enemy level is cleared first so that a step without an aircraft contact carries no level
  // from the last one.
  s.enc.EnemyLevel = 0;
  // The boat may be towed home, lost or its captain rescued here; the step
  // then goes on from wherever that left the boat.
  TestBoot(g);
  // A pending log line moves into the journal text once per step, followed by a line break.
  if (!s.journal.LogPending.empty()) {
    s.journal.LogText += s.journal.LogPending + kCrLf;
    s.journal.LogPending.clear();
  }
  // With either of engines 3 and 4 out, the boat covers half a step per click. For example,
  // RoutePos goes from 2.0 to 2.5.
  s.patrol.RoutePos += BothDieselsWork(g) ? 1.0f : 0.5f;
  NextMonth(g);
  if (s.boat.Flooding > 0) {
    s.boat.Flooding = 0;
    g.win->DebugTxt("Откачка воды из отсеков завершена");
  }
  ClearTargets(g, false);

  // The box is taken after RoutePos has advanced, so the heading and the encounter belong to the
  // new position.
  const int p = s.patrol.PatrolIdx;
  const int b = CurrentBox(s.patrol);
  const int n = g.t.RouteLength(p);
  g.win->SetMessageText(Header(g, b, n));
  // At the end of the route, or in port, the position is reset to 0 and a new patrol is assigned.
  // No encounter is rolled.
  if (b == 0 || b > n) {
    g.win->DebugTxt("Конец похода");
    s.patrol.RoutePos = 0;
    g.win->ShowSeaPicture();
    AssignPatrol(g);
    g.win->ShowAll();
    return;
  }

  // The doctor's rule runs before any roll, so heavy wounds become fatal before this step's
  // events.
  DoctorRule(g);
  const int roll = Roll(g, 12);
  const int table = g.t.RouteTables[p][b];
  // The event returns early, so a 12 never also resolves an encounter in the same step.
  if (roll == 12 && !s.patrol.RandomEventDone) {
    RandomEvent(g, table);
    return;
  }
  ResolveEncounter(g, roll, table, g.t.BoxNames[p][b]);
}

void CMD_MoveBack1_Click(Game& g) {
  auto& pos = g.s.patrol.RoutePos;
  // The position is pulled back by twice the forward step and then advanced by the normal step.
  // With both engines working, 3.0 becomes 1.0 and then 2.0, a net move of one box back.
  pos -= BothDieselsWork(g) ? 2.0f : 1.0f;
  // The clamp keeps the rewind from going below port. CMD_Move_Click then still adds its step, so
  // the boat ends at 1.0 or 0.5.
  if (pos < 0) pos = 0;
  CMD_Move_Click(g);
}

void CMD_Cancel_Click(Game& g) {
  auto& patrol = g.s.patrol;
  // Nothing happens in port (RoutePos 0), and a second click does not repeat the message.
  if (patrol.RoutePos == 0 || patrol.PatrolCancelled) return;
  patrol.PatrolCancelled = true;
  g.win->DebugTxt("Отмена патруля");
  g.win->ShowAll();
}
