// The seams every rules test stands on: the die and the scripted source.
#include <gtest/gtest.h>

#include "dice.h"
#include "test_game.h"
#include "text_forms.h"

// The draws the script makes for a face come back from the die as that face.
TEST(Dice, ScriptedFacesComeBackAsScripted) {
  struct Case {
    int faces, face;
  };
  const Case cases[] = {{6, 1}, {6, 6}, {6, 3}, {12, 2}, {12, 12}, {300, 300}, {1, 1}};
  TestGame tg;
  for (const Case& c : cases) tg.rng.Face(c.faces, c.face);
  for (const Case& c : cases) EXPECT_EQ(Roll(tg.g, c.faces), c.face) << c.faces;
  EXPECT_EQ(tg.rng.Left(), 0u);
}

TEST(TextForms, SignedAndPlain) {
  EXPECT_EQ(Signed(3), " 3");
  EXPECT_EQ(Signed(0), " 0");
  EXPECT_EQ(Signed(-1), "-1");
  EXPECT_EQ(Plain(-1), "-1");
  EXPECT_EQ(SignedNum(123456), " 123456");
  EXPECT_EQ(SignedNum(0), " 0");
  EXPECT_EQ(PadLeft("Атлантика", 20), std::string(11, ' ') + "Атлантика");
  EXPECT_EQ(PadLeft("Британские острова (M)", 20), "Британские острова (M)");
  EXPECT_EQ(NumericValue("8000"), 8000);
  EXPECT_EQ(NumericValue("12.5t"), 12.5);
  EXPECT_EQ(NumericValue("abc"), 0);
}
