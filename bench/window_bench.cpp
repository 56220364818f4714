// The real main window on Qt's offscreen platform: a full refresh of a
// mid-combat state, a refresh that changes nothing, and the start-up from the
// load event to the first shown and painted window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "form1.h"

namespace {

std::string Folder() { return QCoreApplication::applicationDirPath().toStdString(); }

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

}  // namespace

static void BM_ShowAllMidCombat(benchmark::State& state) {
  StartedForm form;
  form->ShowCentred();
  QApplication::processEvents();
  GameState& s = form.game.s;
  int v = 0;
  for (auto _ : state) {
    MidCombat(s, v);
    form->ShowAll();
    v = 1 - v;
  }
}
BENCHMARK(BM_ShowAllMidCombat)->Unit(benchmark::kMicrosecond);

static void BM_ShowAllUnchanged(benchmark::State& state) {
  StartedForm form;
  form->ShowCentred();
  MidCombat(form.game.s, 0);
  form->ShowAll();
  QApplication::processEvents();
  for (auto _ : state) form->ShowAll();
}
BENCHMARK(BM_ShowAllUnchanged)->Unit(benchmark::kMicrosecond);

// The refresh with the paint it causes.
static void BM_ShowAllAndPaint(benchmark::State& state) {
  StartedForm form;
  form->ShowCentred();
  QApplication::processEvents();
  GameState& s = form.game.s;
  int v = 0;
  for (auto _ : state) {
    MidCombat(s, v);
    form->ShowAll();
    QApplication::processEvents();
    v = 1 - v;
  }
}
BENCHMARK(BM_ShowAllAndPaint)->Unit(benchmark::kMillisecond);

static void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    auto started = std::make_unique<StartedForm>();
    (*started)->ShowCentred();
    QApplication::processEvents();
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
