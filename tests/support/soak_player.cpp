/*
 * Plays whole careers with a seeded random player. At each step the player weighs the commands the
 * current stage enables, and one action is performed through the same handlers the window calls.
 * After a checked step the state is tested against the invariants, the progress rules and the
 * message lines. A window double counts events from the message text and refreshes through the
 * emulated bars. A per-step draw limit turns an endless loop into a failure; a career ends on
 * CareerOver, on any failure or at the action bound.
 */
#include "soak_player.h"

#include <cmath>
#include <deque>
#include <exception>
#include <random>

#include "calendar.h"
#include "combat.h"
#include "contact.h"
#include "emulated_bars.h"
#include "game.h"
#include "gun.h"
#include "journal.h"
#include "patrol_turn.h"
#include "refit.h"
#include "repairs.h"
#include "salvo.h"
#include "selection.h"
#include "stage_commands.h"
#include "startup.h"
#include "state_invariants.h"
#include "text_file.h"
#include "text_forms.h"

float SeededProductionRandom::Draw() {
  // A stepLimit of 0 means no limit; otherwise it is an absolute draw count, which PlayCareer
  // moves forward before each step.
  if (stepLimit > 0 && draws >= stepLimit) throw EndlessDraws{};
  ++draws;
  return ProductionRandom::Draw();
}

namespace {

// A step that draws this many times has looped; the limit is placed this far past the draws made
// so far.
constexpr long long kDrawsPerStep = 1000000;
// Without keepHistory only this many recent actions are kept, to be printed with a failure.
constexpr size_t kRecentActions = 40;

// A list of a few, kept on the stack: the player chooses at every step.
template <class T, int N>
class Few {
 public:
  // Callers keep within N: five tubes, four slots, and the system labels plus four engines for
  // repairs.
  void push_back(const T& x) { v_[n_++] = x; }
  bool empty() const { return n_ == 0; }
  int size() const { return n_; }
  const T& operator[](int i) const { return v_[i]; }

 private:
  T v_[N]{};
  int n_ = 0;
};

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The window as far as the rules can tell: it counts what is shown, and its
// refresh does to the state what the window's does, through the same rules.
class SoakWindow : public GameWindow {
 public:
  // check false turns off the message checks and counts; keepLines records each message with the
  // draw count at that moment.
  SoakWindow(SoakCareer& out, SeededProductionRandom& rng, bool keepLines, bool check)
      : out_(out), rng_(rng), keepLines_(keepLines), check_(check) {}
  void Attach(Game* g) { g_ = g; }

  // Mirrors the window's refresh: the repair markers first, then the bars, whose change handlers
  // may refresh again.
  void ShowAll() override {
    UpdateRepairMarkers(g_->s.boat);
    bars.Show(*g_);
  }
  void DebugTxt(const std::string& mess) override {
    // The draw-count prefix lets two plays of one seed be compared draw for draw.
    if (keepLines_) out_.lines.push_back(std::to_string(rng_.draws) + "|" + mess);
    // Checks and counts are the soak's; a benchmark plays without them.
    if (!check_) return;
    // Only the first malformed line is kept; PlayCareer reports it after the step.
    if (badLine.empty()) badLine = BrokenMessage(mess);
    // The counters match substrings of the Russian message text, so they count only messages
    // worded exactly this way.
    if (Contains(mess, " поражена")) ++out_.sinkings;
    if (Contains(mess, "Ремонт окончен в ")) ++out_.refits;
    if (Contains(mess, "Капитану повезло")) ++out_.rescues;
    if (Contains(mess, "Глубокое погружение. Повреждение")) ++out_.deepDives;
    if (Contains(mess, "починен") || Contains(mess, "не удалось починить")) ++out_.repairs;
    if (Contains(mess, "Преследование")) ++out_.pursuits;
    if (Contains(mess, "Замечен самолет")) ++out_.aircraft;
  }
  void ShowSeaPicture() override {}
  void SetMessageText(const std::string&) override {}
  void WhitenTubeTargets() override {}
  void ClearSlotDisplay(int) override {}
  // Boxes accumulate: PlayCareer fails a step that shows one before the end, and BrokenFinalBox
  // expects exactly one.
  void MessageBox(const std::string& text, const std::string& title) override {
    boxes.emplace_back(text, title);
  }

  std::vector<std::pair<std::string, std::string>> boxes;
  std::string badLine;  // the first malformed message line
  EmulatedBars bars{[this] { ShowAll(); }};

