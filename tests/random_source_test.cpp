// The production random source with a fixed seed: the die is fair, Roll(12)
// never shows 1 and no draw reaches 1.0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "dice.h"
#include "game.h"
#include "recording_window.h"

namespace {

// Bundles a seeded production random source, a recording window and a game built on both; rng and
// win are declared first so they exist when g is constructed.
struct SeededGame {
  SeededGame() { rng.Seed(20240611.0f); }
  ProductionRandom rng;
  RecordingWindow win;
  Game g{rng, win};
};

}  // namespace

TEST(ProductionRandom, EveryFaceOfRoll6WithinHalfAPercentOfASixth) {
  SeededGame sg;
  constexpr int kRolls = 6000000;
  // Slots 1 to 6 are indexed by face directly; the others stay unused.
  std::array<int, 8> count{};
  for (int i = 0; i < kRolls; ++i) {
    const int face = Roll(sg.g, 6);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    ++count[face];
  }
  for (int face = 1; face <= 6; ++face) {
    const double share = static_cast<double>(count[face]) / kRolls;
    // The tolerance is half a percent of a sixth. With an expected 1,000,000 per face, each count
    // must land within about 5,000 of it.
    EXPECT_NEAR(share, 1.0 / 6, 0.005 / 6) << "face " << face;
  }
}

TEST(ProductionRandom, Roll12GivesTwoToTwelveEvenly) {
  SeededGame sg;
  constexpr int kRolls = 2200000;
  std::array<int, 14> count{};
  for (int i = 0; i < kRolls; ++i) {
    const int v = Roll(sg.g, 12);
    ASSERT_GE(v, 2) << "roll " << i;
    ASSERT_LE(v, 12) << "roll " << i;
    ++count[v];
  }
  // Each of the eleven values expects 200,000 of the 2,200,000 rolls, give or take 2,000 (one
  // percent).
  for (int v = 2; v <= 12; ++v)
    EXPECT_NEAR(static_cast<double>(count[v]) / kRolls, 1.0 / 11, 0.01 / 11) << "value " << v;
}

TEST(ProductionRandom, DrawsStayBelowOne) {
  ProductionRandom rng;
  rng.Seed(7.0f);
  float highest = 0;
  for (int i = 0; i < 20000000; ++i) {
    const float u = rng.Draw();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f) << "draw " << i;
    highest = std::max(highest, u);
  }
  // Close enough to 1 that the top of the range is reached at all.
  EXPECT_GT(highest, 0.99999f);
}

TEST(ProductionRandom, TheSameSeedGivesTheSameDraws) {
  ProductionRandom a, b;
  a.Seed(86399.5f);
  b.Seed(86399.5f);
  // ASSERT_EQ on floats demands bit-identical sequences, not merely close values.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Draw(), b.Draw()) << "draw " << i;
}
