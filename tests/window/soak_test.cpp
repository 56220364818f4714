// Careers through the real main window, offscreen: a seeded player clicks
// only what the window has enabled or shown. The event loop runs after every
// click, so the blink and marker timers run between clicks (the window
// repaints after every tenth). After every click the enabled commands, the
// bars, the evasion squares and the pursuit choice are the stage's, and the
// state keeps the invariants of the rules soak. Every fourth career is rough:
// it double-clicks, clicks disabled commands and the bare window, and opens
// and closes the journal.
// WINDOW_SOAK_FIRST and WINDOW_SOAK_CAREERS set the seeds that run;
// WINDOW_SOAK_SEED=n (printed with a failure) replays one. A career that
// runs for WINDOW_SOAK_LIMIT seconds (120) has hung: its seed is printed and
// the program stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "click_label.h"
#include "command_button.h"
#include "form1.h"
#include "journal_window.h"
#include "soak_player.h"
#include "stage_commands.h"
#include "state_invariants.h"
#include "temp_folder.h"
#include "theme.h"

namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The mouse at a point of w, delivered as the window would: an event that w
// ignores (a disabled control, a bare area) goes on to its parents.
void SendMouse(QWidget* w, QEvent::Type type, QPointF local) {
  const QPointF global = w->mapToGlobal(local);
  const bool down = type != QEvent::MouseButtonRelease;
  QMouseEvent e(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void SendClick(QWidget* w) {
  const QPointF middle(w->width() / 2.0, w->height() / 2.0);
  SendMouse(w, QEvent::MouseButtonPress, middle);
  SendMouse(w, QEvent::MouseButtonRelease, middle);
}

// The second half of a double click: Qt's controls take it as a second click.
void SendSecondClick(QWidget* w) {
  const QPointF middle(w->width() / 2.0, w->height() / 2.0);
  SendMouse(w, QEvent::MouseButtonDblClick, middle);
  SendMouse(w, QEvent::MouseButtonRelease, middle);
}

struct WindowCareer {
  unsigned seed = 0;
  int firstPatrol = 0;
  bool over = false;
  int actions = 0;
  int extraClicks = 0;  // double clicks, disabled and bare clicks, journal visits
  std::string failure;
  std::deque<std::string> recent;
};

// Stops the program when one career runs too long, naming its seed.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : limit_(seconds) {
    thread_ = std::thread([this] {
      while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long started = started_;
        if (started != 0 && Now() - started > limit_ * 1000LL) {
          std::fflush(stdout);
          std::fprintf(stderr,
                       "seed %u has run for %d s: it hangs. Replay: WINDOW_SOAK_SEED=%u %s\n",
                       seed_.load(), limit_, seed_.load(), "window_soak_test");
          std::abort();
        }
      }
    });
  }
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Start(unsigned seed) {
    seed_ = seed;
    started_ = Now();
  }
  void Stop() { started_ = 0; }

 private:
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  const int limit_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> started_{0};
  std::atomic<unsigned> seed_{0};
  std::thread thread_;
};

// Holds back the repaints of a window but on the clicks that let them pass.
class PaintGate : public QObject {
 public:
  bool allow = true;
  bool eventFilter(QObject*, QEvent* e) override {
    return !allow && (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint);
  }
};

class WindowSoak {
 public:
  // folder: where the ship list (and perhaps the pictures) lie. The seed
  // gives every draw, the first patrol's included.
  WindowSoak(unsigned seed, const std::string& folder)
      : seed_(seed),
        rough_(seed % 4 == 3),
        extra_(seed),
        rng_(static_cast<float>(seed)),
        game_(rng_) {
    game_.ProgramFolder = folder;
    form_ = std::make_unique<Form1>(game_);
    form_->messageBoxHook = [this](const std::string& text, const std::string& title) {
      boxes_.emplace_back(text, title);
    };
    form_->FormLoad();
    form_->show();
    qApp->installEventFilter(&paints_);
  }
  ~WindowSoak() { qApp->removeEventFilter(&paints_); }

