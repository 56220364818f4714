/*
 * Computes the signed combat modifiers from crew, boat, encounter and campaign state, only reading
 * it. The torpedo modifier builds on the salvo modifier, which adds a night term to the shared
 * crew terms; the gun uses the crew terms alone. The approach modifier falls back on the ordinary
 * detection modifier beyond short range.
 */
#include "modifiers.h"

#include "game.h"
#include "text_forms.h"

namespace {

// Ratings are slots 7..10; any one of them with at most a light wound makes this false.
bool AllRatingsWounded(const GameState& s) {
  for (int i = 7; i <= 10; ++i) {
    if (s.crew.CrewWounds[i] <= 1) return false;
  }
  return true;
}

bool SurfacedAtNight(const GameState& s) { return s.enc.Depth == 1 && !s.enc.Daytime; }

bool InMissionBox(const Game& g) {
  const auto& p = g.s.patrol;
  if (p.RoutePos <= 0 || p.PatrolIdx < 1 || p.PatrolIdx > 8) return false;
  const auto& names = g.t.BoxNames[p.PatrolIdx];
  // RoutePos is truncated, e.g. 3.5 reads box 3, and the test is whether that box's name ends in
  // '*'.
  const auto box = static_cast<size_t>(CurrentBox(p));
  // A position past the route's end (before the move closes the voyage) is no box.
  return box < names.size() && EndsWith(names[box], "*");
}

// The terms shared by the torpedo, salvo and gun modifiers, without day or night.
int ShotCrewTerms(const GameState& s) {
  const auto& w = s.crew.CrewWounds;
  int m = 0;
  if (AllRatingsWounded(s)) m += 1;
  if (s.captain.Medals >= 2) m -= 1;
  if (s.crew.CrewLevel == 1) m += 1;
  if (w[kCaptain] > 1) m += 1;
  // A heavily wounded captain together with a heavily wounded agent adds a further 1, so the two
  // lines give +2 in all.
  if (w[kCaptain] > 1 && w[kAgent] > 1) m += 1;
  return m;
}

int NightTerm(const GameState& s) {
  // Night gives -1; by day, so does a surfaced boat with no escort.
  return (!s.enc.Daytime || (!s.enc.Escort && s.enc.Depth == 1)) ? -1 : 0;
}

}  // namespace

int EscortDetectMod(const Game& g) {
  const GameState& s = g.s;
  const auto& w = s.crew.CrewWounds;
  const auto& b = s.boat;
  const auto& e = s.enc;
  int m = 0;
  // This stacks with the captain's own term two lines below: captain and agent both above 2 give
  // +3, or +2 with two medals.
  if (w[kCaptain] > 2 && w[kAgent] > 2) m += 2;
  if (s.captain.Medals >= 2) m -= 1;
  if (w[kCaptain] > 2) m += 1;
  if (!b.FuelTanksOk) m += 1;
  if (!b.RuddersOk) m += 1;
  if (e.ContactType == ContactLetter::Warships) m += 1;
  if (s.campaign.Year >= 1941 && SurfacedAtNight(s)) m += 1;
  if (e.Range == 3) m -= 1;
  if (e.Depth == 1) m += 1;
  if (e.Depth == 3) m -= 1;
  if (e.Detected) m += 1;
  if (e.CombatRound == 1 && e.AftTubeFired) m += 1;
  return m;
}

int EscortDetectApproachMod(const Game& g) {
  const GameState& s = g.s;
  // At short range only the year and the medals count, e.g. 1942 with three medals gives +1.
  if (s.enc.Range == 1) {
    int m = 0;
    const int year = s.campaign.Year;
    if (year == 1941) m += 1;
    if (year == 1942) m += 2;
    if (year == 1943) m += 3;
    if (s.captain.Medals >= 3) m -= 1;
    return m;
  }
  int m = EscortDetectMod(g);
  if (s.enc.EnemyLevel == 4) m += 1;
  return m;
}

int EnemyAttackMod(const Game& g) {
  const GameState& s = g.s;
  const auto& b = s.boat;
  int m = 0;
  // Aircraft ignore the boat's systems and get +2, or +3 in 1943, before the enemy level term.
  if (s.enc.ContactType == ContactLetter::Aircraft) {
    m += 2;
    if (s.campaign.Year == 1943) m += 1;
  } else {
    if (!b.FuelTanksOk) m += 1;
    if (!b.HydrophoneOk) m += 1;
    if (!b.BatteriesOk) m += 1;
    if (!b.EngineOk[1] && !b.EngineOk[2]) m += 1;
    if (s.enc.CombatRound == 1 && SurfacedAtNight(s)) m += 1;
  }
  if (s.enc.EnemyLevel == 1) m -= 1;
  if (s.enc.EnemyLevel >= 3) m += 1;
  return m;
}

int AircraftAttackMod(const Game& g) {
  const GameState& s = g.s;
  const int year = s.campaign.Year;
  int m = 0;
  if (AllRatingsWounded(s)) m -= 1;
  if (s.crew.CrewLevel == 1) m -= 1;
  if (s.crew.CrewLevel > 3) m += 1;
  if (!s.boat.RuddersOk) m -= 1;
  if (year == 1939) m += 1;
  if (year == 1942) m -= 1;
  if (year == 1943) m -= 2;
  if (InMissionBox(g)) m -= 1;
  return m;
}

int TorpedoMod(const Game& g, int tube) {
  const GameState& s = g.s;
  int m = SalvoMod(g);
  const bool electric = s.arms.TubeLoad[tube] == TorpedoKind::Electric;
  // Only an electric load in this tube adds a range term: +1 at medium (2) and +2 at long (3).
  if (electric && s.enc.Range == 2) m += 1;
  if (electric && s.enc.Range == 3) m += 2;
  return m;
}

int SalvoMod(const Game& g) { return NightTerm(g.s) + ShotCrewTerms(g.s); }

int GunMod(const Game& g) { return ShotCrewTerms(g.s); }
