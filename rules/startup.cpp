// Start-up: the dice, the ship list, the journal, the tables, the career's
// opening state and the first patrol.
#include "startup.h"

#include <chrono>
#include <ctime>

#include "game.h"
#include "patrol_start.h"
#include "ship_list.h"

namespace {

// Adds the local hour, minute and second to the clock's sub-second part; at 13:05:07.25 this gives
// 46800 + 300 + 7 + 0.25 = 47107.25.
double SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sinceEpoch = now.time_since_epoch();
  const double fraction = std::chrono::duration<double>(
                              sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch))
                              .count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

// Two readings taken back to back, so the seed is about twice the time of day: 47107.25 and
// 47107.26 give 94214.51, then rounded to float precision.
float ClockSeed() {
  const double first = SecondsSinceMidnight();
  const double second = SecondsSinceMidnight();
  return static_cast<float>(first + second);
}

void Form_Load(Game& g) {
  auto& s = g.s;
  // Seeding comes first, so every roll in the later steps follows the clock seed.
  g.rng.Seed(ClockSeed());
  s.ShipTable = Load_CSV(g.ProgramFolder, "t1-t5.csv");
  s.campaign.Year = 1939;
  s.campaign.Month = 9;
  s.journal.LogText = "Судовой журнал подводной лодки VIIA\r\n" + std::string(35, '-') + "\r\n";
  s.journal.LogPending = "";
  BuildCrewAndCareerTables(g.t);
  // Only indexes 1..10 are cleared; index 0 is left as it is.
  for (int i = 1; i <= 10; ++i) s.crew.CrewWounds[i] = 0;
  s.crew.CrewLevel = 2;
  s.captain.Rank = 1;
  BuildPatrolTables(g.t);
  NewPatrol(g);
  // Runs last, once the tables, the career's opening state and the first patrol are all in place.
  g.win->ShowAll();
}
