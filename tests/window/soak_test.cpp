// Careers through the real main window, offscreen: a seeded player clicks
// only what the window has enabled or shown, and after every click the
// enabled commands, the bars, the evasion squares and the pursuit choice are
// the stage's, and the state keeps the invariants of the rules soak.
// WINDOW_SOAK_CAREERS sets how many seeds run; WINDOW_SOAK_SEED=n (printed
// with a failure) replays one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "click_label.h"
#include "command_button.h"
#include "form1.h"
#include "journal_window.h"
#include "soak_player.h"
#include "stage_commands.h"
#include "state_invariants.h"
#include "theme.h"

namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

void SendClick(QWidget* w) {
  const QPointF local(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

struct WindowCareer {
  unsigned seed = 0;
  int firstPatrol = 0;
  bool over = false;
  int actions = 0;
  std::string failure;
  std::deque<std::string> recent;
};

class WindowSoak {
 public:
  // folder: where the ship list (and perhaps the pictures) lie. The seed
  // gives every draw, the first patrol's included.
  WindowSoak(unsigned seed, const std::string& folder)
      : seed_(seed), rng_(static_cast<float>(seed)), game_(rng_) {
    game_.ProgramFolder = folder;
    form_ = std::make_unique<Form1>(game_);
    form_->messageBoxHook = [this](const std::string& text, const std::string& title) {
      boxes_.emplace_back(text, title);
    };
    form_->FormLoad();
    form_->show();
  }

  WindowCareer Play(int maxActions) {
    WindowCareer out;
    out.seed = seed_;
    Game& g = game_;
    out.firstPatrol = g.s.patrol.PatrolIdx;
    SoakPlayer player(seed_);
    const CareerProgress loaded(g, true);
    CareerProgress before = loaded;
    out.failure = BrokenWindow(g);
    while (out.failure.empty() && out.actions < maxActions) {
      const SoakAction act = player.Choose(g);
      out.recent.push_back(act.Name());
      if (out.recent.size() > 40) out.recent.pop_front();
      ++out.actions;
      const std::string step = "action " + std::to_string(out.actions) + " " + act.Name() + ": ";
      std::string broken = Perform(act);
      if (broken.empty() && form_->CareerEnded()) {
        out.over = true;
        if (boxes_.size() != 1 || boxes_.front().second != "Конец игры")
          broken = "the career ended without a single final box";
        break;
      }
      // Let the window paint now and then, as it would between clicks.
      if (out.actions % 150 == 0) QApplication::processEvents();
      if (broken.empty()) broken = BrokenWindow(g);
      if (broken.empty()) broken = BrokenInvariant(g);
      if (broken.empty()) broken = BrokenProgress(loaded, before, g, StepOf(act));
      if (broken.empty() && !boxes_.empty()) broken = "message box \"" + boxes_[0].first + "\"";
      if (!broken.empty()) out.failure = step + broken;
      before = CareerProgress(g);
    }
    return out;
  }

 private:
  template <class T>
  T* Find(const std::string& name) {
    auto it = found_.find(name);
    if (it == found_.end())
      it = found_.emplace(name, form_->findChild<QWidget*>(QString::fromStdString(name))).first;
    return qobject_cast<T*>(it->second);
  }

  // Clicks what the action names, if the window lets the player click it.
  std::string Perform(const SoakAction& act) {
    using K = SoakAction::Kind;
    const std::string name = act.Name();
    switch (act.kind) {
      case K::RangeBar:
      case K::DepthBar: {
        QScrollBar* bar = Find<QScrollBar>(act.kind == K::RangeBar ? "HScroll1" : "VScroll1");
        if (!bar) return "no scroll bar for " + name;
        if (!bar->isEnabled()) return name + " offered but the bar is disabled";
        bar->setValue(act.arg);
        return "";
      }
      case K::Pursuit: {
        QRadioButton* o = Find<QRadioButton>(act.arg == 1 ? "OP_Target(0)" : "OP_Target(1)");
        if (!o || !o->isVisible()) return name + " offered but the choice is hidden";
        SendClick(o);
        return "";
      }
      case K::Journal:
        if (JournalWindow* j = form_->Journal(); j && j->isVisible() && seed_ % 2 == 0) {
          if (QPushButton* ok = j->findChild<QPushButton*>("cmdOK")) SendClick(ok);
          return "";
        }
        break;
      default:
        break;
    }
    std::string control = act.kind == K::Journal ? "CMD_Log" : name;
    // The ship's name label and its picture take the same shot.
    if (act.kind == K::Ship && act.arg % 2 == 0)
      control = "LB_Ship(" + std::to_string(act.arg) + ")";
    QWidget* w = Find<QWidget>(control);
    if (!w) return "no control " + control;
    if (!w->isEnabled() || !w->isVisible()) return control + " offered but not clickable";
    SendClick(w);
    return "";
  }

  // The window offers exactly what the stage allows.
  std::string BrokenWindow(const Game& g) {
    const StageCommands c = CommandsFor(g);
    const std::pair<const char*, bool> commands[] = {
        {"CMD_Move", c.Move},         {"CMD_MoveBack1", c.MoveBack1},
        {"CMD_Radar", c.Radar},       {"CMD_Night", c.Night},
        {"CMD_Attack", c.Attack},     {"CMD_TorpedoAttack", c.TorpedoAttack},
        {"CMD_NoAttack", c.NoAttack}, {"CMD_Zenit", c.Zenit},
        {"CMD_Gun", c.Gun},           {"CMD_Deep", c.Deep},
        {"CMD_Chase", c.Chase},       {"CMD_Fix", c.Fix},
        {"CMD_Cancel", true},         {"CMD_Log", true},
    };
    const std::string at = " at stage " + std::to_string(g.s.enc.Stage);
    for (const auto& [name, on] : commands) {
      CommandButton* b = Find<CommandButton>(name);
      if (!b) return std::string("no button ") + name;
      if (b->isEnabled() != on) return std::string(name) + (on ? " disabled" : " enabled") + at;
    }
    if (Find<QScrollBar>("HScroll1")->isEnabled() != c.RangeBar) return "range bar wrong" + at;
    if (Find<QScrollBar>("VScroll1")->isEnabled() != c.DepthBar) return "depth bar wrong" + at;
    for (int i = 0; i <= 1; ++i) {
      QRadioButton* o = Find<QRadioButton>("OP_Target(" + std::to_string(i) + ")");
      if (o->isVisible() != c.PursuitChoice) return "pursuit choice wrong" + at;
    }
    for (int k = 1; k <= 6; ++k) {
      ClickLabel* l = Find<ClickLabel>("LBManevr(" + std::to_string(k) + ")");
      if (l->isVisible() != c.Squares) return "evasion square " + std::to_string(k) + " wrong" + at;
      const QColor want = k == g.s.enc.Maneuver ? colour::kRed : colour::kLightYellow;
      if (c.Squares && l->BackColor() != want)
        return "evasion square " + std::to_string(k) + " has the wrong colour";
    }
    return "";
  }

  unsigned seed_;
  SeededProductionRandom rng_;
  Game game_;
  std::unique_ptr<Form1> form_;
  std::vector<std::pair<std::string, std::string>> boxes_;
  std::map<std::string, QWidget*> found_;
};

// Every fifth career has the background pictures; the others only the ship
// list, since reading a picture at every move is most of a career's time.
std::string FolderOf(unsigned seed) {
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  if (seed % 5 == 0) return bin;
  static const std::string plain = [&] {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("window_soak_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(bin + "/t1-t5.csv", dir / "t1-t5.csv",
                               std::filesystem::copy_options::overwrite_existing);
    return dir.string();
  }();
  return plain;
}

void PrintFailure(const WindowCareer& c) {
  std::printf("seed %u: %s\n  last clicks:", c.seed, c.failure.c_str());
  for (const auto& a : c.recent) std::printf(" %s", a.c_str());
  std::printf("\n  replay: WINDOW_SOAK_SEED=%u window_soak_test\n", c.seed);
}

// The offscreen platform says at every journal that it cannot raise a window.
QtMessageHandler previousHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains(QLatin1String("does not support raise"))) return;
  if (previousHandler) previousHandler(type, context, msg);
}

}  // namespace

TEST(WindowSoak, CareersClickOnlyWhatTheStageOffers) {
  previousHandler = qInstallMessageHandler(QuietRaise);
  const int maxActions = 3000;
  if (const int one = EnvInt("WINDOW_SOAK_SEED", 0); one > 0) {
    WindowSoak soak(one, FolderOf(one));
    const WindowCareer c = soak.Play(maxActions);
    if (!c.failure.empty()) PrintFailure(c);
    EXPECT_EQ(c.failure, "");
    return;
  }
  const int count = EnvInt("WINDOW_SOAK_CAREERS", 250);
  int failures = 0, over = 0;
  for (int seed = 1; seed <= count; ++seed) {
    WindowSoak soak(seed, FolderOf(seed));
    const WindowCareer c = soak.Play(maxActions);
    over += c.over;
    if (!c.failure.empty() && ++failures <= 10) PrintFailure(c);
  }
  std::filesystem::remove_all(FolderOf(1));
  EXPECT_EQ(failures, 0);
  EXPECT_GE(over, count * 9 / 10) << "most careers should reach the final box";
}
