// The real main window on Qt's offscreen platform: a full refresh of a
// mid-combat state, a refresh that changes nothing, the repaint after a full
// refresh, both together, a message line into an empty and into a full box,
// and the start-up from the load event to the first shown and painted window.
//
// Each timed part is one function of its own (Timed...), so that a profiler
// can count what one call costs (bench/callgrind_window.py). What an
// iteration leaves behind (the message lines it added, the depth marker's
// glide, paints still due) is undone outside the timed part, and the blink
// timer is off.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <memory>

#include "form1.h"

namespace {

std::string Folder() { return QCoreApplication::applicationDirPath().toStdString(); }

void StopTimer(Form1& form, const char* name) {
  if (auto* t = form.findChild<QTimer*>(QString::fromLatin1(name))) t->stop();
}

// A game and its window after the load event.
struct StartedForm {
  StartedForm() {
    game.ProgramFolder = Folder();
    form->messageBoxHook = [](const std::string&, const std::string&) {};
    form->FormLoad();
  }
  Form1* operator->() { return form.get(); }
  Form1& operator*() { return *form; }
  ProductionRandom rng;
  Game game{rng};
  std::unique_ptr<Form1> form = std::make_unique<Form1>(game);
};

// Counts the widgets painted while it lives.
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int Painted() const { return painted_; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) ++painted_;
    return false;
  }

 private:
  int painted_ = 0;
};

// A convoy attack in its second round; the two variants differ in nearly
// everything the window shows.
void MidCombat(GameState& s, int v) {
  s.patrol.RoutePos = 3 + v;
  s.campaign.PortMonths = 3 + v;
  s.campaign.Month = 11 + v;
  s.enc.Stage = v == 0 ? EncounterStage::Attack : EncounterStage::Detected;
  s.enc.ContactType = "C";
  s.enc.Escort = true;
  s.enc.Detected = v == 1;
  s.enc.Daytime = v == 1;
  s.enc.Depth = 2 - v;
  s.enc.Range = 1 + v;
  s.enc.CombatRound = 2 + v;
  s.enc.Maneuver = 3 + v;
  s.enc.GunShots = 2 - v;
  s.enc.GunMode = v == 0;
  s.enc.TorpedoFired = v == 1;
  const char* names[2][4] = {{"Clan Gunn", "Tasman Star", "San Emiliano", "Baron Kinnaird"},
                             {"City of Durban", "Empire Heron", "Athelcrown", "Glen Orchy"}};
  const char* tons[2][4] = {{"9321", "13612", "8071", "3355"}, {"6828", "11200", "9800", "2100"}};
  const int pics[2][4] = {{2, 2, 3, 1}, {1, 2, 3, 2}};
  for (int i = 1; i <= 4; ++i) {
    TargetSlot& t = s.targets[i];
    t.ShipPic = pics[v][i - 1];
    t.ShipName = names[v][i - 1];
    t.ShipTonnage = tons[v][i - 1];
    t.ShipHits = (i + v) % 3;
    t.ShipDamaged = t.ShipHits < 2;
  }
  const char* loads[2][6] = {{"", "S", "E", "", "S", "E"}, {"", "", "S", "E", "E", ""}};
  for (int i = 1; i <= 5; ++i) {
    s.arms.TubeLoad[i] = loads[v][i];
    s.arms.TubeTarget[i] = (i + v) % 5;
  }
  s.arms.SteamTorpedoes = 3 + v;
  s.arms.ElectricTorpedoes = 4 - 2 * v;
  s.arms.AftReload = v ? "" : "E";
  s.arms.GunAmmo = 6 + 2 * v;
  s.boat.HullDamage = 2 + 3 * v;
  s.boat.Flooding = 3 * v;
  s.boat.PeriscopeOk = v == 0;
  s.boat.HydrophoneOk = v == 1;
  s.boat.GunOk = v == 0;
  s.boat.GunNofixed = v == 1;
  s.boat.EngineOk[3] = v == 0;
  s.boat.EngineOk[2] = v == 1;
  s.crew.CrewWounds[3] = v;
  s.crew.CrewWounds[7] = 5 * v;
  s.crew.CrewWounds[5] = 2 - 2 * v;
  s.captain.TotalTonnage = 45210 + 12000 * v;
}

