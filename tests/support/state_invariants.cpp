/*
 * Checks a game state for the soaks in two ways: BrokenInvariant tests one state on its own, and
 * BrokenProgress compares the state after a step with two CareerProgress snapshots. Those
 * snapshots are one taken as the list was loaded, with asLoaded true so each row's kind is kept,
 * and one taken just before the step. Both functions report only the first rule broken, as a line
 * of text, or an empty string when every rule holds. Checker exists so that later checks stay
 * silent once one has failed.
 */
#include "state_invariants.h"

#include <array>
#include <cmath>
#include <sstream>

#include "game.h"
#include "text_forms.h"

namespace {

// Sums every tonnage in the text by finding each closing marker and reading the number back to the
// nearest " (" before it. For example, "Glen Orchy (9999" followed by the marker adds 9999. A
// marker with no " (" before it adds nothing.
double EntriesTonnage(const std::string& text) {
  static const std::string kEnd = " тонн)\t ";
  double sum = 0;
  size_t end = text.find(kEnd);
  while (end != std::string::npos) {
    const size_t open = text.rfind(" (", end);
    if (open != std::string::npos) sum += NumericValue(text.substr(open + 2, end - open - 2));
    // Searching again past the marker's end lets the next entry be found even when two entries sit
    // side by side.
    end = text.find(kEnd, end + kEnd.size());
  }
  return sum;
}

bool IsLoad(const std::string& load) {
  return load == TorpedoKind::Empty || load == TorpedoKind::Steam || load == TorpedoKind::Electric;
}

// A letter that reports ships, which the periscope turns into targets.
bool IsShipContact(const std::string& contact) {
  using namespace ContactLetter;
  for (const char* letter :
       {Ship, Tanker, EscortedShip, TwoShips, EscortedTwoShips, Convoy, Warships}) {
    if (contact == letter) return true;
  }
  return false;
}

// Hits a ship of this kind and tonnage needs when drawn.
int FullHits(int pic, const std::string& tonnage) {
  // For example, picture 2 with tonnage "9999" needs 3 hits and with "12000" needs 4; picture 1
  // always needs 2; picture 4 and any other number needs 5.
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

// A stage the rules can set; the numbers between them are never used.
bool IsNamedStage(EncounterStage st) {
  // Only the listed enumerators return true, so a stage cast from any other integer falls through
  // to false.
  switch (st) {
    case EncounterStage::Cruising:
    case EncounterStage::Contact:
    case EncounterStage::Sighted:
    case EncounterStage::Attack:
    case EncounterStage::Detected:
    case EncounterStage::AfterRound:
    case EncounterStage::Aircraft:
      return true;
  }
  return false;
}

// Collects the first failure only: once ok is false, both Range and That do nothing, so the text
// holds the earliest broken rule in call order.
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

bool IsUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xxxxxxx none, 110xxxxx
    // one, 1110xxxx two, 11110xxx three; any other lead byte, including a stray continuation byte,
    // is refused.
    const int follow = c < 0x80         ? 0
                       : (c >> 5) == 6  ? 1
                       : (c >> 4) == 14 ? 2
                       : (c >> 3) == 30 ? 3
                                        : -1;
    if (follow < 0 || i + follow >= text.size() + 1) return false;
    // Each continuation byte must have the form 10xxxxxx.
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += follow + 1;
  }
  return true;
}

std::string BrokenMessage(const std::string& mess) {
  // A message is one line, so a carriage return or line feed anywhere in it is reported before the
  // encoding is checked.
  if (mess.find_first_of("\r\n") != std::string::npos)
    return "a line break inside \"" + mess + "\"";
  if (!IsUtf8(mess)) return "broken UTF-8 in \"" + mess + "\"";
  return "";
}

double JournalTonnage(const Game& g) {
  // The pending line counts as well as the written log, so a sinking not yet moved into LogText
  // still matches TotalTonnage.
  return EntriesTonnage(g.s.journal.LogText) + EntriesTonnage(g.s.journal.LogPending);
}

