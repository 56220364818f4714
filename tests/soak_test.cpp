// Random careers from start-up to the final box: after every click the state
// keeps its ranges, the target slots stay consistent and no sunk ton is lost
// from the journal. SOAK_CAREERS sets how many seeds run (from SOAK_FIRST);
// SOAK_SEED=n replays one seed and prints its actions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "repairs.h"
#include "soak_player.h"
#include "state_invariants.h"
#include "test_game.h"

namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

using Clock = std::chrono::steady_clock;

void PrintFailure(const SoakCareer& c) {
  std::printf("seed %u: %s\n  last actions:", c.seed, c.failure.c_str());
  for (const auto& a : c.history) std::printf(" %s", a.c_str());
  std::printf("\n  replay: SOAK_SEED=%u %s\n", c.seed, "soak_test");
}

// Plays every seed on all cores. A career that runs on for a minute has hung:
// its seed is printed before the program stops.
std::vector<SoakCareer> PlaySeeds(unsigned first, int count) {
  std::vector<SoakCareer> results(count);
  const int workers = std::max(1, std::min<int>(8, std::thread::hardware_concurrency()));
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::vector<std::atomic<long long>> started(workers);
  std::vector<std::atomic<unsigned>> playing(workers);
  auto now = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
  };
  std::vector<std::thread> pool;
  for (int w = 0; w < workers; ++w) {
    started[w] = 0;
    pool.emplace_back([&, w] {
      for (int i = next++; i < count; i = next++) {
        playing[w] = first + i;
        started[w] = now();
        results[i] = PlayCareer(first + i, SoakOptions{});
        started[w] = 0;
        ++done;
      }
    });
  }
  while (done < count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int w = 0; w < workers; ++w) {
      const long long t = started[w];
      if (t != 0 && now() - t > 60000) {
        std::printf("seed %u has run for a minute: it hangs. Replay: SOAK_SEED=%u soak_test\n",
                    playing[w].load(), playing[w].load());
        std::fflush(stdout);
        std::abort();
      }
    }
  }
  for (auto& t : pool) t.join();
  return results;
}

}  // namespace

TEST(Soak, RandomCareersKeepTheInvariants) {
  if (const int one = EnvInt("SOAK_SEED", 0); one > 0) {
    SoakOptions o;
    o.keepHistory = o.keepLines = true;
    const SoakCareer c = PlayCareer(one, o);
    size_t line = 0;
    // The actions with the lines each wrote, for reading a failure.
    std::printf("seed %d: %d actions, %s\n", one, c.actions, c.over ? "career over" : "bound");
    for (size_t i = 0; i < c.history.size(); ++i)
      std::printf("%zu %s\n", i + 1, c.history[i].c_str());
    for (; line < c.lines.size(); ++line) std::printf("  %s\n", c.lines[line].c_str());
    EXPECT_EQ(c.failure, "");
    return;
  }
  const int count = EnvInt("SOAK_CAREERS", 10000);
  const unsigned first = EnvInt("SOAK_FIRST", 1);
  const auto start = Clock::now();
  const std::vector<SoakCareer> careers = PlaySeeds(first, count);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  int failures = 0, over = 0;
  long long actions = 0, sinkings = 0, salvos = 0, gunShots = 0, refits = 0, rescues = 0,
            deepDives = 0, repairs = 0, pursuits = 0, aircraft = 0;
  for (const SoakCareer& c : careers) {
    if (!c.failure.empty() && ++failures <= 10) PrintFailure(c);
    over += c.over;
    actions += c.actions;
    sinkings += c.sinkings;
    salvos += c.salvos;
    gunShots += c.gunShots;
    refits += c.refits;
    rescues += c.rescues;
    deepDives += c.deepDives;
    repairs += c.repairs;
    pursuits += c.pursuits;
    aircraft += c.aircraft;
  }
  std::map<std::string, int> ends;
  for (const SoakCareer& c : careers) ends[c.finalMessage.substr(0, c.finalMessage.find('\r'))]++;
  for (const auto& [end, n] : ends) std::printf("%6d %s\n", n, end.c_str());
  std::printf(
      "%d careers in %.1f s: %d over, %lld actions, %lld salvos, %lld shells, %lld sinkings, "
      "%lld refits, %lld rescues, %lld deep dives, %lld repairs, %lld pursuits, %lld aircraft\n",
      count, seconds, over, actions, salvos, gunShots, sinkings, refits, rescues, deepDives,
      repairs, pursuits, aircraft);
  EXPECT_EQ(failures, 0) << "careers broke an invariant; each seed above replays";
  if (count >= 1000) {
    // The player has to reach the whole game, or the soak proves little.
    EXPECT_GE(over, count * 9 / 10) << "most careers should reach the final box";
    EXPECT_GT(sinkings, 0);
    EXPECT_GT(gunShots, 0);
    EXPECT_GT(rescues, 0);
    EXPECT_GT(deepDives, 0);
    EXPECT_GT(repairs, 0);
    EXPECT_GT(pursuits, 0);
    EXPECT_GT(aircraft, 0);
  }
}

