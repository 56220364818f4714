// A random source that hands out the draws a test scripted, so a test reads
// like the rule table it checks. Running out of draws fails the test, unless
// the test lets a seeded generator take over after the script.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "random_source.h"

class ScriptedRandom : public RandomSource {
 public:
  // The draw that makes Roll(faces) give face.
  static float ForFace(int faces, int face);

  // Roll(6) faces, in order.
  ScriptedRandom& Dice(std::initializer_list<int> faces);
  ScriptedRandom& Die(int face) { return Face(6, face); }
  // One Roll(faces) giving face (Roll(12) faces run 2..12).
  ScriptedRandom& Face(int faces, int face);
  // A hit-table position 1..36 drawn straight from the source.
  ScriptedRandom& Letter(int position);
  ScriptedRandom& U(float u);
  // Once the script is used up, draws come from a generator with this seed.
  ScriptedRandom& ThenSeeded(float seed);

  float Draw() override;
  void Seed(float) override {}
  size_t Left() const { return draws_.size(); }
  int Drawn() const { return drawn_; }

 private:
  std::deque<float> draws_;
  std::optional<ProductionRandom> fallback_;
  int drawn_ = 0;
};
