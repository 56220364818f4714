// Which commands, bars, squares and pursuit choices each stage offers.
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

#include "form_fixture.h"

namespace {

// One row of the stage table: the stage to set, a function that shapes the state first, and what
// the window must then offer. The squares are the six LBManevr labels, and the two bar flags say
// whether each scroll bar is enabled.
struct StageCase {
  const char* what;
  EncounterStage stage;
  std::function<void(GameState&)> craft;
  std::vector<std::string> enabled;  // in layout order, CMD_Cancel and CMD_Log always
  bool squares;
  bool rangeBar;
  bool depthBar;
  // Defaults to false, so rows giving seven values leave both radio buttons hidden. Only the
  // convoy row with a hit ship still afloat gives an eighth value of true.
  bool pursuitChoice = false;
};

// Route position 3 takes the boat out of port; the refit test below shows that port ends at 1.
void AtSea(GameState& s) { s.patrol.RoutePos = 3; }

// Neighbouring rows differ in one field, so each case isolates one condition: PortMonths alone
// turns on CMD_Fix in port, and daytime alone adds CMD_Night to a ship sighting.
const StageCase kCases[] = {
    {"in port, fresh",
     EncounterStage::Cruising,
     [](GameState&) {},
     {"CMD_Move"},
     false,
     true,
     true},
    {"in port after a month",
     EncounterStage::Cruising,
     [](GameState& s) { s.campaign.PortMonths = 1; },
     {"CMD_Move", "CMD_Fix"},
     false,
     true,
     true},
    {"at sea, cancelled",
     EncounterStage::Cruising,
     [](GameState& s) {
       AtSea(s);
       // Months in port stay irrelevant once at sea: CMD_Fix is not expected here.
       s.campaign.PortMonths = 4;
       s.patrol.PatrolCancelled = true;
     },
     {"CMD_MoveBack1", "CMD_Move"},
     false,
     true,
     true},
    {"contact", EncounterStage::Contact, AtSea, {"CMD_Radar"}, false, true, true},
    {"sighted by day",
     EncounterStage::Sighted,
     [](GameState& s) {
       AtSea(s);
       s.enc.Daytime = true;
       s.enc.ContactType = "S";
     },
     {"CMD_Night", "CMD_Attack", "CMD_NoAttack"},
     false,
     true,
     true},
    {"sighted at night",
     EncounterStage::Sighted,
     [](GameState& s) {
       AtSea(s);
       s.enc.ContactType = "S";
     },
     {"CMD_Attack", "CMD_NoAttack"},
     false,
     true,
     true},
    {"warships by day",
     EncounterStage::Sighted,
     [](GameState& s) {
       AtSea(s);
       s.enc.Daytime = true;
       // Warships by day still get no night option, unlike a ship contact "S" by day.
       s.enc.ContactType = "O";
     },
     {"CMD_Attack", "CMD_NoAttack"},
     false,
     true,
     true},
    {"sighted on weather duty",
     EncounterStage::Sighted,
     [](GameState& s) {
       AtSea(s);
       s.enc.Daytime = true;
       // On weather duty a sighting can only be declined.
       s.patrol.WeatherMission = true;
     },
     {"CMD_NoAttack"},
     false,
     true,
     true},
    {"sighted, patrol cancelled",
     EncounterStage::Sighted,
     [](GameState& s) {
       AtSea(s);
       s.enc.Daytime = true;
       s.patrol.PatrolCancelled = true;
     },
     {"CMD_NoAttack"},
     false,
     true,
     true},
    {"attack, surfaced, unescorted",
     EncounterStage::Attack,
     [](GameState& s) {
       AtSea(s);
       s.enc.GunShots = 2;
     },
     {"CMD_TorpedoAttack", "CMD_NoAttack", "CMD_Gun"},
     true,
     false,
     false},
    {"attack under escort",
     EncounterStage::Attack,
     [](GameState& s) {
       AtSea(s);
       s.enc.Escort = true;
     },
     {"CMD_TorpedoAttack", "CMD_NoAttack"},
     true,
     false,
     false},
    {"attack after the salvo, submerged",
     EncounterStage::Attack,
     [](GameState& s) {
       AtSea(s);
       s.enc.TorpedoFired = true;
       // After the salvo, and submerged, torpedoes and gun are both gone.
       s.enc.Depth = 2;
     },
     {"CMD_NoAttack"},
     true,
     false,
     false},
    {"attack, gun broken, detected",
     EncounterStage::Attack,
     [](GameState& s) {
       AtSea(s);
       s.boat.GunOk = false;
       s.enc.Detected = true;
     },
     {"CMD_NoAttack"},
     true,
     false,
     false},
    {"attack, gun spent",
     EncounterStage::Attack,
     [](GameState& s) {
       AtSea(s);
       s.enc.GunSpent = true;
     },
     {"CMD_TorpedoAttack", "CMD_NoAttack"},
     true,
     false,
     false},
    {"detected in round 1",
     EncounterStage::Detected,
     [](GameState& s) {
       AtSea(s);
       // In round 1 of detection CMD_Deep is not offered; the next row shows that round 2 adds it.
       s.enc.CombatRound = 1;
     },
     {"CMD_NoAttack"},
     true,
     false,
     false},
    {"detected in round 2",
     EncounterStage::Detected,
     [](GameState& s) {
       AtSea(s);
       s.enc.CombatRound = 2;
     },
     {"CMD_NoAttack", "CMD_Deep"},
     true,
     false,
     false},
    {"after a round, single damaged ship",
     EncounterStage::AfterRound,
     [](GameState& s) {
       AtSea(s);
       s.enc.ContactType = "S";
       s.targets[1] = {1, 1, true, "Alpha", "3000"};
     },
     {"CMD_NoAttack", "CMD_Chase"},
     true,
     true,
     false},
    {"after a convoy round, damaged ship afloat",
     EncounterStage::AfterRound,
     [](GameState& s) {
       AtSea(s);
       s.enc.ContactType = "C";
       // Slot fields run pic, hits, damaged, name, tonnage; 2 hits left with the damaged flag set
       // is a hit ship afloat, which offers the pursuit choice.
       s.targets[2] = {2, 2, true, "Beta", "8000"};
     },
     {"CMD_NoAttack", "CMD_Chase"},
     true,
     true,
     false,
     true},
    {"after a convoy round, damaged ship sunk",
     EncounterStage::AfterRound,
     [](GameState& s) {
       AtSea(s);
       s.enc.ContactType = "C";
       // The same ship with 0 hits counts as sunk, so the pursuit choice stays hidden although
       // CMD_Chase is still offered.
       s.targets[2] = {2, 0, true, "Beta", "8000"};
     },
     {"CMD_NoAttack", "CMD_Chase"},
     true,
     true,
     false},
    {"after a round, detected",
     EncounterStage::AfterRound,
     [](GameState& s) {
       AtSea(s);
       s.enc.Detected = true;
     },
     {"CMD_NoAttack"},
     true,
     true,
     false},
    {"aircraft", EncounterStage::Aircraft, AtSea, {"CMD_Zenit"}, false, true, false},
    // 6 to 8 are never set; the window offers nothing for them.
    {"never set", static_cast<EncounterStage>(7), AtSea, {}, false, true, true},
};

}  // namespace

