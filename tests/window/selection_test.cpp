// Clicks on the tubes, the tube-target labels, the evasion squares and the
// target pictures.
#include "form_fixture.h"
#include "picture_box.h"

namespace {
std::string Member(const char* array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}
}  // namespace

class SelectionTest : public FormTest {
 protected:
  void ClickTube(int t) { Click(Find<PictureBox>(Member("IMG_Tube", t).c_str())); }
  void ClickAim(int k) { Click(Label(Member("LB_Target", k).c_str())); }
  QColor AimColour(int k) { return Label(Member("LB_Target", k).c_str())->BackColor(); }
  int ShownIcons(const char* array) {
    int n = 0;
    for (int i = 0; i <= 5; ++i) n += !Find<PictureBox>(Member(array, i).c_str())->isHidden();
    return n;
  }
};

// With both reserves in stock a bow tube cycles "" -> "S" -> "E" -> "".
TEST_F(SelectionTest, BowTubeCyclesThroughTheReserves) {
  struct Step {
    const char* load;
    int steam, electric;
  };
  const Step steps[] = {{"S", 4, 5}, {"E", 5, 4}, {"", 5, 5}};
  QImage empty = Find<PictureBox>("IMG_Tube(2)")->Picture().toImage();
  for (const Step& st : steps) {
    ClickTube(2);
    EXPECT_EQ(s.arms.TubeLoad[2], st.load);
    EXPECT_EQ(s.arms.SteamTorpedoes, st.steam);
    EXPECT_EQ(s.arms.ElectricTorpedoes, st.electric);
    // The refresh shows the reserves and the tube at once.
    EXPECT_EQ(ShownIcons("IMG_TorPG"), st.steam);
    EXPECT_EQ(ShownIcons("IMG_TorEL"), st.electric);
    EXPECT_EQ(Find<PictureBox>("IMG_Tube(2)")->Picture().toImage() == empty, *st.load == '\0');
  }
}

// "S" with no electric torpedo left empties the tube and loses its aim.
TEST_F(SelectionTest, SteamTubeWithoutElectricReserveEmptiesAndLosesItsAim) {
  s.arms.ElectricTorpedoes = 0;
  ClickTube(1);
  ClickAim(3);
  EXPECT_EQ(s.arms.TubeTarget[1], 3);
  ClickTube(1);
  EXPECT_EQ(s.arms.TubeLoad[1], "");
  EXPECT_EQ(s.arms.TubeTarget[1], 0);
  EXPECT_EQ(s.arms.SteamTorpedoes, 5);
  // The label stays red until the next aim click or salvo.
  EXPECT_EQ(AimColour(3), QColor(255, 0, 0));
}

// The aft tube only trades with its own reserve: "S"/"E" swap and back.
TEST_F(SelectionTest, AftTubeSwapsWithItsReserve) {
  ClickTube(5);
  EXPECT_EQ(s.arms.TubeLoad[5], "E");
  EXPECT_EQ(s.arms.AftReload, "S");
  EXPECT_FALSE(Find<PictureBox>("IMG_TorA")->isHidden());
  ClickTube(5);
  EXPECT_EQ(s.arms.TubeLoad[5], "S");
  EXPECT_EQ(s.arms.AftReload, "E");
  EXPECT_EQ(s.arms.SteamTorpedoes, 5);
  EXPECT_EQ(s.arms.ElectricTorpedoes, 5);
}

