// A seeded random player for whole careers. It starts the program's rules
// from the load handler with a window double that only records and applies
// the refresh's rules, and at every step does one thing
// the window would let the player do at the current stage: a stage command,
// loading or aiming a tube, an evasion square, a range or depth change, a
// repair click, a refit or the journal. After every step it checks the
// state's invariants.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "random_source.h"
#include "state_invariants.h"

struct Game;
struct GameState;

// The production generator with a fixed seed: the load handler's clock seed
// is ignored. Counts the draws and stops a step that draws without end.
class SeededProductionRandom : public ProductionRandom {
 public:
  explicit SeededProductionRandom(float seed) { ProductionRandom::Seed(seed); }
  void Seed(float) override {}
  float Draw() override;
  long long draws = 0;
  long long stepLimit = 0;  // draws allowed until the step ends; 0 no limit
};

// Thrown from Draw when one step has drawn more than its limit.
struct EndlessDraws {};

// One thing the player does: a command, a click on a label or picture with
// its index, a scroll bar moved to a value, a pursuit choice (1 "Конвой").
struct SoakAction {
  enum class Kind {
    Move,
    MoveBack1,
    Radar,
    Night,
    Attack,
    TorpedoAttack,
    NoAttack,
    Zenit,
    Gun,
    Deep,
    Chase,
    Fix,
    Cancel,
    Journal,
    Tube,
    Aim,
    Square,
    RangeBar,
    DepthBar,
    Misc,
    Engine,
    Ship,
    Pursuit,
  };
  Kind kind;
  int arg = 0;
  // The control's name, with the index or value: "CMD_Move", "IMG_Tube(3)".
  std::string Name() const;
};

// How far the action may move the calendar and the hull.
StepKind StepOf(const SoakAction& a);

// Picks, by weight, one of the things the window offers at the stage: the
// stage's commands, the refit, and at any time the tubes and their targets,
// repairs, the target pictures, the journal and the cancel; the evasion
// squares, bars and pursuit choice while they are offered.
class SoakPlayer {
 public:
  explicit SoakPlayer(unsigned seed);
  SoakAction Choose(const Game& g);

 private:
  void Add(SoakAction a, double w);
  double Uniform();
  int Pick(int lo, int hi);
  static int Aimed(const GameState& s);
  int ChooseAim(const GameState& s);
  int ChooseTube(const GameState& s);
  int ChooseSlot(const GameState& s);
  void AddRepair(const GameState& s);

  std::mt19937 gen_;
  // A third of the seeds press every attack home, a third are careful.
  bool bold_ = false, wary_ = false;
  std::vector<std::pair<SoakAction, double>> options_;
  double total_ = 0;
};

struct SoakOptions {
  std::string folder;        // where t1-t5.csv lies; "" the program's folder
  int maxActions = 5000;     // a career that is not over by then stops there
  bool keepLines = false;    // keep every message line, with its draw count
  bool keepHistory = false;  // keep every action taken
  bool check = true;         // false plays without any check or count of lines
};

struct SoakCareer {
  unsigned seed = 0;
  bool over = false;  // ended with the final box
  int actions = 0;
  std::string failure;       // the first fault found, "" when none
  std::string finalMessage;  // the text of the final box
  long long draws = 0;
  std::vector<std::string> lines;    // "draw count|message", when kept
  std::vector<std::string> history;  // the actions, when kept (the last ones otherwise)
  // What the career went through, for the soak's own coverage.
  int sinkings = 0, salvos = 0, gunShots = 0, refits = 0, rescues = 0, deepDives = 0;
  int repairs = 0, pursuits = 0, aircraft = 0;
  double tonnage = 0;
};

SoakCareer PlayCareer(unsigned seed, const SoakOptions& options);
