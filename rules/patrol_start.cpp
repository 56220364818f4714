// The start of a patrol: the boat made ready in port and the staff's
// assignment for the current date.
#include "patrol_start.h"

#include "dice.h"
#include "game.h"
#include "text_forms.h"

void NewPatrol(Game& g) {
  auto& s = g.s;
  auto& b = s.boat;
  for (const ShipSystem& sys : kShipSystems) {
    b.*sys.ok = true;
    b.*sys.nofixed = false;
  }
  for (int i = 1; i <= 4; ++i) {
    b.EngineOk[i] = true;
    b.EngineNofixed[i] = false;
  }
  // Hull damage, flooding, the crew, the bow tubes and their targets stay.
  s.patrol.PatrolCancelled = false;
  s.patrol.WarshipSunk = false;
  s.arms.ElectricTorpedoes = 5;
  s.arms.SteamTorpedoes = 5;
  s.arms.AftReload = TorpedoKind::Electric;
  s.arms.TubeLoad[5] = TorpedoKind::Steam;
  s.arms.GunAmmo = 10;
  s.patrol.GoodTorpedoes = false;
  s.enc.Depth = 1;
  s.enc.Range = 2;
  s.patrol.SpareParts = 0;
  s.patrol.WeatherMission = false;
  s.enc.Stage = EncounterStage::Cruising;
  s.enc.ContactType = ContactLetter::NoContact;
  AssignPatrol(g);
  g.win->ShowAll();
}

void AssignPatrol(Game& g) {
  auto& s = g.s;
  const int roll = Roll2d6(g);
  const int y = s.campaign.Year;
  const int m = s.campaign.Month;
  // Every test runs; the last one that holds decides.
  const bool holds[9] = {false,
                         y >= 1939,
                         y >= 1940 && m >= 4,
                         y >= 1940 && m >= 7,
                         y >= 1941 && m >= 1,
                         y >= 1941 && m >= 6,
                         y >= 1942 && m >= 1,
                         y >= 1942 && m >= 7,
                         y >= 1943 && m >= 1};
  for (int period = 1; period <= 8; ++period) {
    if (holds[period]) s.patrol.PatrolIdx = g.t.PatrolTables[period][roll];
  }
  if (s.patrol.PatrolIdx == 0) {
    g.win->MessageBox("Ошибка в выборе патруля: " + Signed(roll), "");
    // The route and the announcement need a real patrol: the staff sends the
    // boat to the Atlantic.
    s.patrol.PatrolIdx = 1;
  }
  s.patrol.RoutePos = 0;
  s.patrol.RandomEventDone = false;
  g.win->DebugTxt("Вам назначен патруль:" + g.t.PatrolNames[s.patrol.PatrolIdx]);
}