  WindowCareer Play(int maxActions) {
    WindowCareer out;
    out.seed = seed_;
    Game& g = game_;
    out.firstPatrol = g.s.patrol.PatrolIdx;
    SoakPlayer player(seed_);
    const CareerProgress loaded(g, true);
    CareerProgress before = loaded;
    out.failure = BrokenWindow(g);
    // After each click: the event loop, then every check.
    auto settle = [&](const SoakAction& act, const std::string& step) {
      // Timers run after every click; a repaint, which costs more than the
      // rest of a click, after every tenth.
      paints_.allow = out.actions % 10 == 0;
      QApplication::processEvents();
      if (form_->CareerEnded()) {
        out.over = true;
        if (boxes_.size() != 1 || boxes_.front().second != "Конец игры")
          out.failure = step + "the career ended without a single final box";
        return false;
      }
      std::string broken = BrokenWindow(g);
      if (broken.empty()) broken = BrokenInvariant(g);
      if (broken.empty()) broken = BrokenProgress(loaded, before, g, StepOf(act));
      if (broken.empty() && !boxes_.empty()) broken = "message box \"" + boxes_[0].first + "\"";
      if (!broken.empty()) out.failure = step + broken;
      before = CareerProgress(g);
      return out.failure.empty();
    };
    while (out.failure.empty() && out.actions < maxActions) {
      const SoakAction act = player.Choose(g);
      out.recent.push_back(act.Name());
      if (out.recent.size() > 40) out.recent.pop_front();
      ++out.actions;
      const std::string step = "action " + std::to_string(out.actions) + " " + act.Name() + ": ";
      QWidget* clicked = nullptr;
      out.failure = Perform(act, &clicked);
      if (!out.failure.empty()) out.failure = step + out.failure;
      if (!out.failure.empty() || !settle(act, step)) break;
      if (!rough_) continue;
      std::string extra;
      const int r = Pick(1, 20);
      if (r <= 3 && clicked) {
        // The same control once more, as the second click of a double click.
        ++out.extraClicks;
        out.recent.push_back(act.Name() + " double");
        SendSecondClick(clicked);
        if (!settle(act, step + "double click: ")) break;
      } else if (r <= 5) {
        extra = ClickWithoutEffect(out);
      } else if (r == 6) {
        extra = VisitJournal(out);
      }
      if (!extra.empty()) {
        out.failure = step + extra;
        break;
      }
    }
    return out;
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(extra_); }

  template <class T>
  T* Find(const std::string& name) {
    auto it = found_.find(name);
    if (it == found_.end())
      it = found_.emplace(name, form_->findChild<QWidget*>(QString::fromStdString(name))).first;
    return qobject_cast<T*>(it->second);
  }

  // What a click on nothing may not change.
  std::string Fingerprint() {
    const GameState& s = game_.s;
    std::string f = form_->MessageText() + "|" + s.journal.LogText + s.journal.LogPending;
    for (int v :
         {static_cast<int>(s.enc.Stage), s.enc.Range, s.enc.Depth, s.enc.Maneuver, s.campaign.Month,
          s.arms.SteamTorpedoes, s.arms.ElectricTorpedoes, s.arms.GunAmmo})
      f += "|" + std::to_string(v);
    for (int i = 1; i <= 5; ++i)
      f += "|" + s.arms.TubeLoad[i] + std::to_string(s.arms.TubeTarget[i]);
    return f + "|" + std::to_string(s.patrol.RoutePos);
  }

  // A disabled command, or a spot of the window with no control under it.
  std::string ClickWithoutEffect(WindowCareer& out) {
    QWidget* target = nullptr;
    QPointF at;
    std::string what;
    if (Pick(0, 1) == 0) {
      std::vector<CommandButton*> off;
      for (CommandButton* b : form_->findChildren<CommandButton*>(Qt::FindDirectChildrenOnly))
        if (!b->isEnabled()) off.push_back(b);
      if (off.empty()) return "";
      target = off[Pick(0, static_cast<int>(off.size()) - 1)];
      at = QPointF(target->width() / 2.0, target->height() / 2.0);
      what = "disabled " + target->objectName().toStdString();
    } else {
      // The depth marker glides in real time: its lane never counts as bare,
      // so the draws here do not depend on where it is.
      const QWidget* marker = Find<QWidget>("IMG_Deep");
      const QWidget* gauge = Find<QWidget>("Shape3");
      const QRect lane = QRect(marker->x(), gauge->y(), marker->width(), gauge->height())
                             .united(gauge->geometry());
      for (int tries = 0; tries < 20 && !target; ++tries) {
        const QPoint p(Pick(0, form_->width() - 1), Pick(0, form_->height() - 1));
        if (!lane.contains(p) && !form_->childAt(p)) {
          target = form_.get();
          at = p;
        }
      }
      if (!target) return "";
      what = "bare window";
    }
    ++out.extraClicks;
    out.recent.push_back("click on " + what);
    const std::string before = Fingerprint();
    SendMouse(target, QEvent::MouseButtonPress, at);
    SendMouse(target, QEvent::MouseButtonRelease, at);
    QApplication::processEvents();
    if (Fingerprint() != before) return "a click on the " + what + " changed the game";
    return "";
  }

