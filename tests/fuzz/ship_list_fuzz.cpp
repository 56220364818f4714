// libFuzzer target for the ship-list reader: any bytes as t1-t5.csv. A list
// the reader accepts must then give a ship of every kind, again and again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game.h"
#include "ship_list.h"

namespace {

std::string folder;

class NullWindow : public GameWindow {
 public:
  void ShowAll() override {}
  void DebugTxt(const std::string&) override {}
  void ShowSeaPicture() override {}
  void SetMessageText(const std::string&) override {}
  void WhitenTubeTargets() override {}
  void ClearSlotDisplay(int) override {}
  void MessageBox(const std::string&, const std::string&) override {}
};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "ship list fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/ship_list_fuzz_XXXXXX";
  Check(mkdtemp(dir) != nullptr, "no temporary folder");
  folder = dir;
  std::atexit([] {
    std::remove((folder + "/t1-t5.csv").c_str());
    rmdir(folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    FILE* f = std::fopen((folder + "/t1-t5.csv").c_str(), "wb");
    Check(f != nullptr, "cannot write the list");
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  std::vector<ShipRow> rows;
  try {
    rows = Load_CSV(folder, "t1-t5.csv");
  } catch (const StartupError& e) {
    Check(std::string(e.what()).find("t1-t5.csv") != std::string::npos,
          "a refusal that does not name the file");
    return 0;
  }
  Check(!rows.empty(), "no row 0");
  ProductionRandom rng;
  rng.Seed(static_cast<float>(size));
  NullWindow win;
  Game g(rng, win);
  int counts[4] = {};
  const char* const ids[4] = {"t1", "t2", "t3", "t5"};
  for (const ShipRow& row : rows) {
    for (int k = 0; k < 4; ++k) counts[k] += !row.Fields.empty() && row.Fields[0] == ids[k];
  }
  g.s.ShipTable = std::move(rows);
  for (int k = 0; k < 4; ++k) {
    const char* id = ids[k];
    // Past the last ship of the kind, so the used-up list is drawn as well.
    for (int i = 0; i < counts[k] + 2 && i < 40; ++i) {
      const auto [tonnage, name] = ChooseShip(g, id);
      Check(!name.empty(), "a drawn ship without a name");
      Check(!tonnage.empty() && tonnage[0] >= '0' && tonnage[0] <= '9',
            "a drawn ship whose tonnage is not a number");
    }
  }
  return 0;
}
