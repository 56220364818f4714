// Each command button runs its own handler: a click leaves the same state and
// message text as calling that handler directly on a copy with the same dice.
#include <functional>
#include <random>

#include "combat.h"
#include "contact.h"
#include "form_fixture.h"
#include "gun.h"
#include "patrol_turn.h"
#include "refit.h"
#include "salvo.h"
#include "test_game.h"

namespace {

// One row per command button: the object name to click, the handler to call directly, and a
// function that crafts a state in which the test expects that button to be shown enabled.
struct ButtonCase {
  const char* button;
  void (*handler)(Game&);
  std::function<void(GameState&)> craft;
};

// Route position 3 puts the boat past the port box, so the sea-going buttons can apply.
void AtSea(GameState& s) { s.patrol.RoutePos = 3; }

// Builds on AtSea: a daytime ship contact at the Sighted stage, with one afloat target in slot 1.
void ShipsSighted(GameState& s) {
  AtSea(s);
  s.enc.ContactType = ContactLetter::Ship;
  s.enc.Daytime = true;
  s.enc.Stage = EncounterStage::Sighted;
  s.targets[1] = {2, 2, false, "Clan Macbeth", "9000"};
}

// Starts from the sighted ships and moves into combat round 2 at depth 2, at the given stage.
void InRound(GameState& s, EncounterStage stage) {
  ShipsSighted(s);
  s.enc.Stage = stage;
  s.enc.CombatRound = 2;
  s.enc.Depth = 2;
}

// CMD_Move needs no crafting; the test asserts that the fixture's start state already enables it.
const ButtonCase kButtons[] = {
    {"CMD_Move", CMD_Move_Click, [](GameState&) {}},
    {"CMD_MoveBack1", CMD_MoveBack1_Click,
     [](GameState& s) {
       AtSea(s);
       s.patrol.PatrolCancelled = true;
     }},
    {"CMD_Cancel", CMD_Cancel_Click, AtSea},
    {"CMD_Radar", CMD_Radar_Click,
     [](GameState& s) {
       AtSea(s);
       s.enc.ContactType = ContactLetter::Ship;
       s.enc.Stage = EncounterStage::Contact;
     }},
    {"CMD_Night", CMD_Night_Click, ShipsSighted},
    {"CMD_Attack", CMD_Attack_Click, ShipsSighted},
    {"CMD_TorpedoAttack", CMD_TorpedoAttack_Click,
     [](GameState& s) {
       InRound(s, EncounterStage::Attack);
       s.arms.TubeLoad[1] = TorpedoKind::Steam;
       s.arms.TubeTarget[1] = 1;
     }},
    {"CMD_NoAttack", CMD_NoAttack_Click, [](GameState& s) { InRound(s, EncounterStage::Attack); }},
    {"CMD_Gun", CMD_Gun_Click,
     [](GameState& s) {
       InRound(s, EncounterStage::Attack);
       // Overrides the depth 2 that InRound sets.
       s.enc.Depth = 1;
     }},
    {"CMD_Deep", CMD_Deep_Click, [](GameState& s) { InRound(s, EncounterStage::Detected); }},
    {"CMD_Chase", CMD_Chase_Click, [](GameState& s) { InRound(s, EncounterStage::AfterRound); }},
    {"CMD_Zenit", CMD_Zenit_Click,
     [](GameState& s) {
       AtSea(s);
       s.enc.Stage = EncounterStage::Aircraft;
     }},
    {"CMD_Fix", CMD_Fix_Click, [](GameState& s) { s.campaign.PortMonths = 2; }},
};

// The same draws for the click and for the direct call.
std::vector<float> SomeDraws() {
  // A fixed seed gives every run the same 400 draws, enough for any single handler here.
  std::mt19937 gen(43);
  std::vector<float> draws(400);
  // The top 24 bits of each 32-bit draw, scaled by 2^-24, give a float in [0, 1): the largest
  // draw, 4294967295, becomes 16777215 / 16777216, just under 1.
  for (float& u : draws) u = static_cast<float>(gen() >> 8) * (1.0f / 16777216.0f);
  return draws;
}

// Each part of the state is compared on its own, so a failure names the part that differs.
void ExpectSameState(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.campaign, b.campaign);
  EXPECT_EQ(a.captain, b.captain);
  EXPECT_EQ(a.patrol, b.patrol);
  EXPECT_EQ(a.boat, b.boat);
  EXPECT_EQ(a.crew, b.crew);
  EXPECT_EQ(a.arms, b.arms);
  EXPECT_EQ(a.enc, b.enc);
  EXPECT_EQ(a.targets, b.targets);
  EXPECT_EQ(a.journal, b.journal);
}

}  // namespace

TEST_F(FormTest, EachButtonRunsItsOwnHandler) {
  const GameState start = s;
  const std::vector<float> draws = SomeDraws();
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.button);
    // Each case restarts from the untouched start state, so no button's changes carry into the
    // next case.
    s = start;
    c.craft(s);
    // The refresh sets which buttons are enabled from the crafted state; a disabled button's click
    // would not run the handler, so the case stops there.
    form.ShowAll();
    ASSERT_TRUE(Button(c.button)->isEnabled());

    // The direct copy takes the state, both bars and the message text as they stand before the
    // click, so both paths start equal.
    TestGame direct;
    direct.s = s;
    direct.win.rangeBar = s.enc.Range;
    direct.win.depthBar = s.enc.Depth;
    direct.win.text = form.MessageText();
    // Both queues get the same draws in the same order.
    for (float u : draws) {
      rng.U(u);
      direct.rng.U(u);
    }

    Click(Button(c.button));
    c.handler(direct.g);
    ExpectSameState(s, direct.s);
    EXPECT_EQ(form.MessageText(), direct.win.text);
    EXPECT_FALSE(form.CareerEnded());
    // Equal counts left show that both paths used the same number of draws; the queue is then
    // drained so leftovers cannot feed the next case.
    EXPECT_EQ(rng.Left(), direct.rng.Left());
    while (rng.Left() > 0) rng.Draw();
  }
}