// The window shown and painted on the mid-combat state, its timers off.
struct CombatForm : StartedForm {
  CombatForm() {
    StopTimer(*form, "Timer2");
    form->ShowCentred();
    Settle(0);
  }
  // The state of variant v, refreshed and painted.
  void Settle(int v) {
    MidCombat(game.s, v);
    form->ShowAll();
    StopTimer(*form, "Timer1");
    text = form->MessageText();
    QApplication::processEvents();
  }
  // Undoes what a refresh of variant v added: the depth bar's warning, the
  // marker's glide and the paints still due.
  void Reset() {
    if (form->MessageText() != text) form->SetMessageText(text);
    StopTimer(*form, "Timer1");
    QApplication::processEvents();
  }
  std::string text;
};

__attribute__((noinline)) void TimedFullRefresh(Form1& form, GameState& s, int v) {
  MidCombat(s, v);
  form.ShowAll();
}

__attribute__((noinline)) void TimedUnchangedRefresh(Form1& form) { form.ShowAll(); }

__attribute__((noinline)) void TimedRepaint() { QApplication::processEvents(); }

__attribute__((noinline)) void TimedRefreshAndRepaint(Form1& form, GameState& s, int v) {
  MidCombat(s, v);
  form.ShowAll();
  QApplication::processEvents();
}

__attribute__((noinline)) void TimedMessageLine(Form1& form) {
  form.DebugTxt("Эсминец атакует глубинными бомбами");
}

__attribute__((noinline)) void TimedStartUp(std::unique_ptr<StartedForm>& started) {
  started = std::make_unique<StartedForm>();
  (*started)->ShowCentred();
  QApplication::processEvents();
}

}  // namespace

static void BM_ShowAllMidCombat(benchmark::State& state) {
  CombatForm form;
  int v = 1;
  for (auto _ : state) {
    TimedFullRefresh(*form, form.game.s, v);
    state.PauseTiming();
    form.Reset();
    v = 1 - v;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowAllMidCombat)->Unit(benchmark::kMicrosecond);

static void BM_ShowAllUnchanged(benchmark::State& state) {
  CombatForm form;
  for (auto _ : state) TimedUnchangedRefresh(*form);
  PaintCounter painted;
  form->ShowAll();
  QApplication::processEvents();
  state.counters["widgets_repainted"] = painted.Painted();
}
BENCHMARK(BM_ShowAllUnchanged)->Unit(benchmark::kMicrosecond);

// The repaint alone that follows a full refresh.
static void BM_Repaint(benchmark::State& state) {
  CombatForm form;
  int v = 1;
  auto refresh = [&] {
    MidCombat(form.game.s, v);
    form->ShowAll();
    StopTimer(*form, "Timer1");
  };
  for (auto _ : state) {
    state.PauseTiming();
    refresh();
    state.ResumeTiming();
    TimedRepaint();
    state.PauseTiming();
    form.Reset();
    v = 1 - v;
    state.ResumeTiming();
  }
  refresh();
  PaintCounter painted;
  QApplication::processEvents();
  state.counters["widgets_repainted"] = painted.Painted();
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

// The refresh with the paint it causes.
static void BM_ShowAllAndPaint(benchmark::State& state) {
  CombatForm form;
  int v = 1;
  for (auto _ : state) {
    TimedRefreshAndRepaint(*form, form.game.s, v);
    state.PauseTiming();
    form.Reset();
    v = 1 - v;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowAllAndPaint)->Unit(benchmark::kMicrosecond);

// One line into a box that holds range(0) lines; its paint, which covers the
// lines in sight whatever the box holds, is not timed.
static void BM_MessageLine(benchmark::State& state) {
  CombatForm form;
  std::string lines;
  for (int i = 0; i < state.range(0); ++i) lines += ">Строка " + std::to_string(i) + "\r\n";
  for (auto _ : state) {
    state.PauseTiming();
    form->SetMessageText(lines);
    QApplication::processEvents();
    state.ResumeTiming();
    TimedMessageLine(*form);
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MessageLine)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<StartedForm> started;
    TimedStartUp(started);
    state.PauseTiming();
    started.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
