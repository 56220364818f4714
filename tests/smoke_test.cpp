// The seams every rules test stands on: the die and the scripted source.
#include <gtest/gtest.h>

#include "dice.h"
#include "test_game.h"
#include "text_forms.h"

TEST(Dice, ScriptedFacesComeBackAsScripted) {
  TestGame tg;
  tg.rng.Dice({1, 6, 3}).Face(12, 2).Face(12, 12).Face(300, 300).Face(1, 1);
  EXPECT_EQ(Roll(tg.g, 6), 1);
  EXPECT_EQ(Roll(tg.g, 6), 6);
  EXPECT_EQ(Roll(tg.g, 6), 3);
  EXPECT_EQ(Roll(tg.g, 12), 2);
  EXPECT_EQ(Roll(tg.g, 12), 12);
  EXPECT_EQ(Roll(tg.g, 300), 300);
  EXPECT_EQ(Roll(tg.g, 1), 1);
}

TEST(Dice, EdgeDrawsStayInRange) {
  TestGame tg;
  const float justBelowOne = 1.0f - 1.0f / 16777216.0f;
  tg.rng.U(0.0f).U(justBelowOne).U(0.0f).U(justBelowOne).U(justBelowOne);
  EXPECT_EQ(Roll(tg.g, 6), 1);
  EXPECT_EQ(Roll(tg.g, 6), 6);
  EXPECT_EQ(Roll(tg.g, 12), 2);
  EXPECT_EQ(Roll(tg.g, 12), 12);
  EXPECT_EQ(Roll(tg.g, 350), 350);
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
