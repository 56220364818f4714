// Dice modifiers: every term, one state change at a time, against a state
// where all seven are 0.
#include "modifiers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "test_game.h"

namespace {

// Escort detection, approach, enemy attack, aircraft, torpedo (tube 1), salvo, gun.
using Mods = std::array<int, 7>;

// Gathers the seven modifiers in the order the Mods comment gives, so one array comparison covers
// them all. The torpedo modifier is read for tube 1 only, which is why the torpedo cases load
// TubeLoad[1].
Mods All(const Game& g) {
  return {EscortDetectMod(g), EscortDetectApproachMod(g),
          EnemyAttackMod(g),  AircraftAttackMod(g),
          TorpedoMod(g, 1),   SalvoMod(g),
          GunMod(g)};
}

// 1940, by day, escorted, submerged at medium range, a trained crew, tube 1 empty.
void Neutral(GameState& s) {
  // Only these five fields are set here. Range, crew level, medals and the tube loads stay as
  // TestGame builds them, and NeutralStateIsAllZero pins that the whole mix sums to zero.
  s.campaign.Year = 1940;
  s.enc.Depth = 2;
  s.enc.Daytime = true;
  s.enc.Escort = true;
  s.enc.ContactType = "S";
}

// Writes the wounds of crew slots 7 to 10 in argument order. The comma operator chains the four
// stores into one statement.
void RatingsWounded(GameState& s, int a, int b, int c, int d) {
  auto& w = s.crew.CrewWounds;
  w[7] = a, w[8] = b, w[9] = c, w[10] = d;
}

// The rule text goes to SCOPED_TRACE. The set function makes one change on top of Neutral, and
// expected is the full seven-value result after that change.
struct Term {
  const char* rule;
  std::function<void(GameState&)> set;
  Mods expected;
};

// Every case below is measured against this baseline. A non-zero value here would shift the
// expectation of every term by that amount.
TEST(Modifiers, NeutralStateIsAllZero) {
  TestGame tg;
  Neutral(tg.s);
  EXPECT_EQ(All(tg.g), (Mods{0, 0, 0, 0, 0, 0, 0}));
}

// Because the base is all zero, each expected array is the term's own contribution. For example,
// captain and agent at wound 3 give +3 to detection, but captain 3 with agent 2 gives only +1, and
// the agent alone gives nothing.
TEST(Modifiers, EveryTermAtMediumRange) {
  // At medium range the approach modifier is the detection modifier, +1 for an elite enemy.
  const Term terms[] = {
      {"captain and agent wound 3",
       [](GameState& s) { s.crew.CrewWounds[1] = s.crew.CrewWounds[2] = 3; },
       {3, 3, 0, 0, 2, 2, 2}},
      {"captain wound 3, agent 2",
       [](GameState& s) { s.crew.CrewWounds[1] = 3, s.crew.CrewWounds[2] = 2; },
       {1, 1, 0, 0, 2, 2, 2}},
      {"captain wound 2", [](GameState& s) { s.crew.CrewWounds[1] = 2; }, {0, 0, 0, 0, 1, 1, 1}},
      {"captain wound 1", [](GameState& s) { s.crew.CrewWounds[1] = 1; }, {0, 0, 0, 0, 0, 0, 0}},
      {"agent alone wound 3",
       [](GameState& s) { s.crew.CrewWounds[2] = 3; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"two medals", [](GameState& s) { s.captain.Medals = 2; }, {-1, -1, 0, 0, -1, -1, -1}},
      {"one medal", [](GameState& s) { s.captain.Medals = 1; }, {0, 0, 0, 0, 0, 0, 0}},
      {"fuel tanks out", [](GameState& s) { s.boat.FuelTanksOk = false; }, {1, 1, 1, 0, 0, 0, 0}},
      {"rudders out", [](GameState& s) { s.boat.RuddersOk = false; }, {1, 1, 0, -1, 0, 0, 0}},
      {"warship group", [](GameState& s) { s.enc.ContactType = "O"; }, {1, 1, 0, 0, 0, 0, 0}},
      {"1941 surfaced by night",
       [](GameState& s) { s.campaign.Year = 1941, s.enc.Depth = 1, s.enc.Daytime = false; },
       {2, 2, 0, 0, -1, -1, 0}},
      {"1944 surfaced by night",
       [](GameState& s) { s.campaign.Year = 1944, s.enc.Depth = 1, s.enc.Daytime = false; },
       {2, 2, 0, 0, -1, -1, 0}},
      {"1940 surfaced by night",
       [](GameState& s) { s.enc.Depth = 1, s.enc.Daytime = false; },
       {1, 1, 0, 0, -1, -1, 0}},
      {"1941 submerged by night",
       [](GameState& s) { s.campaign.Year = 1941, s.enc.Daytime = false; },
       {0, 0, 0, 0, -1, -1, 0}},
      {"long range", [](GameState& s) { s.enc.Range = 3; }, {-1, -1, 0, 0, 0, 0, 0}},
      {"surfaced by day, escorted", [](GameState& s) { s.enc.Depth = 1; }, {1, 1, 0, 0, 0, 0, 0}},
      {"surfaced by day, unescorted",
       [](GameState& s) { s.enc.Depth = 1, s.enc.Escort = false; },
       {1, 1, 0, 0, -1, -1, 0}},
      {"submerged by day, unescorted",
       [](GameState& s) { s.enc.Escort = false; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"deep", [](GameState& s) { s.enc.Depth = 3; }, {-1, -1, 0, 0, 0, 0, 0}},
      {"detected", [](GameState& s) { s.enc.Detected = true; }, {1, 1, 0, 0, 0, 0, 0}},
      {"aft tube fired in round 1",
       [](GameState& s) { s.enc.CombatRound = 1, s.enc.AftTubeFired = true; },
       {1, 1, 0, 0, 0, 0, 0}},
      {"aft tube fired in round 2",
       [](GameState& s) { s.enc.CombatRound = 2, s.enc.AftTubeFired = true; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"enemy level 1", [](GameState& s) { s.enc.EnemyLevel = 1; }, {0, 0, -1, 0, 0, 0, 0}},
      {"enemy level 2", [](GameState& s) { s.enc.EnemyLevel = 2; }, {0, 0, 0, 0, 0, 0, 0}},
      {"enemy level 3", [](GameState& s) { s.enc.EnemyLevel = 3; }, {0, 0, 1, 0, 0, 0, 0}},
      {"enemy level 4", [](GameState& s) { s.enc.EnemyLevel = 4; }, {0, 1, 1, 0, 0, 0, 0}},
      {"hydrophone out", [](GameState& s) { s.boat.HydrophoneOk = false; }, {0, 0, 1, 0, 0, 0, 0}},
      {"batteries out", [](GameState& s) { s.boat.BatteriesOk = false; }, {0, 0, 1, 0, 0, 0, 0}},
      {"both electric motors out",
       [](GameState& s) { s.boat.EngineOk[1] = s.boat.EngineOk[2] = false; },
       {0, 0, 1, 0, 0, 0, 0}},
      {"one electric motor out",
       [](GameState& s) { s.boat.EngineOk[2] = false; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"both diesels out",
       [](GameState& s) { s.boat.EngineOk[3] = s.boat.EngineOk[4] = false; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"round 1 surfaced by night",
       [](GameState& s) { s.enc.CombatRound = 1, s.enc.Depth = 1, s.enc.Daytime = false; },
       {1, 1, 1, 0, -1, -1, 0}},
      {"round 2 surfaced by night",
       [](GameState& s) { s.enc.CombatRound = 2, s.enc.Depth = 1, s.enc.Daytime = false; },
       {1, 1, 0, 0, -1, -1, 0}},
      {"aircraft: boat damage ignored",
       [](GameState& s) {
         // A contact of "A" drops the +1 enemy-attack terms for damaged fuel tanks, hydrophone,
         // batteries and motors. The attack stays at the aircraft's own 2, while the fuel-tank +1
         // on detection still counts.
         s.enc.ContactType = "A";
         s.boat.FuelTanksOk = s.boat.HydrophoneOk = s.boat.BatteriesOk = false;
         s.boat.EngineOk[1] = s.boat.EngineOk[2] = false;
       },
       {1, 1, 2, 0, 0, 0, 0}},
      {"aircraft: night round 1 ignored",
       [](GameState& s) {
         // For a ship, round 1 surfaced by night adds +1 to the enemy attack. Against an aircraft
         // the attack stays at 2, and the night-surface +1 detection and −1 torpedo and salvo
         // terms remain.
         s.enc.ContactType = "A", s.enc.CombatRound = 1, s.enc.Depth = 1, s.enc.Daytime = false;
       },
       {1, 1, 2, 0, -1, -1, 0}},
      {"aircraft in 1943 with an elite enemy",
       [](GameState& s) { s.enc.ContactType = "A", s.campaign.Year = 1943, s.enc.EnemyLevel = 4; },
       {0, 1, 4, -2, 0, 0, 0}},
      {"aircraft in 1944",
       [](GameState& s) { s.enc.ContactType = "A", s.campaign.Year = 1944; },
       {0, 0, 2, 0, 0, 0, 0}},
      {"aircraft, green enemy",
       [](GameState& s) { s.enc.ContactType = "A", s.enc.EnemyLevel = 1; },
       {0, 0, 1, 0, 0, 0, 0}},
      {"all ratings wounded 2",
       [](GameState& s) { RatingsWounded(s, 2, 2, 2, 2); },
       {0, 0, 0, -1, 1, 1, 1}},
      {"three ratings wounded",
       [](GameState& s) { RatingsWounded(s, 5, 2, 2, 1); },
       {0, 0, 0, 0, 0, 0, 0}},
      {"green crew", [](GameState& s) { s.crew.CrewLevel = 1; }, {0, 0, 0, -1, 1, 1, 1}},
      {"veteran crew", [](GameState& s) { s.crew.CrewLevel = 3; }, {0, 0, 0, 0, 0, 0, 0}},
      {"elite crew", [](GameState& s) { s.crew.CrewLevel = 4; }, {0, 0, 0, 1, 0, 0, 0}},
      {"1939", [](GameState& s) { s.campaign.Year = 1939; }, {0, 0, 0, 1, 0, 0, 0}},
      {"1941", [](GameState& s) { s.campaign.Year = 1941; }, {0, 0, 0, 0, 0, 0, 0}},
      {"1942", [](GameState& s) { s.campaign.Year = 1942; }, {0, 0, 0, -1, 0, 0, 0}},
      {"1943", [](GameState& s) { s.campaign.Year = 1943; }, {0, 0, 0, -2, 0, 0, 0}},
      {"1944", [](GameState& s) { s.campaign.Year = 1944; }, {0, 0, 0, 0, 0, 0, 0}},
      {"electric torpedo, medium range",
       [](GameState& s) { s.arms.TubeLoad[1] = "E"; },
       {0, 0, 0, 0, 1, 0, 0}},
      {"electric torpedo, long range",
       [](GameState& s) { s.arms.TubeLoad[1] = "E", s.enc.Range = 3; },
       {-1, -1, 0, 0, 2, 0, 0}},
      {"steam torpedo, long range",
       [](GameState& s) { s.arms.TubeLoad[1] = "S", s.enc.Range = 3; },
       {-1, -1, 0, 0, 0, 0, 0}},
  };
  // A fresh TestGame for every term keeps one case's changes from leaking into the next.
  for (const Term& term : terms) {
    SCOPED_TRACE(term.rule);
    TestGame tg;
    Neutral(tg.s);
    // Applied after Neutral, so a term can override neutral fields such as Year, Depth or Daytime.
    term.set(tg.s);
    // Comparing the whole array checks the changed term and also that the other six values stay at
    // zero.
    EXPECT_EQ(All(tg.g), term.expected);
  }
}

// At short range the approach counts the year and three medals only.
TEST(Modifiers, ApproachAtShortRange) {
  struct Case {
    int year;
    int medals;
    int expected;
  };
  // Years 1941–1943 add 1, 2 and 3, and 1944 adds nothing. Two medals change nothing, while three
  // or more give −1. Worked case: 1943 with three medals gives 3 − 1 = 2.
  const Case cases[] = {{1940, 0, 0}, {1941, 0, 1}, {1942, 0, 2}, {1943, 0, 3},
                        {1944, 0, 0}, {1943, 2, 3}, {1943, 3, 2}, {1940, 4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " medals " + std::to_string(c.medals));
    TestGame tg;
    Neutral(tg.s);
    tg.s.enc.Range = 1;
    tg.s.campaign.Year = c.year;
    tg.s.captain.Medals = c.medals;
    // Terms of the detection modifier that the short range ignores.
    tg.s.crew.CrewWounds[1] = 3;
    tg.s.boat.RuddersOk = false;
    tg.s.enc.Depth = 1;
    tg.s.enc.Detected = true;
    // At medium range an elite enemy adds +1 to the approach. Its absence from the expected values
    // shows that short range drops it as well.
    tg.s.enc.EnemyLevel = 4;
    EXPECT_EQ(EscortDetectApproachMod(tg.g), c.expected);
  }
}

// Torpedo range terms belong to the tube's own load.
TEST(Modifiers, TorpedoRangeTermPerTube) {
  TestGame tg;
  Neutral(tg.s);
  tg.s.enc.Range = 3;
  // Slot 0 is never read by these calls. TorpedoMod(g, n) reads TubeLoad[n], so at long range the
  // electric tubes 1 and 4 get +2, while steam and empty tubes get 0.
  tg.s.arms.TubeLoad = {"", "E", "S", "", "E", "S"};
  EXPECT_EQ(TorpedoMod(tg.g, 1), 2);
  EXPECT_EQ(TorpedoMod(tg.g, 2), 0);
  EXPECT_EQ(TorpedoMod(tg.g, 3), 0);
  EXPECT_EQ(TorpedoMod(tg.g, 4), 2);
  EXPECT_EQ(TorpedoMod(tg.g, 5), 0);
  // At short range the electric tube loses its range bonus entirely, compared with +1 at medium
  // and +2 at long range.
  tg.s.enc.Range = 1;
  EXPECT_EQ(TorpedoMod(tg.g, 1), 0);
}

// A mission box is the box at the whole part of the route position, at sea only.
TEST(Modifiers, MissionBoxOnAircraft) {
  struct Case {
    int patrol;
    float pos;
    int expected;
  };
  // The box is the floor of RoutePos. Patrol 3 at 3 or 3.5 is in mission box 3 and gives −1; at
  // 2.5 it is in box 2 and at 4 in box 4, so both give 0. Position 0 is port, and patrol 1 has no
  // mission at box 3.
  const Case cases[] = {
      {3, 3, -1},
      {3, 3.5f, -1},
      {3, 2.5f, 0},
      {3, 4, 0},
      {3, 0, 0},
      {4, 5, -1},
      {4, 6, 0},
      {1, 3, 0},
      {3, 8, 0},  // past the route's end, before the move
                  // closes the voyage
      {4, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("patrol " + std::to_string(c.patrol) + " at " + std::to_string(c.pos));
    TestGame tg;
    Neutral(tg.s);
    tg.s.patrol.PatrolIdx = c.patrol;
    tg.s.patrol.RoutePos = c.pos;
    EXPECT_EQ(AircraftAttackMod(tg.g), c.expected);
  }
}

}  // namespace
