// The one source of randomness of a run. Rules never call a global generator:
// the source is handed in, so tests can script every draw.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform value u with 0 <= u < 1.
  virtual float Draw() = 0;
  virtual void Seed(float seed) = 0;
};

// Built from 24 random bits so that u can never round up to 1.0, which
// std::uniform_real_distribution<float> may do.
class ProductionRandom : public RandomSource {
 public:
  float Draw() override { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }
  void Seed(float seed) override;

 private:
  std::mt19937 gen_;
};
