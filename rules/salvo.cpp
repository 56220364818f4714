/*
 * Fires the loaded and aimed torpedo tubes one after another, from 1 to 5. Each shot goes through
 * up to three rolls. A 2d6 plus the tube's modifier must fall below 10 - Range to hit. A d6 must
 * then beat the dud threshold for that date and torpedo kind. A third d6 sets the damage taken
 * from the target's ShipHits. A target brought to 0 is booked as sunk. Each tube that fires is
 * emptied and unaimed, whatever the outcome.
 */
#include "salvo.h"

#include <string>

#include "dice.h"
#include "game.h"
#include "modifiers.h"
#include "targets.h"
#include "text_forms.h"

namespace {

// A hitting torpedo works only when its dud die beats this.
int DudThreshold(const Game& g, const std::string& load) {
  // Before July 1940 a steam torpedo is a dud on 1 to 2 and an electric one on 1 to 3. From 1941
  // both are duds only on a 1.
  int steam = 2;
  int electric = 3;
  const Campaign& c = g.s.campaign;
  // The month test applies within a year, so 1940 from July on lowers the electric threshold. From
  // 1941 the next rule sets everything to 1 anyway.
  if (c.Year >= 1940 && c.Month > 6) electric = 2;
  if (c.Year >= 1941) {
    steam = 1;
    electric = 1;
  }
  return load == TorpedoKind::Steam ? steam : electric;
}

// Lower die values hit harder: a 1 does 4 hits, and 4 to 6 each do 1.
int TorpedoDamage(int die) {
  switch (die) {
    case 1:
      return 4;
    case 2:
      return 3;
    case 3:
      return 2;
    default:
      return 1;
  }
}

bool TubeCanFire(const Game& g, int tube) {
  const BoatCondition& b = g.s.boat;
  // Tubes 1 to 4 depend on the fore torpedo room. Tube 5 also needs depth 1.
  if (tube <= 4) return b.ForeTorpedoRoomOk;
  return g.s.enc.Depth == 1 && b.AftTubeOk;
}

void FireTube(Game& g, int tube) {
  GameState& s = g.s;
  int t = s.arms.TubeTarget[tube];
  int hit = Roll2d6(g);
  hit += TorpedoMod(g, tube);
  // The hit roll must stay below 10 - Range. At Range 2, for example, a total of 8 or more misses.
  if (hit >= 10 - s.enc.Range) {
    g.win->DebugTxt("Торпеда прошла мимо цели " + Signed(t));
    return;
  }
  int dud = Roll(g, 6);
  // Good torpedoes add 1 to the dud die. In 1940 before July, an electric torpedo with a die of 3
  // then becomes 4 and works.
  if (s.patrol.GoodTorpedoes) ++dud;
  if (dud <= DudThreshold(g, s.arms.TubeLoad[tube])) {
    g.win->DebugTxt("Бракованная торпеда");
    return;
  }
  int hits = TorpedoDamage(Roll(g, 6));
  TargetSlot& ship = s.targets[t];
  if (ship.ShipHits <= 0) return;  // sunk already, or nobody there
  ship.ShipHits -= hits;
  ship.ShipDamaged = true;
  if (ship.ShipHits >= 1) {
    g.win->DebugTxt("Попадание по цели " + Signed(t));
    return;
  }
  // The hits are clamped to 0 so that a sunk target reads as empty for later shots. Those shots
  // then stop at the ShipHits check.
  ship.ShipHits = 0;
  g.win->DebugTxt("Цель " + Signed(t) + " поражена");
  BookSinking(g, ship);
  // A name ending in "*" marks a warship. The flag feeds the warship medal in CMD_Fix_Click.
  if (EndsWith(ship.ShipName, "*")) s.patrol.WarshipSunk = true;
}

}  // namespace

void CMD_TorpedoAttack_Click(Game& g) {
  GameState& s = g.s;
  s.enc.TorpedoFired = true;
  for (int tube = 1; tube <= 5; ++tube) {
    // Unloaded or unaimed tubes are skipped and keep their state.
    if (s.arms.TubeLoad[tube].empty() || s.arms.TubeTarget[tube] == 0) continue;
    // A tube that cannot fire keeps its torpedo and its aim for a later round.
    if (!TubeCanFire(g, tube)) continue;
    FireTube(g, tube);
    // Only a shot from tube 5 marks the aft tube as fired.
    if (tube == 5) s.enc.AftTubeFired = true;
    s.arms.TubeTarget[tube] = 0;
    s.arms.TubeLoad[tube] = TorpedoKind::Empty;
  }
  g.win->WhitenTubeTargets();
  g.win->ShowAll();
}