std::string BrokenInvariant(const Game& g) {
  const GameState& s = g.s;
  Checker c;
  const EncounterStage st = s.enc.Stage;
  c.That(IsNamedStage(st), "Stage = " + std::to_string(static_cast<int>(st)));
  const std::string& contact = s.enc.ContactType;
  // The contact letter is checked only in the stages that depend on it; in other stages it may
  // hold anything.
  if (st == EncounterStage::Contact)
    c.That(IsShipContact(contact), "contact stage with contact \"" + contact + "\"");
  if (st == EncounterStage::Aircraft)
    c.That(contact == ContactLetter::Aircraft, "aircraft stage with contact \"" + contact + "\"");
  c.That(IsUtf8(s.journal.LogText) && IsUtf8(s.journal.LogPending), "broken UTF-8 in the journal");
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
  // Each loaded bow tube, 1 to 4, counts as one torpedo; tube 5 stays outside this sum.
  for (int i = 1; i <= 4; ++i) bowStock += !s.arms.TubeLoad[i].empty();
  c.Range("torpedoes in the bow reserve and tubes", bowStock, 0, 14);
  c.Range("GunAmmo", s.arms.GunAmmo, 0, 10);
  c.Range("GunShots", s.enc.GunShots, 0, 2);
  c.Range("CrewLevel", s.crew.CrewLevel, 1, 4);
  // A deep dive survives only a crush roll of at least the new hull, 12 at
  // most, and may add its extra point: 13; a last hit of 2 may follow before
  // the loss test ends the career.
  c.Range("HullDamage", s.boat.HullDamage, 0, 15);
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

  // The route check needs a valid PatrolIdx to look up the route, so it runs only when every
  // earlier check passed.
  if (c.ok && s.patrol.PatrolIdx >= 1 && s.patrol.PatrolIdx <= 8) {
    const float pos = s.patrol.RoutePos;
    const int length = g.t.RouteLength(s.patrol.PatrolIdx);
    std::ostringstream where;
    where << "RoutePos = " << pos << " on a route of " << length << " boxes";
    // RoutePos moves in half boxes: 3.5 gives 7 == 7 and passes, while 3.25 gives 6 against 6.5
    // and fails.
    c.That(pos >= 0 && std::floor(pos * 2) == pos * 2 && CurrentBox(s.patrol) <= length,
           where.str());
  }

  for (int i = 1; i <= 4 && c.ok; ++i) {
    const TargetSlot& t = s.targets[i];
    const std::string slot = "slot " + std::to_string(i) + ": ";
    c.Range("ShipPic", t.ShipPic, 0, 4);
    // After a picture number out of range the other slot checks mean nothing, so the loop stops
    // there.
    if (!c.ok) break;
    if (t.ShipPic == 0) {
      c.That(t.ShipHits == 0 && !t.ShipDamaged && t.ShipName.empty() && t.ShipTonnage.empty(),
             slot + "empty picture but hits " + std::to_string(t.ShipHits) + ", name \"" +
                 t.ShipName + "\", tonnage \"" + t.ShipTonnage + "\"");
    } else {
      const int full = FullHits(t.ShipPic, t.ShipTonnage);
      c.That(t.ShipHits >= 0 && t.ShipHits <= full,
             slot + "hits " + std::to_string(t.ShipHits) + " of " + std::to_string(full));
      // Damaged means hit but still afloat: for a full of 3, 0 to 2 hits must set the flag and 3
      // must clear it.
      c.That(t.ShipDamaged == (t.ShipHits < full),
             slot + "damaged flag " + std::to_string(t.ShipDamaged) + " with hits " +
                 std::to_string(t.ShipHits) + " of " + std::to_string(full));
    }
  }

  // At sea, that is past box 0, PortMonths must already be at least 1.
  if (c.ok && CurrentBox(s.patrol) > 0)
    c.Range("PortMonths at sea", s.campaign.PortMonths, 1, 100000);
  c.That(!s.enc.GunMode || !s.enc.GunSpent, "GunMode on with both shots spent");
  c.That(!s.enc.GunSpent || s.enc.GunShots == 0,
         "GunSpent with " + std::to_string(s.enc.GunShots) + " shots left");

  // Every handler ends with a refresh, and the refresh leaves a repair
  // marker exactly on the items that are out and not beyond repair.
  for (int i = 0; i < kMiscCount && c.ok; ++i) {
    // MiscSystem takes a non-const reference, hence the cast; a null ok pointer marks an item with
    // no label, which must never carry a marker.
    SystemFlags f = MiscSystem(const_cast<BoatCondition&>(s.boat), i);
    const bool pending = s.boat.RepairPending.Misc[i];
    if (!f.ok) {
      c.That(!pending, "repair marker on LB_Misc(" + std::to_string(i) + ") without a label");
    } else {
      c.That(pending == (!*f.ok && !*f.nofixed),
             "repair marker of LB_Misc(" + std::to_string(i) + ") is " + std::to_string(pending) +
                 " with ok " + std::to_string(*f.ok) + ", nofixed " + std::to_string(*f.nofixed));
    }
  }
  for (int e = 1; e <= 4 && c.ok; ++e) {
    const bool pending = s.boat.RepairPending.Engine[e];
    c.That(pending == (!s.boat.EngineOk[e] && !s.boat.EngineNofixed[e]),
           "repair marker of LB_Engine(" + std::to_string(e) + ") is " + std::to_string(pending) +
               " with ok " + std::to_string(s.boat.EngineOk[e]) + ", nofixed " +
               std::to_string(s.boat.EngineNofixed[e]));
  }

  if (c.ok) {
    const double logged = JournalTonnage(g);
    std::ostringstream msg;
    msg.precision(15);
    msg << "TotalTonnage " << s.captain.TotalTonnage << " but the journal holds " << logged;
    // The exact test covers whole tonnages; otherwise a relative slack of 1e-6 applies, for
    // example 0.02 when the journal holds 20000. The precision of 15 shows the gap in the message.
    c.That(logged == s.captain.TotalTonnage ||
               std::fabs(logged - s.captain.TotalTonnage) <= 1e-6 * std::max(1.0, logged),
           msg.str());
  }
  return c.out.str();
}

