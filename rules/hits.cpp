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
  if (const ShipSystem* sys = SystemOfHitLetter(letter)) {
    b.*sys->ok = false;
    return sys->hitName;
  }
  switch (letter) {
    case 'W':
      Flood(g);
      return "Затопление";
    case 'C':
      Crew_Damage(g);
      return "";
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
    case 'H':
      b.HullDamage += 1;
      return "Корпус";
    case 'S':
      Crew_Damage(g);
      Crew_Damage(g);
      return "";
    case 'L':
      b.HullDamage += 2;
      return "Корпус";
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
