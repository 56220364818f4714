// A target slot shows a badge behind its hit number only: none over the name
// of a sunk ship, none in an empty slot, none while no number is shown.
#include "form_fixture.h"
#include "picture_checks.h"

namespace {

class SlotBadgeTest : public FormTest {
 protected:
  double GroundShare(int slot) { return SlotGroundShare(form, slot); }
  bool NameReachesTheBadge(int slot) {
    const QImage shot = form.grab().toImage();
    return HasDarkPixel(shot,
                        Label(("LB_ShipHull(" + std::to_string(slot) + ")").c_str())->geometry());
  }
};

}  // namespace

TEST_F(SlotBadgeTest, OnlyAHitNumberHasABadge) {
  s.enc.Stage = EncounterStage::Attack;
  s.targets[1] = {2, 3, false, "Clan Macbeth", "9000"};
  s.targets[2] = {2, 0, true, "City of Wellington", "12714"};
  s.targets[3] = {};
  s.targets[4] = {4, 0, false, "HMS Sparrowhawk*", "1898"};
  form.ShowAll();
  ASSERT_EQ(Caption("LB_ShipHull(1)"), "3");
  ASSERT_EQ(Caption("LB_Ship(2)"), "City of Wellington (12714 тонн) потоплен");
  EXPECT_LT(GroundShare(1), 0.2);
  // The sunk ship's name runs on under the place of the number, uncovered.
  EXPECT_GT(GroundShare(2), 0.6);
  EXPECT_TRUE(NameReachesTheBadge(2));
  EXPECT_GT(GroundShare(3), 0.95);
  EXPECT_GT(GroundShare(4), 0.6);
}

// At stage 0 a ship still afloat keeps its picture but shows no number.
TEST_F(SlotBadgeTest, NoBadgeWithoutANumber) {
  s.enc.Stage = EncounterStage::Cruising;
  for (int i = 1; i <= 4; ++i) s.targets[i] = {i, 2, false, "Tern", "1800"};
  form.ShowAll();
  for (int i = 1; i <= 4; ++i) {
    ASSERT_EQ(Caption(("LB_ShipHull(" + std::to_string(i) + ")").c_str()), "");
    EXPECT_GT(GroundShare(i), 0.95) << i;
  }
}
