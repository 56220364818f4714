// System and engine labels: colours, the repair marker's tooltip, the blink
// and repair clicks.
#include "form_fixture.h"

namespace {
const QColor kGreen(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0);
}

TEST_F(FormTest, LabelColoursFollowTheLabelRule) {
  s.boat.RuddersOk = false;    // open attempt
  s.boat.PeriscopeOk = false;  // failed attempt
  s.boat.PeriscopeNofixed = true;
  s.boat.EngineOk[4] = false;
  form.ShowAll();
  EXPECT_EQ(Label("LB_Misc(10)")->BackColor(), kYellow);
  EXPECT_EQ(Utf8(Label("LB_Misc(10)")->ToolTipText()), "1");
  EXPECT_TRUE(s.boat.RepairPending.Misc[kMiscRudders]);
  EXPECT_EQ(Label("LB_Misc(2)")->BackColor(), kRed);
  EXPECT_EQ(Utf8(Label("LB_Misc(2)")->ToolTipText()), "");
  EXPECT_EQ(Label("LB_Engine(4)")->BackColor(), kYellow);
  EXPECT_EQ(Utf8(Label("LB_Engine(4)")->ToolTipText()), "1");
  EXPECT_EQ(Label("LB_Misc(0)")->BackColor(), kGreen);
  EXPECT_EQ(Utf8(Label("LB_Misc(0)")->ToolTipText()), "");

  // A new patrol makes everything work: green, unmarked, no tooltip.
  s.boat.RuddersOk = true;
  s.boat.EngineOk[4] = true;
  form.ShowAll();
  EXPECT_EQ(Label("LB_Misc(10)")->BackColor(), kGreen);
  EXPECT_EQ(Utf8(Label("LB_Misc(10)")->ToolTipText()), "");
  EXPECT_FALSE(s.boat.RepairPending.Misc[kMiscRudders]);
  EXPECT_FALSE(s.boat.RepairPending.Engine[4]);
}

// Marked labels blink in step, red at the first tick and yellow at the next;
// a failed one stays red.
TEST_F(FormTest, MarkedLabelsBlinkYellowAndRed) {
  s.boat.RadioOk = false;
  s.boat.EngineOk[1] = false;
  s.boat.FlakOk = false;
  s.boat.FlakNofixed = true;
  form.ShowAll();
  const char* blinking[] = {"LB_Misc(3)", "LB_Engine(1)"};
  for (const char* n : blinking) EXPECT_EQ(Label(n)->BackColor(), kYellow) << n;
  form.Timer2_Timer();
  for (const char* n : blinking) EXPECT_EQ(Label(n)->BackColor(), kRed) << n;
  EXPECT_EQ(Label("LB_Misc(1)")->BackColor(), kRed);
  form.Timer2_Timer();
  for (const char* n : blinking) EXPECT_EQ(Label(n)->BackColor(), kYellow) << n;
  EXPECT_EQ(Label("LB_Misc(1)")->BackColor(), kRed);
  EXPECT_EQ(Label("LB_Misc(0)")->BackColor(), kGreen);
  // Every refresh puts the marked labels back into the yellow phase.
  form.Timer2_Timer();
  form.ShowAll();
  EXPECT_EQ(Label("LB_Misc(3)")->BackColor(), kYellow);
  form.Timer2_Timer();
  EXPECT_EQ(Label("LB_Misc(3)")->BackColor(), kRed);
}

// A click on a blinking label is the repair attempt; a spare part makes it
// succeed whatever the die.
TEST_F(FormTest, ClickOnABlinkingLabelRepairs) {
  s.boat.RuddersOk = false;
  s.patrol.SpareParts = 2;
  form.ShowAll();
  Click(Label("LB_Misc(10)"));
  EXPECT_TRUE(s.boat.RuddersOk);
  EXPECT_EQ(s.patrol.SpareParts, 1);
  EXPECT_TRUE(EndsWith(form.MessageText(), ">Рули починены\r\n"));
  EXPECT_EQ(Label("LB_Misc(10)")->BackColor(), kGreen);
  EXPECT_EQ(Utf8(Label("LB_Misc(10)")->ToolTipText()), "");

  s.boat.EngineOk[2] = false;
  form.ShowAll();
  Click(Label("LB_Engine(2)"));
  EXPECT_TRUE(s.boat.EngineOk[2]);
  EXPECT_EQ(Label("LB_Engine(2)")->BackColor(), kGreen);
}

// Repairs are allowed only at stages 0, 2 and 5.
TEST_F(FormTest, RepairClicksDoNothingDuringActionStages) {
  s.patrol.RoutePos = 3;
  s.boat.HydrophoneOk = false;
  s.boat.EngineOk[3] = false;
  for (EncounterStage stage : {EncounterStage::Contact, EncounterStage::Attack,
                               EncounterStage::Detected, EncounterStage::Aircraft}) {
    SCOPED_TRACE(static_cast<int>(stage));
    s.enc.Stage = stage;
    form.ShowAll();
    std::string before = form.MessageText();
    Click(Label("LB_Misc(9)"));
    Click(Label("LB_Engine(3)"));
    EXPECT_FALSE(s.boat.HydrophoneOk);
    EXPECT_FALSE(s.boat.HydrophoneNofixed);
    EXPECT_FALSE(s.boat.EngineOk[3]);
    EXPECT_FALSE(s.boat.EngineNofixed[3]);
    EXPECT_EQ(form.MessageText(), before);
    EXPECT_EQ(Utf8(Label("LB_Misc(9)")->ToolTipText()), "1");
  }
}

// Clicks on a working label, the crew, the patrol boxes or the panel change nothing.
TEST_F(FormTest, ClicksWithoutAHandlerChangeNothing) {
  std::string before = form.MessageText();
  GameState saved = s;
  for (const char* n : {"LB_Misc(0)", "LBCrew(1)", "LB_Patrol(0)", "LB_Mzk", "LB_Stage"})
    Click(Label(n));
  EXPECT_EQ(form.MessageText(), before);
  EXPECT_EQ(s.boat.GunOk, saved.boat.GunOk);
  EXPECT_EQ(s.enc.Stage, saved.enc.Stage);
}