 private:
  Game* g_ = nullptr;
  SoakCareer& out_;
  SeededProductionRandom& rng_;
  bool keepLines_;
  bool check_;
};

using Kind = SoakAction::Kind;
using Act = SoakAction;

// Maps each action to the handler its control raises. Tube and Square are followed by a refresh
// here, and the two bar kinds go through the emulated bars, so their handlers run only when the
// value changes.
void Perform(Game& g, SoakWindow& win, const Act& a, SoakCareer& out) {
  switch (a.kind) {
    case Kind::Move:
      CMD_Move_Click(g);
      break;
    case Kind::MoveBack1:
      CMD_MoveBack1_Click(g);
      break;
    case Kind::Radar:
      CMD_Radar_Click(g);
      break;
    case Kind::Night:
      CMD_Night_Click(g);
      break;
    case Kind::Attack:
      CMD_Attack_Click(g);
      break;
    case Kind::TorpedoAttack:
      ++out.salvos;
      CMD_TorpedoAttack_Click(g);
      break;
    case Kind::NoAttack:
      CMD_NoAttack_Click(g);
      break;
    case Kind::Zenit:
      CMD_Zenit_Click(g);
      break;
    case Kind::Gun:
      CMD_Gun_Click(g);
      break;
    case Kind::Deep:
      CMD_Deep_Click(g);
      break;
    case Kind::Chase:
      CMD_Chase_Click(g);
      break;
    case Kind::Fix:
      CMD_Fix_Click(g);
      break;
    case Kind::Cancel:
      CMD_Cancel_Click(g);
      break;
    case Kind::Journal:
      // The journal window only reads the state.
      (void)JournalText(g.s);
      break;
    case Kind::Tube:
      TubeClick(g, a.arg);
      win.ShowAll();
      break;
    case Kind::Aim:
      AimTubeClick(g, a.arg);
      break;
    case Kind::Square:
      ManeuverClick(g, a.arg);
      win.ShowAll();
      break;
    case Kind::RangeBar:
      win.bars.MoveRange(g, a.arg);
      break;
    case Kind::DepthBar:
      win.bars.MoveDepth(g, a.arg);
      break;
    case Kind::Misc:
      LB_Misc_Click(g, a.arg);
      break;
    case Kind::Engine:
      LB_Engine_Click(g, a.arg);
      break;
    case Kind::Ship:
      // A ship click counts as a gun shot only in gun mode with ammunition left, checked before
      // the click is handled.
      if (g.s.enc.GunMode && g.s.arms.GunAmmo > 0) ++out.gunShots;
      LB_Ship_Click(g, a.arg);
      break;
    case Kind::Pursuit:
      PursuitChoice(g, a.arg == 1);
      break;
  }
}

// The final box: titled, with the end message, the tonnage line and a verdict.
std::string BrokenFinalBox(const Game& g, const SoakWindow& win, const CareerOver& over) {
  // Exactly one box may have been shown: the one that ends the career.
  if (win.boxes.size() != 1)
    return "the career ended with " + std::to_string(win.boxes.size()) + " message boxes";
  const auto& [text, title] = win.boxes.front();
  if (title != "Конец игры") return "the final box is titled \"" + title + "\"";
  if (text != over.message) return "the final box and the career's end message differ";
  // The middle line must equal this text, with the tonnage formatted as SignedNum writes it, so
  // 9700 appears as " 9700".
  const std::string tonnage =
      "Общий тоннаж потопленных кораблей: " + SignedNum(g.s.captain.TotalTonnage) + " тонн";
  const size_t first = text.find(kCrLf);
  // Three lines means exactly two CRLFs, the middle line equal to the tonnage text, and something
  // left after the second break.
  const size_t second = first == std::string::npos ? first : text.find(kCrLf, first + 2);
  if (second == std::string::npos || text.substr(first + 2, second - first - 2) != tonnage ||
      text.find(kCrLf, second + 2) != std::string::npos || second + 2 >= text.size())
    return "the final box is not three lines with the tonnage: \"" + text + "\"";
  return "";
}

}  // namespace

