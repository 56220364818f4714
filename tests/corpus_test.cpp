// Every file of the fuzzer's seed corpus through the ship-list reader: it
// either refuses the file with a message naming it, or gives a list on which
// whole careers play without breaking an invariant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game.h"
#include "ship_list.h"
#include "soak_player.h"
#include "text_file.h"

namespace fs = std::filesystem;

namespace {

const char* const kCorpus = "fuzz/corpus";

}  // namespace

TEST(Corpus, EveryFileIsRefusedByNameOrPlays) {
  const fs::path work = fs::temp_directory_path() / ("corpus_test_" + std::to_string(::getpid()));
  fs::create_directories(work);
  int files = 0, accepted = 0;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    const std::string name = entry.path().filename().string();
    ++files;
    // The file and its bytes in memory take the one reading path.
    const std::string bytes = *ReadWholeFile(entry.path().string());
    std::string fromMemory;
    try {
      ReadShipList(bytes, entry.path().string());
    } catch (const StartupError& e) {
      fromMemory = e.what();
    }
    try {
      const ShipList list = Load_CSV(kCorpus, name);
      EXPECT_GE(list.Rows.size(), 4u) << name;
      EXPECT_EQ(fromMemory, "") << name;
    } catch (const StartupError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << name << ": " << e.what();
      EXPECT_EQ(fromMemory, e.what()) << name;
      continue;
    }
    ++accepted;
    fs::copy_file(entry.path(), work / "t1-t5.csv", fs::copy_options::overwrite_existing);
    SoakOptions o;
    o.folder = work.string();
    for (unsigned seed = 1; seed <= 20; ++seed) {
      const SoakCareer c = PlayCareer(seed, o);
      EXPECT_EQ(c.failure, "") << name << ", seed " << seed;
    }
  }
  fs::remove_all(work);
  EXPECT_GT(files, 20);
  EXPECT_GT(accepted, 0);
}

TEST(Corpus, AMissingListIsRefusedByName) {
  try {
    Load_CSV(kCorpus, "no-such-list.csv");
    FAIL() << "a missing list was read";
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-list.csv"), std::string::npos) << e.what();
  }
}