namespace {

const int kFirstReachable12 = 2;  // Roll(12) gives 2..12

// A ship in a slot names a row by its tonnage and name.
bool IsRowOf(const GameState& s, const ShipRow& row, const TargetSlot& t) {
  return s.ShipTable.Tonnage(row) == t.ShipTonnage && s.ShipTable.Name(row) == t.ShipName;
}

std::string SlotText(const TargetSlot& t) {
  return std::to_string(t.ShipPic) + ";" + t.ShipTonnage + ";" + t.ShipName + "\n";
}

}  // namespace

CareerProgress::CareerProgress(const Game& g, bool asLoaded) {
  const GameState& s = g.s;
  // Counting months from year zero keeps the calendar monotone across New Year: December 1939
  // gives 23280 and January 1940 gives 23281.
  months = s.campaign.Year * 12 + s.campaign.Month;
  rank = s.captain.Rank;
  medals = s.captain.Medals;
  refits = s.campaign.RefitCount;
  hull = s.boat.HullDamage;
  tonnage = s.captain.TotalTonnage;
  logLength = s.journal.LogText.size();
  // One line per slot, each ended by a newline, which BrokenProgress walks to compare slots one by
  // one.
  for (int i = 1; i <= 4; ++i) slotShips += SlotText(s.targets[i]);
  drawn.reserve(s.ShipTable.Rows.size());
  for (const ShipRow& row : s.ShipTable.Rows) drawn.push_back(row.Drawn);
  if (!asLoaded) return;
  // Only the loaded snapshot keeps kinds; the others leave the vector empty.
  for (const ShipRow& row : s.ShipTable.Rows) kinds.push_back(row.Kind);
}

