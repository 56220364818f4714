// What the player may use at the current stage, worked out from the state
// alone. The window's refresh applies it; the soaks play and check by it.
#pragma once

#include <array>
#include <utility>

struct Game;

struct StageCommands {
  bool Move = false;
  bool MoveBack1 = false;
  bool Radar = false;
  bool Night = false;
  bool Attack = false;
  bool TorpedoAttack = false;
  bool NoAttack = false;
  bool Zenit = false;
  bool Gun = false;
  bool Deep = false;
  bool Chase = false;
  bool Fix = false;
  bool RangeBar = true;  // the bar can be moved
  bool DepthBar = true;
  bool PursuitChoice = false;  // "Конвой" / "Повр. корабли" shown
  bool Squares = false;        // the six evasion squares shown

  bool operator==(const StageCommands&) const = default;
};

StageCommands CommandsFor(const Game& g);

// The twelve commands that the stage switches, by their controls' names.
std::array<std::pair<const char*, bool>, 12> NamedCommands(const StageCommands& c);
