// The static tables, built once at start-up and only read afterwards.
// Every list is 1-based; element 0 is unused.
#pragma once

#include <array>
#include <string>
#include <vector>

struct GameTables {
  std::array<std::string, 11> CrewPosNames{};
  std::array<std::string, 5> CrewLevelNames{};
  std::array<std::string, 6> RankNames{};
  std::array<std::string, 5> MedalNames{};
  std::array<std::string, 9> PatrolNames{};
  std::array<std::array<int, 13>, 9> PatrolTables{};   // [period][2d6 roll]
  std::array<std::vector<std::string>, 9> BoxNames{};  // [patrol][box], box 0 unused
  std::array<std::vector<int>, 9> RouteTables{};       // [patrol][box], box 0 unused
  std::array<std::string, 13> EncounterTables{};       // 12 characters each, ASCII

  // Number of boxes of a patrol's route.
  int RouteLength(int patrol) const { return static_cast<int>(BoxNames[patrol].size()) - 1; }
};

// The names of the crew positions, crew levels, ranks and medals.
void BuildCrewAndCareerTables(GameTables& t);
// The patrols, the patrol of each period and roll, the routes and the
// encounter tables of the sea areas.
void BuildPatrolTables(GameTables& t);