TEST_F(SelectionTest, AimingPaintsOneLabelOfTheTubeRed) {
  ClickTube(1);
  ClickAim(2);
  EXPECT_EQ(s.arms.TubeTarget[1], 2);
  ClickAim(4);
  EXPECT_EQ(s.arms.TubeTarget[1], 4);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(AimColour(k), k == 4 ? QColor(255, 0, 0) : QColor(255, 255, 255)) << k;
  // The aft tube's label 20 aims it at slot 4; tube 1 keeps its aim.
  ClickAim(20);
  EXPECT_EQ(s.arms.TubeTarget[5], 4);
  EXPECT_EQ(AimColour(20), QColor(255, 0, 0));
  EXPECT_EQ(AimColour(4), QColor(255, 0, 0));
  // Back to label 1: the tube's red label moves there.
  ClickAim(1);
  EXPECT_EQ(s.arms.TubeTarget[1], 1);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(AimColour(k), k == 1 ? QColor(255, 0, 0) : QColor(255, 255, 255)) << k;
  // A refresh never repaints the labels; the salvo's whitening does.
  form.ShowAll();
  EXPECT_EQ(AimColour(20), QColor(255, 0, 0));
  form.WhitenTubeTargets();
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(AimColour(k), QColor(255, 255, 255)) << k;
}

// An empty tube shows no aim and keeps the slot it had.
TEST_F(SelectionTest, AimingAnEmptyTubeOnlyWhitensItsLabels) {
  ClickTube(3);
  ClickAim(10);
  ClickTube(3);
  ClickTube(3);  // "E" -> "": the aim value stays 2
  EXPECT_EQ(s.arms.TubeLoad[3], "");
  ClickAim(11);
  EXPECT_EQ(s.arms.TubeTarget[3], 2);
  for (int k = 9; k <= 12; ++k) EXPECT_EQ(AimColour(k), QColor(255, 255, 255)) << k;
}

TEST_F(SelectionTest, SquareClickChoosesTheEvasion) {
  s.patrol.RoutePos = 3;
  s.enc.Stage = EncounterStage::Attack;
  form.ShowAll();
  Click(Label("LBManevr(6)"));
  EXPECT_EQ(s.enc.Maneuver, 6);
  EXPECT_EQ(Label("LBManevr(6)")->BackColor(), QColor(255, 0, 0));
  Click(Label("LBManevr(2)"));
  EXPECT_EQ(Label("LBManevr(6)")->BackColor(), QColor(255, 255, 128));
  EXPECT_EQ(Label("LBManevr(2)")->BackColor(), QColor(255, 0, 0));
}

// A click on a target's picture is a deck-gun shot at that slot.
TEST_F(SelectionTest, ClickOnATargetPictureFiresTheGun) {
  s.patrol.RoutePos = 3;
  s.enc.Stage = EncounterStage::Attack;
  s.enc.GunShots = 2;
  s.enc.GunMode = true;
  s.targets[2] = {1, 2, false, "Kora", "2100"};
  form.ShowAll();
  std::string before = form.MessageText();
  rng.Dice({1, 1, 3});  // a hit of one
  Click(Find<PictureBox>("IMG_Ship(2)"));
  EXPECT_EQ(s.arms.GunAmmo, 9);
  EXPECT_EQ(s.enc.GunShots, 1);
  EXPECT_EQ(s.targets[2].ShipHits, 1);
  EXPECT_EQ(form.MessageText().substr(before.size()), ">Попадание из пушки по цели  2\r\n");
  EXPECT_TRUE(Find<PictureBox>("IMG_GunAmmo(9)")->isHidden());
  // The name label takes the same shot: the second sinks the ship.
  rng.Dice({1, 1, 3});
  Click(Label("LB_Ship(2)"));
  EXPECT_EQ(s.targets[2].ShipHits, 0);
  EXPECT_EQ(s.captain.TotalTonnage, 2100);
  EXPECT_TRUE(s.enc.GunSpent);
}

// Without the aiming mode a click on a target does nothing.
TEST_F(SelectionTest, ClickOnATargetWithoutAimingDoesNothing) {
  s.enc.Stage = EncounterStage::Attack;
  s.targets[1] = {1, 2, false, "Kora", "2100"};
  form.ShowAll();
  std::string before = form.MessageText();
  Click(Label("LB_Ship(1)"));
  Click(Find<PictureBox>("IMG_Ship(1)"));
  EXPECT_EQ(s.arms.GunAmmo, 10);
  EXPECT_EQ(form.MessageText(), before);
}