// Tells BrokenProgress what a step may change: a move may advance the calendar, a deep dive may
// push the hull past its limit, and the fix command may take refit months.
StepKind StepOf(const SoakAction& a) {
  switch (a.kind) {
    case SoakAction::Kind::Move:
    case SoakAction::Kind::MoveBack1:
      return StepKind::Move;
    case SoakAction::Kind::Deep:
      return StepKind::DeepDive;
    case SoakAction::Kind::Fix:
      return StepKind::Refit;
    default:
      return StepKind::Other;
  }
}

std::string SoakAction::Name() const {
  static const char* const kNames[] = {
      "CMD_Move",     "CMD_MoveBack1", "CMD_Radar", "CMD_Night", "CMD_Attack", "CMD_TorpedoAttack",
      "CMD_NoAttack", "CMD_Zenit",     "CMD_Gun",   "CMD_Deep",  "CMD_Chase",  "CMD_Fix",
      "CMD_Cancel",   "CMD_Log",       "IMG_Tube",  "LB_Target", "LBManevr",   "HScroll1",
      "VScroll1",     "LB_Misc",       "LB_Engine", "IMG_Ship",  "OP_Target"};
  // The kind's numeric value indexes kNames, so the array must stay in the enum's order; kinds
  // with an argument append it, so tube 3 is named "IMG_Tube(3)".
  std::string n = kNames[static_cast<int>(kind)];
  switch (kind) {
    case SoakAction::Kind::Tube:
    case SoakAction::Kind::Aim:
    case SoakAction::Kind::Square:
    case SoakAction::Kind::RangeBar:
    case SoakAction::Kind::DepthBar:
    case SoakAction::Kind::Misc:
    case SoakAction::Kind::Engine:
    case SoakAction::Kind::Ship:
    case SoakAction::Kind::Pursuit:
      n += "(" + std::to_string(arg) + ")";
      break;
    default:
      break;
  }
  return n;
}

// seed % 3 gives three temperaments: 1 is bold, 2 is wary and 0 is neither, so seed 4 plays bold.
SoakPlayer::SoakPlayer(unsigned seed) : gen_(seed), bold_(seed % 3 == 1), wary_(seed % 3 == 2) {}

// Builds a weighted list of the actions on offer and picks one with probability weight / total.
// Tube, Aim, a repair label, Ship, Journal and Cancel are always added, so the list is never
// empty.
SoakAction SoakPlayer::Choose(const Game& g) {
  const GameState& s = g.s;
  const StageCommands c = CommandsFor(g);
  const EncounterStage stage = s.enc.Stage;
  options_.clear();
  total_ = 0;
  if (c.Move) Add({SoakAction::Kind::Move}, 4);
  if (c.MoveBack1) Add({SoakAction::Kind::MoveBack1}, 1);
  if (c.Radar) Add({SoakAction::Kind::Radar}, 4);
  if (c.Night) Add({SoakAction::Kind::Night}, wary_ ? 4 : 1.5);
  if (c.Attack) Add({SoakAction::Kind::Attack}, bold_ ? 8 : 4);
  // The weight equals the number of aimed tubes; with none it is 0.3, so a salvo without targets
  // is still tried now and then.
  if (c.TorpedoAttack) Add({SoakAction::Kind::TorpedoAttack}, Aimed(s) > 0 ? Aimed(s) : 0.3);
  // Base 1 when Sighted, 2.5 otherwise, times 0.4 for bold, 2 for wary and 1 otherwise; a wary
  // player past sighting weighs it 5.
  if (c.NoAttack)
    Add({SoakAction::Kind::NoAttack}, (stage == EncounterStage::Sighted ? 1 : 2.5) * (bold_   ? 0.4
                                                                                      : wary_ ? 2
                                                                                              : 1));
  if (c.Zenit) Add({SoakAction::Kind::Zenit}, 4);
  if (c.Gun) Add({SoakAction::Kind::Gun}, bold_ ? 4 : 1.5);
  if (c.Deep) Add({SoakAction::Kind::Deep}, bold_ ? 3 : 1);
  if (c.Chase) Add({SoakAction::Kind::Chase}, bold_ ? 6 : 2);
  if (c.Fix) Add({SoakAction::Kind::Fix}, wary_ ? 12 : 5);
  Add({SoakAction::Kind::Tube, ChooseTube(s)}, stage == EncounterStage::Attack ? 3 : 1);
  // Tube and slot are packed into one argument as (tube - 1) * 4 + slot, so tube 2 at slot 3 gives
  // 7.
  Add({SoakAction::Kind::Aim, (ChooseAim(s) - 1) * 4 + ChooseSlot(s)},
      stage == EncounterStage::Attack ? 3 : 0.5);
  if (c.Squares) Add({SoakAction::Kind::Square, Pick(1, 6)}, s.enc.Maneuver == 0 ? 3 : 1);
  if (c.RangeBar) Add({SoakAction::Kind::RangeBar, Pick(1, 3)}, 0.5);
  if (c.DepthBar) Add({SoakAction::Kind::DepthBar, Pick(1, 3)}, 0.5);
  AddRepair(s);
  Add({SoakAction::Kind::Ship, ChooseSlot(s)}, s.enc.GunMode ? 3 : 0.2);
  if (c.PursuitChoice) Add({SoakAction::Kind::Pursuit, Pick(0, 1)}, 1);
  Add({SoakAction::Kind::Journal}, 0.1);
  Add({SoakAction::Kind::Cancel}, 0.05);

  // With weights 4, 1 and 3 and r = 4.5, the first is skipped (r becomes 0.5) and the second is
  // chosen.
  double r = Uniform() * total_;
  for (const auto& [act, w] : options_) {
    if (r < w) return act;
    r -= w;
  }
  // Reached only if rounding leaves r at or above the last weight.
  return options_.back().first;
}