std::string BrokenProgress(const CareerProgress& loaded, const CareerProgress& before,
                           const Game& g, StepKind step, bool careerOver) {
  const CareerProgress now(g);
  const GameState& s = g.s;
  const ShipList& list = s.ShipTable;
  // The loaded snapshot's kinds fix the list's length, so rows are compared index by index with
  // before.drawn.
  if (list.Rows.size() != loaded.kinds.size()) return "the ship list changed its length";
  if (now.months < before.months) return "the calendar went back";
  const int refits = now.refits - before.refits;
  const int months = now.months - before.months;
  // A move may add one month and each refit up to four: a move with one refit may add 5, and any
  // other step with no refit must add none.
  if (months > (step == StepKind::Move ? 1 : 0) + 4 * refits)
    return "the calendar moved " + std::to_string(months) + " months in a step with " +
           std::to_string(refits) + " refits";
  // The final box may come in the middle of a step, on a boat past its limits.
  if (!careerOver) {
    // This fails from June 1943 onward, and from June in any later year; January to May of those
    // years passes.
    if (refits > 0 && step != StepKind::Move && s.campaign.Year >= 1943 && s.campaign.Month > 5)
      return "a refit ended in " + std::to_string(s.campaign.Month) + "/" +
             std::to_string(s.campaign.Year) + " and the career went on";
    // Flooding past 7 gives the boat up, which leaves it in port until the
    // next move pumps it dry.
    if (s.boat.Flooding > 7 && s.patrol.RoutePos != 0)
      return "Flooding " + std::to_string(s.boat.Flooding) + " with the boat at sea";
    if (now.hull > 13) return "HullDamage " + std::to_string(now.hull) + " and the career goes on";
    // Past 7 the hull may change only by a deep dive that adds 1 or 2: from 9 a dive to 11 passes,
    // while a dive to 12 or any other step fails.
    if (now.hull > 7 && now.hull != before.hull &&
        !(step == StepKind::DeepDive && now.hull > before.hull && now.hull <= before.hull + 2))
      return "HullDamage went from " + std::to_string(before.hull) + " to " +
             std::to_string(now.hull) + " without a deep dive";
  }
  if (now.rank < before.rank) return "the rank went down";
  if (now.medals < before.medals) return "a medal was lost";
  if (now.refits < before.refits) return "RefitCount went down";
  if (now.tonnage < before.tonnage) return "TotalTonnage went down";
  if (now.logLength < before.logLength) return "the journal got shorter";

  // A kind is used up and drawn again inside a step only when the step's
  // draws, four at most, could take every row of it left undrawn.
  const int first = list.Count == 12 ? kFirstReachable12 : 1;
  std::array<int, 5> reachable{}, drawnBefore{}, drawnNow{};
  std::array<bool, 5> cameBack{};
  // Only rows from the first reachable one count; with a 12-row list, a drawn row 1 is itself a
  // failure.
  for (size_t r = 0; r < list.Rows.size(); ++r) {
    const ShipRow& row = list.Rows[r];
    if (row.Kind != loaded.kinds[r]) return "row " + std::to_string(row.Line) + " changed its kind";
    if (row.Line < first && row.Drawn)
      return "row " + std::to_string(row.Line) + " of a list of 12 was drawn";
    if (row.Line < first) continue;
    ++reachable[row.Kind];
    drawnBefore[row.Kind] += before.drawn[r];
    drawnNow[row.Kind] += row.Drawn;
    // A row drawn before and clear now means its kind was used up and refilled during this step.
    if (before.drawn[r] && !row.Drawn) cameBack[row.Kind] = true;
  }
  std::array<bool, 5> mayRefill{};
  for (int k = 1; k <= 4; ++k) {
    // A kind may refill only when at most 3 of its rows were left undrawn before the step. For
    // example, 5 rows with 2 drawn leave 3, so a refill is allowed; with 1 drawn it is not.
    mayRefill[k] = reachable[k] - drawnBefore[k] <= 3;
    if (cameBack[k] && (!mayRefill[k] || drawnNow[k] > 4))
      return "rows of kind " + std::to_string(k) + " were drawn again with " +
             std::to_string(reachable[k] - drawnBefore[k]) + " of " + std::to_string(reachable[k]) +
             " never drawn";
  }

  // If no slot changed, there is no new ship to trace back to the list.
  if (now.slotShips == before.slotShips) return "";
  size_t at = 0;
  for (int i = 1; i <= 4; ++i) {
    const TargetSlot& t = s.targets[i];
    const std::string slot = SlotText(t);
    // The before snapshot's line for this slot is matched in place, and at then moves past that
    // line's newline to the next slot.
    const bool same = before.slotShips.compare(at, slot.size(), slot) == 0;
    at = before.slotShips.find('\n', at) + 1;
    // Empty slots and slots left as they were need no matching row.
    if (t.ShipPic == 0 || same) continue;
    bool found = false;
    for (size_t r = 0; r < list.Rows.size() && !found; ++r) {
      const ShipRow& row = list.Rows[r];
      // Newly drawn; or, when the kind may have run out in this step and come
      // back whole, any row of it.
      found = row.Kind == t.ShipPic && (mayRefill[row.Kind] || (row.Drawn && !before.drawn[r])) &&
              IsRowOf(s, row, t);
    }
    if (!found)
      return "slot " + std::to_string(i) + " holds \"" + t.ShipName + "\" (" + t.ShipTonnage +
             "), no row of its kind drawn in this step";
  }
  return "";
}
