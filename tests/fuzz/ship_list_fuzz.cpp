// libFuzzer target for the ship-list reader: any bytes as t1-t5.csv, read
// from memory. A refusal names the list, quotes little and only printable
// text, and points at a line the input has; read in two pieces the input
// gives what it gives whole. A list the reader accepts keeps every bound and
// gives a ship of every kind, again and again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game.h"
#include "ship_list.h"
#include "text_forms.h"

namespace {

const std::string kName = "t1-t5.csv";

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

void Check(bool ok, const char* what, const std::string& detail = "") {
  if (ok) return;
  std::fprintf(stderr, "ship list fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

// Lines as the reader counts them: CR LF, LF or CR end one; a final break
// adds none.
long long LinesOf(std::string_view b) {
  long long n = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    if (b[i] != '\r' && b[i] != '\n') continue;
    ++n;
    if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
  }
  const char last = b.empty() ? '\n' : b.back();
  return n + (last != '\r' && last != '\n');
}

bool IsPrintableUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

void CheckRefusal(const std::string& error, std::string_view input) {
  Check(error.compare(0, kName.size(), kName) == 0,
        "a refusal that does not name the list:", error);
  Check(IsPrintableUtf8(error), "a refusal that is not printable text");
  Check(error.size() <= 300, "a refusal of", std::to_string(error.size()) + " bytes");
  const std::string at = kName + ", строка ";
  if (error.compare(0, at.size(), at) != 0) return;
  const long long line = std::atoll(error.c_str() + at.size());
  Check(line >= 1 && line <= LinesOf(input), "a refusal at a line the input does not have:", error);
}

void CheckList(const ShipList& list, std::string_view input) {
  Check(list.Count == LinesOf(input), "a row count other than the lines");
  Check(list.Text.size() <= 3 * input.size(), "texts larger than the input may give");
  int line = 0;
  for (const ShipRow& row : list.Rows) {
    Check(row.Line > line && row.Line <= list.Count, "rows out of line order");
    line = row.Line;
    Check(row.Kind >= 1 && row.Kind <= 4, "a row of no kind");
    const std::string name(list.Name(row)), tonnage(list.Tonnage(row));
    Check(!name.empty() && Utf8Length(name) <= static_cast<int>(kShipNameLimit),
          "a name out of bounds:", name);
    Check(tonnage[0] >= '0' && tonnage[0] <= '9', "a tonnage that is not a number");
    const double tons = NumericValue(tonnage);
    Check(std::isfinite(tons) && tons < kShipTonnageLimit, "a tonnage out of bounds:", tonnage);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  ShipList list;
  try {
    list = ReadShipList(input, kName);
  } catch (const StartupError& e) {
    error = e.what();
    CheckRefusal(error, input);
  }

  // Two pieces, cut where the input says, read as one; a refusal of the
  // whole list alone comes after the reading.
  const size_t cut = size == 0 ? 0 : data[0] * size / 256;
  try {
    ShipListReader reader(kName);
    reader.Feed(input.substr(0, cut));
    reader.Feed(input.substr(cut));
    const ShipList two = reader.Finish();
    if (error.empty()) {
      Check(two.Count == list.Count && two.Text == list.Text && two.Rows.size() == list.Rows.size(),
            "two pieces read otherwise than one");
    } else {
      bool kindMissing = false;
      for (int k = 1; k <= 4; ++k) kindMissing |= two.Left[k] == 0;
      Check(kindMissing, "one piece refused what two accept:", error);
    }
  } catch (const StartupError& e) {
    Check(e.what() == error, "two pieces refused otherwise than one:", error + " / " + e.what());
  }
  if (!error.empty()) return 0;

  CheckList(list, input);
  ProductionRandom rng;
  rng.Seed(static_cast<float>(size));
  NullWindow win;
  Game g(rng, win);
  int counts[5] = {};
  for (const ShipRow& row : list.Rows) ++counts[row.Kind];
  g.s.ShipTable = std::move(list);
  const char* const ids[5] = {"", "t1", "t2", "t3", "t5"};
  for (int k = 1; k <= 4; ++k) {
    // A draw rolls about Count / rows of the kind times: spare the long
    // lists of few ships, which the reader's checks above cover.
    if (g.s.ShipTable.Count > 64 * counts[k]) continue;
    // Past the last ship of the kind, so the used-up list is drawn as well.
    for (int i = 0; i < counts[k] + 2 && i < 12; ++i) {
      const auto [tonnage, name] = ChooseShip(g, ids[k]);
      Check(!name.empty(), "a drawn ship without a name");
      Check(!tonnage.empty() && tonnage[0] >= '0' && tonnage[0] <= '9',
            "a drawn ship whose tonnage is not a number");
    }
  }
  return 0;
}
