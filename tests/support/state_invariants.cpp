#include "state_invariants.h"

#include <cmath>
#include <sstream>

#include "game.h"
#include "text_forms.h"

namespace {

double EntriesTonnage(const std::string& text) {
  static const std::string kEnd = " тонн)\t ";
  double sum = 0;
  size_t end = text.find(kEnd);
  while (end != std::string::npos) {
    const size_t open = text.rfind(" (", end);
    if (open != std::string::npos) sum += NumericValue(text.substr(open + 2, end - open - 2));
    end = text.find(kEnd, end + kEnd.size());
  }
  return sum;
}

bool IsLoad(const std::string& load) {
  return load.empty() || load == "S" || load == "E";
}

// Hits a ship of this kind and tonnage needs when drawn.
int FullHits(int pic, const std::string& tonnage) {
  switch (pic) {
    case 1:
      return 2;
    case 2:
    case 3:
      return NumericValue(tonnage) < 10000 ? 3 : 4;
    default:
      return 5;
  }
}

struct Checker {
  std::ostringstream out;
  bool ok = true;
  void Range(const char* name, long long v, long long lo, long long hi) {
    if (ok && (v < lo || v > hi)) {
      out << name << " = " << v << ", outside " << lo << ".." << hi;
      ok = false;
    }
  }
  void That(bool cond, const std::string& what) {
    if (ok && !cond) {
      out << what;
      ok = false;
    }
  }
};

}  // namespace

double JournalTonnage(const Game& g) {
  return EntriesTonnage(g.s.journal.LogText) + EntriesTonnage(g.s.journal.LogPending);
}

std::string BrokenInvariant(const Game& g) {
  const GameState& s = g.s;
  Checker c;
  const int st = s.enc.Stage;
  c.That(st == 9 || (st >= 0 && st <= 5), "Stage = " + std::to_string(st));
  c.Range("Month", s.campaign.Month, 1, 12);
  c.Range("Year", s.campaign.Year, 1939, 1999);
  c.Range("PortMonths", s.campaign.PortMonths, 0, 100000);
  c.Range("RefitCount", s.campaign.RefitCount, 0, 100000);
  c.Range("Rank", s.captain.Rank, 1, 5);
  c.Range("Medals", s.captain.Medals, 0, 4);
  c.Range("Luck", s.captain.Luck, 0, 100000);
  c.Range("PatrolIdx", s.patrol.PatrolIdx, 1, 8);
  c.Range("SpareParts", s.patrol.SpareParts, 0, 2);
  // A patrol's start refills the reserves to 5 each and leaves the bow tubes
  // loaded, so unloading them afterwards lifts a reserve up to 9; the stock
  // of a patrol is never more than the 10 fresh ones and the 4 carried over.
  c.Range("SteamTorpedoes", s.arms.SteamTorpedoes, 0, 9);
  c.Range("ElectricTorpedoes", s.arms.ElectricTorpedoes, 0, 9);
  int bowStock = s.arms.SteamTorpedoes + s.arms.ElectricTorpedoes;
  for (int i = 1; i <= 4; ++i) bowStock += !s.arms.TubeLoad[i].empty();
  c.Range("torpedoes in the bow reserve and tubes", bowStock, 0, 14);
  c.Range("GunAmmo", s.arms.GunAmmo, 0, 10);
  c.Range("GunShots", s.enc.GunShots, 0, 2);
  c.Range("CrewLevel", s.crew.CrewLevel, 1, 4);
  c.Range("HullDamage", s.boat.HullDamage, 0, 1000);
  c.Range("Flooding", s.boat.Flooding, 0, 1000);
  c.Range("Depth", s.enc.Depth, 1, 3);
  c.Range("Range", s.enc.Range, 1, 3);
  c.Range("Maneuver", s.enc.Maneuver, 0, 6);
  c.Range("EnemyLevel", s.enc.EnemyLevel, 0, 4);
  c.Range("CombatRound", s.enc.CombatRound, 0, 100000);
  for (int i = 1; i <= 10; ++i) c.Range("CrewWounds", s.crew.CrewWounds[i], 0, 1000);
  for (int i = 1; i <= 5; ++i) {
    c.That(IsLoad(s.arms.TubeLoad[i]),
           "TubeLoad(" + std::to_string(i) + ") = \"" + s.arms.TubeLoad[i] + "\"");
    c.Range("TubeTarget", s.arms.TubeTarget[i], 0, 4);
  }
  c.That(IsLoad(s.arms.AftReload), "AftReload = \"" + s.arms.AftReload + "\"");

  if (c.ok && s.patrol.PatrolIdx >= 1 && s.patrol.PatrolIdx <= 8) {
    const float pos = s.patrol.RoutePos;
    const int length = g.t.RouteLength(s.patrol.PatrolIdx);
    std::ostringstream where;
    where << "RoutePos = " << pos << " on a route of " << length << " boxes";
    c.That(pos >= 0 && std::floor(pos * 2) == pos * 2 && std::floor(pos) <= length, where.str());
  }

  for (int i = 1; i <= 4 && c.ok; ++i) {
    const TargetSlot& t = s.targets[i];
    const std::string slot = "slot " + std::to_string(i) + ": ";
    c.Range("ShipPic", t.ShipPic, 0, 4);
    if (!c.ok) break;
    if (t.ShipPic == 0) {
      c.That(t.ShipHits == 0 && !t.ShipDamaged && t.ShipName.empty() && t.ShipTonnage.empty(),
             slot + "empty picture but hits " + std::to_string(t.ShipHits) + ", name \"" +
                 t.ShipName + "\", tonnage \"" + t.ShipTonnage + "\"");
    } else {
      const int full = FullHits(t.ShipPic, t.ShipTonnage);
      c.That(t.ShipHits >= 0 && t.ShipHits <= full,
             slot + "hits " + std::to_string(t.ShipHits) + " of " + std::to_string(full));
      c.That(t.ShipDamaged == (t.ShipHits < full),
             slot + "damaged flag " + std::to_string(t.ShipDamaged) + " with hits " +
                 std::to_string(t.ShipHits) + " of " + std::to_string(full));
    }
  }

  if (c.ok) {
    const double logged = JournalTonnage(g);
    std::ostringstream msg;
    msg.precision(15);
    msg << "TotalTonnage " << s.captain.TotalTonnage << " but the journal holds " << logged;
    c.That(std::fabs(logged - s.captain.TotalTonnage) <= 1e-6 * std::max(1.0, logged), msg.str());
  }
  return c.out.str();
}
