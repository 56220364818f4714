// The ship list: reading it once at start-up and drawing target ships.
#include "ship_list.h"

#include <filesystem>

#include "dice.h"
#include "game.h"
#include "text_file.h"

namespace {

constexpr const char* kKinds[] = {"t1", "t2", "t3", "t5"};

bool IsDrawnKind(const ShipRow& row) {
  if (row.Fields.empty()) return false;
  for (const char* kind : kKinds) {
    if (row.Fields[0] == kind) return true;
  }
  return false;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  size_t start = 0;
  for (;;) {
    const size_t semi = line.find(';', start);
    fields.push_back(line.substr(start, semi == std::string::npos ? semi : semi - start));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return fields;
}

// Roll(N) gives 2..12 for N = 12, so that list's first row is out of reach.
int FirstReachableRow(int n) { return n == 12 ? 2 : 1; }

bool HasReachable(const std::vector<ShipRow>& rows, const std::string& id) {
  const int n = static_cast<int>(rows.size()) - 1;
  for (int r = FirstReachableRow(n); r <= n; ++r) {
    if (!rows[r].Fields.empty() && rows[r].Fields[0] == id) return true;
  }
  return false;
}

std::string Field(const ShipRow& row, size_t i) {
  return i < row.Fields.size() ? row.Fields[i] : "";
}

}  // namespace

std::vector<ShipRow> Load_CSV(const std::string& programFolder, const std::string& filename) {
  const std::string path = programFolder + "/" + filename;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw StartupError("Не найден список кораблей " + path);
  const auto lines = ReadTextLines(path);
  if (!lines) throw StartupError("Не удается прочитать список кораблей " + path);

  std::vector<ShipRow> rows(1);
  for (const std::string& line : *lines) {
    ShipRow row;
    row.Line = static_cast<int>(rows.size());
    row.Fields = SplitFields(line);
    rows.push_back(std::move(row));
  }

  for (size_t r = 1; r < rows.size(); ++r) {
    const ShipRow& row = rows[r];
    if (!IsDrawnKind(row)) continue;
    const std::string where = path + ", строка " + std::to_string(row.Line) + ": ";
    if (Field(row, 2).empty()) throw StartupError(where + "у корабля нет названия");
    const std::string tonnage = Field(row, 1);
    if (tonnage.empty() || tonnage[0] < '0' || tonnage[0] > '9') {
      throw StartupError(where + "тоннаж «" + tonnage + "» не начинается с цифры");
    }
  }
  for (const char* kind : kKinds) {
    if (HasReachable(rows, kind)) continue;
    if (rows.size() - 1 == 12 && Field(rows[1], 0) == kind) {
      throw StartupError(path + ", строка 1: единственный корабль типа " + kind +
                         " не выпадет никогда: в списке из 12 строк первая строка не выбирается");
    }
    throw StartupError(path + ": нет ни одного корабля типа " + kind);
  }
  return rows;
}

std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id) {
  auto& rows = g.s.ShipTable;
  const int n = static_cast<int>(rows.size()) - 1;
  if (!HasReachable(rows, id)) {
    // The kind is used up: the career goes on with ships seen before.
    for (int r = FirstReachableRow(n); r <= n; ++r) {
      if (rows[r].DrawnType == id) {
        rows[r].Fields[0] = id;
        rows[r].DrawnType.clear();
      }
    }
    // A list that never held the kind; the loader refuses such a list.
    if (!HasReachable(rows, id)) return {};
  }
  for (;;) {
    const int r = Roll(g, n);
    ShipRow& row = rows[r];
    if (row.Fields.empty() || row.Fields[0] != id) continue;
    std::pair<std::string, std::string> result{Field(row, 1), Field(row, 2)};
    row.DrawnType = row.Fields[0];
    row.Fields[0] = "";
    return result;
  }
}