void SoakPlayer::Add(SoakAction a, double w) {
  options_.emplace_back(a, w);
  total_ += w;
}
// 134217728 is 2^27; with a generator yielding 32 bits, the top 27 bits divided by it fall in [0,
// 1).
double SoakPlayer::Uniform() { return static_cast<double>(gen_() >> 5) / 134217728.0; }
int SoakPlayer::Pick(int lo, int hi) {
  // Both ends are included: Pick(1, 6) gives 1..6.
  return lo + static_cast<int>(gen_() % static_cast<unsigned>(hi - lo + 1));
}

// Loaded tubes aimed at a ship afloat.
int SoakPlayer::Aimed(const GameState& s) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) {
    const int t = s.arms.TubeTarget[i];
    // A tube counts when it holds a torpedo and points at a slot whose ship still has hits left.
    n += !s.arms.TubeLoad[i].empty() && t > 0 && s.targets[t].ShipHits > 0;
  }
  return n;
}

// A loaded tube not yet aimed at a ship afloat, more often than not.
int SoakPlayer::ChooseAim(const GameState& s) {
  Few<int, 5> open;
  for (int i = 1; i <= 5; ++i) {
    const int t = s.arms.TubeTarget[i];
    if (!s.arms.TubeLoad[i].empty() && (t == 0 || s.targets[t].ShipHits == 0)) open.push_back(i);
  }
  // Draws of 8..10 (30%), or having no open tube, give any tube 1..5, so aiming a wrong or empty
  // tube is exercised too.
  if (open.empty() || Pick(1, 10) > 7) return Pick(1, 5);
  return open[Pick(0, static_cast<int>(open.size()) - 1)];
}

// An empty tube more often than not, so that attacks get loaded.
int SoakPlayer::ChooseTube(const GameState& s) {
  Few<int, 5> empty;
  for (int i = 1; i <= 5; ++i)
    if (s.arms.TubeLoad[i].empty()) empty.push_back(i);
  // Draws of 9 or 10 (20%), or having no empty tube, give any tube.
  if (empty.empty() || Pick(1, 10) > 8) return Pick(1, 5);
  return empty[Pick(0, static_cast<int>(empty.size()) - 1)];
}

// The first ship afloat most of the time, so torpedoes gather on it;
// another ship afloat or any slot now and then.
int SoakPlayer::ChooseSlot(const GameState& s) {
  Few<int, 4> afloat;
  for (int i = 1; i <= 4; ++i)
    if (s.targets[i].ShipHits > 0) afloat.push_back(i);
  // Draws 1..6 (60%) take the first ship afloat, 7..9 (30%) any ship afloat, and 10 (10%) any slot
  // 1..4.
  const int r = Pick(1, 10);
  if (afloat.empty() || r > 9) return Pick(1, 4);
  if (r > 6) return afloat[Pick(0, static_cast<int>(afloat.size()) - 1)];
  return afloat[0];
}