// The checker itself: a sunk ton missing from the journal is seen, and the
// journal's entries are read with their tonnages.
TEST(Soak, TheCheckerSeesATonMissingFromTheJournal) {
  TestGame tg;
  UpdateRepairMarkers(tg.s.boat);
  EXPECT_EQ(BrokenInvariant(tg.g), "");
  tg.s.captain.TotalTonnage = 9700;
  EXPECT_NE(BrokenInvariant(tg.g).find("TotalTonnage"), std::string::npos);
  tg.s.journal.LogText += "  1939 / 9 |            Атлантика | Потоплено: Малыш (1500 тонн)\t \r\n";
  tg.s.journal.LogPending = "  1939 / 10 | Атлантика | Потоплено: Glen (Orchy) (8200 тонн)\t ";
  EXPECT_EQ(JournalTonnage(tg.g), 9700);
  EXPECT_EQ(BrokenInvariant(tg.g), "");
  // A message line holds no line break and whole UTF-8 letters only.
  EXPECT_EQ(BrokenMessage("Танкер Esso Lima"), "");
  EXPECT_NE(BrokenMessage("Ночь\r\n>Ночь"), "");
  EXPECT_NE(BrokenMessage(std::string("Танкер").substr(0, 3)), "");
}

// The checker sees a step that goes too far: the calendar, a refit past the
// war's end, the hull and the flooding past their limits, a row drawn twice.
TEST(Soak, TheCheckerSeesAStepGoTooFar) {
  struct Case {
    const char* what;
    StepKind step;
    void (*change)(GameState&);
    const char* error;  // "" when the step is allowed
  };
  const Case cases[] = {
      {"a move's month", StepKind::Move, [](GameState& s) { s.campaign.Month = 2; }, ""},
      {"a month without a move", StepKind::Other, [](GameState& s) { s.campaign.Month = 2; },
       "the calendar moved 1 months"},
      {"a refit's four months", StepKind::Refit,
       [](GameState& s) {
         s.campaign.Month = 5;
         s.campaign.RefitCount = 1;
       },
       ""},
      {"five months in a refit", StepKind::Refit,
       [](GameState& s) {
         s.campaign.Month = 6;
         s.campaign.RefitCount = 1;
       },
       "the calendar moved 5 months in a step with 1 refits"},
      {"a refit into June 1943", StepKind::Refit,
       [](GameState& s) {
         s.campaign.Month = 6;
         s.campaign.RefitCount = 2;
       },
       "a refit ended in 6/1943"},
      {"the hull past 7 by a deep dive", StepKind::DeepDive,
       [](GameState& s) { s.boat.HullDamage = 9; }, ""},
      {"the hull past 7 by a hit", StepKind::Other, [](GameState& s) { s.boat.HullDamage = 9; },
       "HullDamage went from 7 to 9 without a deep dive"},
      {"flooding past 7 in port", StepKind::Other, [](GameState& s) { s.boat.Flooding = 9; }, ""},
      {"flooding past 7 at sea", StepKind::Other,
       [](GameState& s) {
         s.boat.Flooding = 9;
         s.patrol.RoutePos = 2;
       },
       "Flooding 9 with the boat at sea"},
      {"a new ship from a fresh row", StepKind::Other,
       [](GameState& s) {
         s.targets[1] = {2, 3, false, "Glen Orchy", "9999"};
         s.ShipTable.Find(41)->Drawn = true;
       },
       ""},
      {"a row drawn twice", StepKind::Other,
       [](GameState& s) {
         s.targets[1] = {1, 2, false, "Малыш", "1500"};
       },
       "slot 1 holds \"Малыш\" (1500), no row of its kind drawn in this step"},
      {"rows given back with the kind far from used up", StepKind::Other,
       [](GameState& s) { s.ShipTable.Find(1)->Drawn = false; }, "rows of kind 1 were drawn again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame tg;
    // 40 small freighters, the first one drawn, and one of each other kind.
    std::vector<std::string> lines = {"t1;1500;Малыш"};
    for (int i = 2; i <= 40; ++i) lines.push_back("t1;1500;Ship " + std::to_string(i));
    for (const char* more : {"t2;9999;Glen Orchy", "t3;8000;Oil", "t5;1000;Escort*"})
      lines.push_back(more);
    tg.s.ShipTable = MakeShipTable(lines);
    tg.s.ShipTable.Find(1)->Drawn = true;
    tg.s.boat.HullDamage = 7;
    tg.s.campaign.Year = 1943;
    tg.s.campaign.Month = 1;
    const CareerProgress loaded(tg.g, true);
    const CareerProgress before(tg.g);
    c.change(tg.s);
    const std::string broken = BrokenProgress(loaded, before, tg.g, c.step);
    if (*c.error == 0) {
      EXPECT_EQ(broken, "");
    } else {
      EXPECT_NE(broken.find(c.error), std::string::npos) << broken;
    }
  }
}

// Short ship lists run out of every kind again and again, and a list of
// exactly 12 rows never draws its first row.
TEST(Soak, CareersOnShortShipLists) {
  const std::vector<std::vector<std::string>> lists = {
      {"t1;1200;Alpha", "t1;2500;Bravo", "t2;7000;Charlie", "t2;11000;Delta", "t3;9000;Echo",
       "t3;14000;Foxtrot", "t5;1300;Golf*", "t5;8000;Hotel*", "t1;3000;India", "t2;9999;Juliett",
       "t3;10000;Kilo", "t5;2000;Lima*"},
      {"t1;1200;Mike", "t2;7000;November", "t3;9000;Oscar", "t5;1300;Papa*", "t1;4000;Quebec",
       "t4;500;Romeo", "t2;12000;Sierra", "t3;8000;Tango;extra", "t5;9000;Uniform*",
       "t1;2100;Victor", "t1;2200;Whiskey", "t2;8000;X-ray", "t3;16000;Yankee"},
  };
  const int count = std::max(1, EnvInt("SOAK_CAREERS", 10000) / 20);
  for (size_t l = 0; l < lists.size(); ++l) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("soak_list_" + std::to_string(::getpid()) + "_" + std::to_string(l));
    std::filesystem::create_directories(dir);
    {
      std::ofstream out(dir / "t1-t5.csv", std::ios::binary);
      for (const auto& line : lists[l]) out << line << "\r\n";
    }
    SoakOptions o;
    o.folder = dir.string();
    int failures = 0;
    for (int seed = 1; seed <= count; ++seed) {
      const SoakCareer c = PlayCareer(seed, o);
      if (!c.failure.empty() && ++failures <= 5) {
        std::printf("list %zu, ", l + 1);
        PrintFailure(c);
      }
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(failures, 0) << "list " << l + 1 << " of " << lists[l].size() << " rows";
  }
}

// The same seed played twice in one run gives the same lines, draw for draw.
TEST(Soak, ASeedReplaysDrawForDraw) {
  for (unsigned seed : {1u, 77u, 4242u}) {
    SoakOptions o;
    o.keepHistory = o.keepLines = true;
    const SoakCareer a = PlayCareer(seed, o);
    const SoakCareer b = PlayCareer(seed, o);
    EXPECT_EQ(a.failure, "") << "seed " << seed;
    EXPECT_GT(a.lines.size(), 1u) << "seed " << seed;
    EXPECT_EQ(a.history, b.history) << "seed " << seed;
    EXPECT_EQ(a.lines, b.lines) << "seed " << seed;
    EXPECT_EQ(a.draws, b.draws) << "seed " << seed;
    EXPECT_EQ(a.finalMessage, b.finalMessage) << "seed " << seed;
  }
}