  // The journal opened and closed again, by its button or its window's close.
  std::string VisitJournal(WindowCareer& out) {
    ++out.extraClicks;
    out.recent.push_back("journal open and closed");
    const std::string before = Fingerprint();
    SendClick(Find<QWidget>("CMD_Log"));
    QApplication::processEvents();
    JournalWindow* j = form_->Journal();
    if (!j || !j->isVisible()) return "the journal did not open";
    if (Pick(0, 1) == 0) {
      SendClick(j->findChild<QPushButton*>("cmdOK"));
    } else {
      j->close();
    }
    QApplication::processEvents();
    if (form_->Journal() && form_->Journal()->isVisible()) return "the journal did not close";
    if (Fingerprint() != before) return "the journal changed the game";
    return "";
  }

  // Clicks what the action names, if the window lets the player click it.
  std::string Perform(const SoakAction& act, QWidget** clicked) {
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
    *clicked = w;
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
    const std::string at = " at stage " + std::to_string(static_cast<int>(g.s.enc.Stage));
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
  bool rough_;
  std::mt19937 extra_;  // the rough clicks' own dice, apart from the player's
  SeededProductionRandom rng_;
  Game game_;
  std::unique_ptr<Form1> form_;
  std::vector<std::pair<std::string, std::string>> boxes_;
  std::map<std::string, QWidget*> found_;
  PaintGate paints_;
};

// Every fifth career has the background pictures; the others only the ship
// list, since reading a picture at every move is most of a career's time.
std::string FolderOf(unsigned seed) {
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  if (seed % 5 == 0) return bin;
  static const TempFolder plain("window_soak");
  static const bool copied =
      std::filesystem::copy_file(bin + "/t1-t5.csv", plain.path / "t1-t5.csv",
                                 std::filesystem::copy_options::overwrite_existing);
  (void)copied;
  return plain.str();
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

// The watchdog stops a career that runs too long and names its seed.
TEST(WindowSoak, AHungCareerStopsWithItsSeed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Watchdog watchdog(0);
        watchdog.Start(77);
        std::this_thread::sleep_for(std::chrono::seconds(5));
      },
      "seed 77 has run for 0 s: it hangs. Replay: WINDOW_SOAK_SEED=77");
}

TEST(WindowSoak, CareersClickOnlyWhatTheStageOffers) {
  previousHandler = qInstallMessageHandler(QuietRaise);
  const int maxActions = 3000;
  Watchdog watchdog(EnvInt("WINDOW_SOAK_LIMIT", 120));
  std::vector<unsigned> seeds;
  if (const int one = EnvInt("WINDOW_SOAK_SEED", 0); one > 0) {
    seeds.push_back(one);
  } else {
    const int first = EnvInt("WINDOW_SOAK_FIRST", 1);
    const int count = EnvInt("WINDOW_SOAK_CAREERS", 250);
    for (int seed = first; seed < first + count; ++seed) seeds.push_back(seed);
  }
  int failures = 0, over = 0, rough = 0, extraClicks = 0;
  for (unsigned seed : seeds) {
    watchdog.Start(seed);
    WindowSoak soak(seed, FolderOf(seed));
    const WindowCareer c = soak.Play(maxActions);
    watchdog.Stop();
    over += c.over;
    rough += seed % 4 == 3;
    extraClicks += c.extraClicks;
    if (!c.failure.empty() && ++failures <= 10) PrintFailure(c);
  }
  const int count = static_cast<int>(seeds.size());
  std::printf("%d careers, %d over, %d rough with %d extra clicks\n", count, over, rough,
              extraClicks);
  EXPECT_EQ(failures, 0);
  EXPECT_GE(over, count * 9 / 10) << "most careers should reach the final box";
  if (rough > 0) {
    EXPECT_GT(extraClicks, 0);
  }
}
