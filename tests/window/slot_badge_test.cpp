// A target slot shows a badge behind its hit number only: none over the name
// of a sunk ship, none in an empty slot, none while no number is shown. The
// caption keeps clear of the slot's number and badge.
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
  // The sunk ship's name stops short of the place of the number.
  EXPECT_GT(GroundShare(2), 0.6);
  EXPECT_FALSE(NameReachesTheBadge(2));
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

// The longest name of the list with a five-digit tonnage, afloat and sunk, in
// every slot: drawn at 9 px or more, inside the label, clear of the number
// and of the badge.
TEST_F(SlotBadgeTest, LongestCaptionKeepsClearOfNumberAndBadge) {
  QString longest;
  for (const ShipRow& ship : s.ShipTable.Rows) {
    const QString name = QString::fromStdString(std::string(s.ShipTable.Name(ship)));
    if (name.size() > longest.size()) longest = name;
  }
  ASSERT_GE(longest.size(), 18);
  s.enc.Stage = EncounterStage::Attack;
  for (int hits : {3, 0}) {
    for (int i = 1; i <= 4; ++i) s.targets[i] = {2, hits, false, longest.toStdString(), "12714"};
    form.ShowAll();
    for (int i = 1; i <= 4; ++i) {
      const std::string n = "(" + std::to_string(i) + ")";
      SCOPED_TRACE("slot " + std::to_string(i) + (hits ? " afloat" : " sunk"));
      ClickLabel* caption = Label(("LB_Ship" + n).c_str());
      ASSERT_TRUE(Utf8(caption->Caption()).find(" (12714 тонн)") != std::string::npos);
      const QRect drawn = caption->DrawnTextBounds().translated(caption->pos());
      EXPECT_GE(caption->DrawnFont().pixelSize(), 9);
      EXPECT_TRUE(caption->geometry().contains(drawn));
      EXPECT_FALSE(
          drawn.intersects(Label(("Label2(" + std::to_string(i - 1) + ")").c_str())->geometry()));
      EXPECT_FALSE(drawn.intersects(Label(("LB_ShipHull" + n).c_str())->geometry()));
    }
  }
}
