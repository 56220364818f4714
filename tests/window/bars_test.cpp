// The range and depth bars, their nested refreshes and the depth marker.
#include <QScrollBar>

#include "form_fixture.h"
#include "picture_box.h"

class BarsTest : public FormTest {
 protected:
  QScrollBar* Range() { return Find<QScrollBar>("HScroll1"); }
  QScrollBar* Depth() { return Find<QScrollBar>("VScroll1"); }
  // Ticks until the animation switches itself off.
  int RunMarker() {
    int ticks = 0;
    while (form.Timer1On() && ticks < 1000) {
      form.Timer1_Timer();
      ++ticks;
    }
    return ticks;
  }
};

// Start-up: NewPatrol's refresh moves the range bar, whose handler refreshes
// inside it; the closing refresh finds both bars set.
TEST_F(BarsTest, StartupRunsOneNestedRefresh) {
  ScriptedRandom dice;
  dice.ThenSeeded(kSeed);
  Game other(dice);
  other.ProgramFolder = game.ProgramFolder;
  Form1 fresh(other);
  fresh.FormLoad();
  EXPECT_EQ(fresh.Refreshes(), 3);
  EXPECT_EQ(fresh.DeepestRefresh(), 2);
}

TEST_F(BarsTest, RangeBarSetsTheRange) {
  form.ResetRefreshCount();
  Range()->setValue(3);
  EXPECT_EQ(s.enc.Range, 3);
  EXPECT_EQ(Caption("LB_Dist"), "Дистанция: большая");
  EXPECT_EQ(form.Refreshes(), 1);
}

// The player cannot reach 3: the handler puts the bar back to 2, running
// itself once more inside.
TEST_F(BarsTest, DepthBarRefusesTheDeepDive) {
  form.ResetRefreshCount();
  Depth()->setValue(3);
  EXPECT_EQ(Depth()->value(), 2);
  EXPECT_EQ(s.enc.Depth, 2);
  EXPECT_EQ(form.Refreshes(), 2);
  EXPECT_FLOAT_EQ(form.DeepTarget(), 127.5f);
}

// After the deep dive the refresh moves the bar to 3 and the handler keeps
// it; the player may come back up.
TEST_F(BarsTest, DeepDiveHoldsTheBarAtThree) {
  s.enc.Depth = 3;
  form.ShowAll();
  EXPECT_EQ(Depth()->value(), 3);
  EXPECT_EQ(s.enc.Depth, 3);
  EXPECT_EQ(Caption("LB_Under"), "На глубине");
  EXPECT_FLOAT_EQ(form.DeepTarget(), 207.0f);
  Depth()->setValue(1);
  EXPECT_EQ(s.enc.Depth, 1);
  EXPECT_FLOAT_EQ(form.DeepTarget(), 48.0f);
}

// A new patrol with both bars moved: the depth bar's refresh runs inside the
// range bar's, two levels below the outer one.
TEST_F(BarsTest, BothBarsChangedNestTwoDeep) {
  Range()->setValue(1);
  Depth()->setValue(2);
  s.enc.Range = 2;
  s.enc.Depth = 1;
  form.ResetRefreshCount();
  form.ShowAll();
  EXPECT_EQ(form.Refreshes(), 3);
  EXPECT_EQ(form.DeepestRefresh(), 3);
  EXPECT_EQ(Range()->value(), 2);
  EXPECT_EQ(Depth()->value(), 1);
}

TEST_F(BarsTest, SurfacingByDayUnderEscortWarns) {
  const std::string warning = ">Всплывать днем опасно - эскорт!\r\n";
  Depth()->setValue(2);
  s.enc.Escort = true;
  s.enc.Daytime = true;
  Depth()->setValue(1);
  EXPECT_TRUE(EndsWith(form.MessageText(), warning));
  EXPECT_EQ(s.enc.Depth, 1);

  Depth()->setValue(2);
  s.enc.Daytime = false;
  std::string before = form.MessageText();
  Depth()->setValue(1);
  EXPECT_EQ(form.MessageText(), before);
}

// Targets 48, 127.5 and 207 px; a twentieth of the way per tick, resting
// 9 to 9.5 px short.
TEST_F(BarsTest, MarkerGlidesAndRestsShortOfItsTarget) {
  EXPECT_FLOAT_EQ(form.DeepTop(), 56);
  Depth()->setValue(2);
  EXPECT_TRUE(form.Timer1On());
  EXPECT_FLOAT_EQ(form.DeepTarget(), 127.5f);
  form.Timer1_Timer();
  EXPECT_FLOAT_EQ(form.DeepTop(), 56 + 71.5f / 20);
  RunMarker();
  EXPECT_FALSE(form.Timer1On());
  float shortBy = form.DeepTarget() - form.DeepTop();
  EXPECT_GE(shortBy, 9.0f);
  EXPECT_LE(shortBy, 9.5f);
  EXPECT_EQ(Find<PictureBox>("IMG_Deep")->y(), static_cast<int>(std::lround(form.DeepTop())));

  // A change while moving only rewrites the target.
  Depth()->setValue(1);
  form.Timer1_Timer();
  Depth()->setValue(2);
  RunMarker();
  shortBy = 127.5f - form.DeepTop();
  EXPECT_GE(shortBy, 9.0f);
  EXPECT_LE(shortBy, 9.5f);
}

// From less than 10 px away the marker makes one step and stops.
TEST_F(BarsTest, MarkerNearItsTargetMakesOneStep) {
  Depth()->setValue(2);
  Depth()->setValue(1);  // target 48, marker still at 56
  EXPECT_EQ(RunMarker(), 1);
  EXPECT_FLOAT_EQ(form.DeepTop(), 56 - 8.0f / 20);
}
