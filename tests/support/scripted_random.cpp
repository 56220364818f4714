/*
 * Queues floats chosen so that a roll made from them lands on a scripted face, and hands them out
 * in order; once the queue is empty it either defers to a seeded generator or fails the test.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

float ScriptedRandom::ForFace(int faces, int face) {
  // Roll(12) faces run 2..12, so for it lo is 2 and n is 11.
  const int lo = faces == 12 ? 2 : 1;
  const int n = faces - lo + 1;
  if (face < lo || face >= lo + n) {
    throw std::invalid_argument("face " + std::to_string(face) + " cannot come from Roll(" +
                                std::to_string(faces) + ")");
  }
  // The draw sits in the middle of the face's 1/n band, away from its edges: Roll(12) giving 12 is
  // (10 + 0.5) / 11, about 0.9545.
  return (static_cast<float>(face - lo) + 0.5f) / static_cast<float>(n);
}

ScriptedRandom& ScriptedRandom::Dice(std::initializer_list<int> faces) {
  for (int f : faces) Face(6, f);
  return *this;
}

ScriptedRandom& ScriptedRandom::Face(int faces, int face) {
  draws_.push_back(ForFace(faces, face));
  return *this;
}

ScriptedRandom& ScriptedRandom::Letter(int position) {
  draws_.push_back((static_cast<float>(position - 1) + 0.5f) / 36.0f);
  return *this;
}

ScriptedRandom& ScriptedRandom::U(float u) {
  draws_.push_back(u);
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenSeeded(float seed) {
  fallback_.emplace();
  fallback_->Seed(seed);
  return *this;
}

float ScriptedRandom::Draw() {
  if (draws_.empty() && fallback_) {
    ++drawn_;
    return fallback_->Draw();
  }
  if (draws_.empty()) {
    // The failure is recorded and the throw stops the rules at the draw that went past the script.
    ADD_FAILURE() << "the rules drew more than the test scripted (draw " << drawn_ + 1 << ")";
    throw std::runtime_error("scripted draws exhausted");
  }
  ++drawn_;
  float u = draws_.front();
  draws_.pop_front();
  return u;
}
