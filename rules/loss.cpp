#include "loss.h"

#include "calendar.h"
#include "dice.h"
#include "game.h"

void TestBoot(Game& g) {
  // Each test runs whatever the earlier ones did, also after a luck rescue.
  const auto& b = g.s.boat;
  if (!b.EngineOk[3] && !b.EngineOk[4]) BootSink(g);
  if (b.HullDamage > 7) EndGame(g, "Критические повреждения. Подлодка затонула.");
  if (b.Flooding > 7) {
    g.win->DebugTxt("Вода во всех отсеках. Пробуем продуть балласт и всплыть!");
    BootSink(g);
  }
}

void BootSink(Game& g) {
  auto& s = g.s;
  const int n = g.t.RouteLength(s.patrol.PatrolIdx);
  const float pos = s.patrol.RoutePos;
  // Only the first box out and the box before the last are within towing reach.
  if (pos == 1.0f || pos == static_cast<float>(n - 1)) {
    g.win->DebugTxt("Подлодку отбуксировали в порт.");
    s.patrol.RoutePos = 0;
    g.win->ShowSeaPicture();
    s.enc.Stage = EncounterStage::Cruising;
    g.win->ShowAll();
    return;
  }
  int r = Roll2d6(g);
  if (s.crew.CrewWounds[kCaptain] > 1) r += 1;
  if (r < 12) {
    g.win->DebugTxt("Подлодка затоплена. Ваша команда пробует спастись.");
    int q = Roll2d6(g);
    if (!s.boat.RadioOk) q += 4;
    if (q < 11) {
      g.win->DebugTxt("Ваша команда спаслась на плотах!");
      s.patrol.RoutePos = 0;
      s.enc.Stage = EncounterStage::Cruising;
    } else {
      EndGame(g, "Команду не нашли в море. Все погибли.");
    }
  } else {
    EndGame(g, "Подлодку затопить не удалось. Ваша команда захвачена в плен!");
  }
  g.win->ShowSeaPicture();
  g.win->ShowAll();
}
