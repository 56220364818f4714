#include "dice.h"

#include "game.h"

void ProductionRandom::Seed(float seed) {
  // The seed's bit pattern and its whole value both feed the generator.
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof seed);
  __builtin_memcpy(&bits, &seed, sizeof bits);
  std::seed_seq seq{bits, static_cast<std::uint32_t>(seed)};
  gen_.seed(seq);
}

int Roll(Game& g, int faces) {
  const int lo = faces == 12 ? 2 : 1;
  const float u = g.rng.Draw();
  // In double the product stays exact, so it never reaches faces - lo + 1.
  return static_cast<int>(static_cast<double>(faces - lo + 1) * static_cast<double>(u)) + lo;
}

int Roll2d6(Game& g) {
  const int first = Roll(g, 6);
  const int second = Roll(g, 6);
  return first + second;
}

void RollDaytime(Game& g) {
  auto& s = g.s;
  const int r1 = Roll(g, 6);
  s.enc.Daytime = r1 < 4;
  if (s.patrol.PatrolIdx != 7) return;
  const int r2 = Roll(g, 6);
  s.enc.Daytime = true;
  switch (s.campaign.Month) {
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
      if (r2 >= 3) s.enc.Daytime = false;
      break;
    case 4:
    case 5:
    case 7:
    case 8:
      if (r2 >= 5) s.enc.Daytime = false;
      break;
    case 12:
      s.enc.Daytime = false;
      break;
    default:  // June: the midnight sun
      break;
  }
}

void RollEnemyLevel(Game& g) {
  static constexpr int kBefore1942[7] = {0, 1, 2, 2, 2, 2, 3};
  static constexpr int kFrom1942[7] = {0, 1, 2, 2, 2, 3, 4};
  const int r = Roll(g, 6);
  g.s.enc.EnemyLevel = g.s.campaign.Year < 1942 ? kBefore1942[r] : kFrom1942[r];
}