// A blinking label most of the time, any label now and then.
void SoakPlayer::AddRepair(const GameState& s) {
  Few<SoakAction, 14> pending;
  for (int i : kSystemLabels)
    if (s.boat.RepairPending.Misc[i]) pending.push_back({SoakAction::Kind::Misc, i});
  for (int e = 1; e <= 4; ++e)
    if (s.boat.RepairPending.Engine[e]) pending.push_back({SoakAction::Kind::Engine, e});
  // A pending label gets weight 2; one random label is also added at 0.2, half the time a system
  // label and half an engine.
  if (!pending.empty()) Add(pending[Pick(0, static_cast<int>(pending.size()) - 1)], 2);
  if (Pick(1, 2) == 1)
    Add({SoakAction::Kind::Misc, kSystemLabels[Pick(0, 9)]}, 0.2);
  else
    Add({SoakAction::Kind::Engine, Pick(1, 4)}, 0.2);
}

SoakCareer PlayCareer(unsigned seed, const SoakOptions& options) {
  SoakCareer out;
  out.seed = seed;
  // The seed fixes both the random source and the player's choices, so a seed replays draw for
  // draw.
  SeededProductionRandom rng(static_cast<float>(seed));
  SoakWindow win(out, rng, options.keepLines, options.check);
  Game g(rng, win);
  win.Attach(&g);
  // An empty folder means the program's own data; tests pass a temporary folder holding a short
  // ship list.
  g.ProgramFolder = options.folder.empty() ? ProgramFolder() : options.folder;
  SoakPlayer player(seed);
  std::deque<Act> recent;

  auto fail = [&](const std::string& what) {
    out.failure = what;
    // With keepHistory the history is already complete; otherwise the recent actions are copied in
    // for the failure report.
    if (options.keepHistory) return;
    for (const Act& a : recent) out.history.push_back(a.Name());
  };

  try {
    // Start-up runs under the draw limit too, so a loop there fails rather than hangs.
    rng.stepLimit = kDrawsPerStep;
    Form_Load(g);
  } catch (const StartupError& e) {
    fail(std::string("start-up failed: ") + e.what());
    return out;
  } catch (const std::exception& e) {
    fail(std::string("start-up threw: ") + e.what());
    return out;
  }
  std::string broken = options.check ? BrokenInvariant(g) : "";
  if (!broken.empty()) fail("after start-up: " + broken);
  // The loaded snapshot stays fixed for the whole career, while before is renewed after each clean
  // step.
  const CareerProgress loaded = options.check ? CareerProgress(g, true) : CareerProgress();
  CareerProgress before = loaded;

  // maxActions bounds a career that never reaches its end.
  while (out.failure.empty() && out.actions < options.maxActions) {
    const Act act = player.Choose(g);
    if (options.keepHistory) {
      out.history.push_back(act.Name());
    } else {
      recent.push_back(act);
      if (recent.size() > kRecentActions) recent.pop_front();
    }
    ++out.actions;
    auto step = [&] { return "action " + std::to_string(out.actions) + " " + act.Name() + ": "; };
    rng.stepLimit = rng.draws + kDrawsPerStep;
    try {
      Perform(g, win, act, out);
    } catch (const CareerOver& over) {
      out.over = true;
      out.finalMessage = over.message;
      // CareerOver is the normal end: the final box is checked, and in checked play the state
      // checks below still run once with over set.
      broken = BrokenFinalBox(g, win, over);
      if (!broken.empty()) fail(step() + broken);
    } catch (const EndlessDraws&) {
      fail(step() + "more than a million draws in one step");
    } catch (const std::exception& e) {
      fail(step() + "threw " + e.what());
    }
    if (!out.failure.empty()) break;
    // Unchecked play stops only at the end or the bound.
    if (!options.check) {
      if (out.over) break;
      continue;
    }
    // Order of checks: invariants, then progress since the last step, then the first bad message
    // line, then any box shown during play.
    broken = BrokenInvariant(g);
    if (broken.empty()) broken = BrokenProgress(loaded, before, g, StepOf(act), out.over);
    if (broken.empty()) broken = win.badLine;
    if (broken.empty() && !out.over && !win.boxes.empty())
      broken = "message box \"" + win.boxes.front().first + "\" during play";
    if (!broken.empty()) fail(step() + broken);
    if (out.over) break;
    // Renewed only after a step that passed, so each check compares against the last good state.
    before = CareerProgress(g);
  }
  // Draws and tonnage are recorded on every exit from the loop, so two plays of one seed can be
  // compared.
  out.draws = rng.draws;
  out.tonnage = g.s.captain.TotalTonnage;
  return out;
}