TEST_F(FormTest, EachStageEnablesExactlyItsCommands) {
  for (const StageCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The state is restored after each case, so every row starts from start-up; otherwise, for
    // example, PatrolCancelled from one row would reach the next.
    GameState fresh = s;
    c.craft(s);
    s.enc.Stage = c.stage;
    form.ShowAll();

    // The expected list walks the whole layout order and keeps listed names plus the two always-on
    // ones, so a row may list names in any order while EnabledCommands returns layout order.
    std::vector<std::string> expected;
    // The buttons in layout order, then the two that are always enabled.
    for (const char* name : {"CMD_MoveBack1", "CMD_Move", "CMD_Radar", "CMD_Night", "CMD_Attack",
                             "CMD_TorpedoAttack", "CMD_NoAttack", "CMD_Chase", "CMD_Zenit",
                             "CMD_Gun", "CMD_Deep", "CMD_Fix", "CMD_Cancel", "CMD_Log"})
      if (std::find(c.enabled.begin(), c.enabled.end(), name) != c.enabled.end() ||
          std::string(name) == "CMD_Cancel" || std::string(name) == "CMD_Log")
        expected.push_back(name);
    EXPECT_EQ(EnabledCommands(), expected);

    // The squares are checked with isHidden, which follows the form's own show and hide calls even
    // though the window is never put on screen.
    for (int k = 1; k <= 6; ++k) {
      std::string name = "LBManevr(" + std::to_string(k) + ")";
      EXPECT_EQ(!Label(name.c_str())->isHidden(), c.squares) << name;
    }
    EXPECT_EQ(Find<QScrollBar>("HScroll1")->isEnabled(), c.rangeBar);
    EXPECT_EQ(Find<QScrollBar>("VScroll1")->isEnabled(), c.depthBar);
    // Both radio buttons are shown or hidden together.
    EXPECT_EQ(!Find<QRadioButton>("OP_Target(0)")->isHidden(), c.pursuitChoice);
    EXPECT_EQ(!Find<QRadioButton>("OP_Target(1)")->isHidden(), c.pursuitChoice);
    s = fresh;
  }
}

// The chosen square is red, the others light yellow.
TEST_F(FormTest, ChosenSquareIsRed) {
  // The squares are shown in the Detected stage; Maneuver 5 picks the fifth one.
  s.enc.Stage = EncounterStage::Detected;
  s.enc.Maneuver = 5;
  form.ShowAll();
  for (int k = 1; k <= 6; ++k) {
    std::string name = "LBManevr(" + std::to_string(k) + ")";
    EXPECT_EQ(Label(name.c_str())->BackColor(), k == 5 ? QColor(255, 0, 0) : QColor(255, 255, 128))
        << name;
  }
}

TEST_F(FormTest, RefitIsOfferedOnlyInPortAfterAMonth) {
  s.campaign.PortMonths = 3;
  // RoutePos is fractional; any position below 1 still counts as port, so 0.5 keeps the refit
  // while 1 removes it.
  s.patrol.RoutePos = 0.5f;  // half a box out: still in port
  form.ShowAll();
  EXPECT_TRUE(Button("CMD_Fix")->isEnabled());
  s.patrol.RoutePos = 1;
  form.ShowAll();
  EXPECT_FALSE(Button("CMD_Fix")->isEnabled());
}

// The pursuit reads the player's choice from the state.
TEST_F(FormTest, PursuitChoiceWritesTheState) {
  // After start-up the pursuit aims at the convoy; checking a button writes the state at once,
  // without a ShowAll.
  EXPECT_TRUE(s.enc.PursueConvoy);
  Find<QRadioButton>("OP_Target(1)")->setChecked(true);
  EXPECT_FALSE(s.enc.PursueConvoy);
  Find<QRadioButton>("OP_Target(0)")->setChecked(true);
  EXPECT_TRUE(s.enc.PursueConvoy);
}
