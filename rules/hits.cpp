#include "hits.h"

#include <string>

#include "crew.h"
#include "dice.h"
#include "game.h"
#include "loss.h"

namespace {

const char kDamageTable[] = "BWCPREWEDZDGW HCHGHIWWHZWHCDHGOASFLU";
static_assert(sizeof kDamageTable - 1 == 36);

// Flooding of one "W": 1, and 1 more on the flooding die, which the engineer
// shifts: a wounded one makes it worse, an expert better.
void Flood(Game& g) {
  auto& s = g.s;
  s.boat.Flooding += 1;
  const int d = Roll(g, 6);
  int e = 0;
  if (s.crew.CrewWounds[kEngineer] > 1) e = 1;
  if (s.crew.CrewExpert[kEngineer] > 0) e = -1;
  if (d + e > 4) s.boat.Flooding += 1;
}

// Applies the letter and returns the name of what it damaged, "" for none.
const char* ApplyLetter(Game& g, char letter) {
  auto& b = g.s.boat;
  switch (letter) {
    case 'B':
      b.BatteriesOk = false;
      return "Батареи";
    case 'W':
      Flood(g);
      return "Затопление";
    case 'C':
      Crew_Damage(g);
      return "";
    case 'P':
      b.PeriscopeOk = false;
      return "Перископ";
    case 'R':
      b.RuddersOk = false;
      return "Рули";
    case 'E':
      if (b.EngineOk[1]) {
        b.EngineOk[1] = false;
      } else {
        b.EngineOk[2] = false;
      }
      return "Электродвигатель";
    case 'D':
      if (b.EngineOk[3]) {
        b.EngineOk[3] = false;
      } else {
        b.EngineOk[4] = false;
      }
      return "Дизельный двигатель";
    case 'Z':
      b.FlakOk = false;
      return "Зенитка";
    case 'G':
      b.GunOk = false;
      return "Пушка";
    case 'H':
      b.HullDamage += 1;
      return "Корпус";
    case 'I':
      b.RadioOk = false;
      return "Радио";
    case 'O':
      b.HydrophoneOk = false;
      return "Гидрофон";
    case 'A':
      b.AftTubeOk = false;
      return "Кормовой торпедный аппарат";
    case 'F':
      b.ForeTorpedoRoomOk = false;
      return "Торпедный отсек";
    case 'S':
      Crew_Damage(g);
      Crew_Damage(g);
      return "";
    case 'L':
      b.HullDamage += 2;
      return "Корпус";
    case 'U':
      b.FuelTanksOk = false;
      return "Топливные баки";
    default:  // the blank
      return "";
  }
}

}  // namespace

void E4(Game& g) {
  // The letter comes straight from the source, not through the die.
  const float u = g.rng.Draw();
  const int k = static_cast<int>(36.0 * static_cast<double>(u)) + 1;
  const std::string name = ApplyLetter(g, kDamageTable[k - 1]);
  if (!name.empty()) g.win->DebugTxt(name + " поврежден");
  TestBoot(g);
  g.win->ShowAll();
}
