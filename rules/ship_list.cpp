// The ship list: reading it once at start-up and drawing target ships.
#include "ship_list.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "dice.h"
#include "game.h"
#include "text_file.h"
#include "text_forms.h"

namespace {

// Slot 4 holds "t5", because KindOf maps t5 to kind 4. Slot 0 is an empty name for non-ships.
constexpr const char* kKinds[] = {"", "t1", "t2", "t3", "t5"};  // by ShipRow::Kind
constexpr std::size_t kQuotedChars = 20;

// Type ids are compared exactly: "T1" and " t1" are other ids.
int KindOf(std::string_view id) {
  // Only two-character ids that start with a lowercase t can be ships. Any other id, and t4, gives
  // kind 0.
  if (id.size() != 2 || id[0] != 't') return 0;
  switch (id[1]) {
    case '1':
      return 1;
    case '2':
      return 2;
    case '3':
      return 3;
    case '5':
      return 4;
    default:
      return 0;
  }
}

// Roll(N) gives 2..12 for N = 12, so that list's first row is out of reach.
int FirstReachableRow(int n) { return n == 12 ? 2 : 1; }

// Fields 0, 1 and 2 of a line split at every ";", "" past the last one.
struct FirstFields {
  std::string_view type, tonnage, name;
};
// Each of the three fields runs to the next ";". Once no ";" is left, the rest of the line fills
// the current field and any later fields stay empty. For example, "t1;5000" gives type t1, tonnage
// 5000 and an empty name.
FirstFields SplitFirst(std::string_view line) {
  FirstFields f;
  std::string_view* out[] = {&f.type, &f.tonnage, &f.name};
  size_t start = 0;
  for (std::string_view* field : out) {
    const size_t semi = line.find(';', start);
    *field = line.substr(start, semi == std::string_view::npos ? semi : semi - start);
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  return f;
}

// Whether the tonnage, which starts with a digit, stays below the limit.
bool BelowLimit(std::string_view tonnage) {
  // Plain digits, the usual case, need no conversion.
  size_t i = 0;
  while (i < tonnage.size() && tonnage[i] == '0') ++i;
  const size_t first = i;
  while (i < tonnage.size() && tonnage[i] >= '0' && tonnage[i] <= '9') ++i;
  // A tonnage made only of digits is below 1000000 exactly when it has at most six digits after
  // its leading zeros. For example, "0999999" passes and "1000000" fails.
  if (i == tonnage.size()) return i - first <= 6;
  // Anything else, such as a decimal point or trailing text, goes through NumericValue. A
  // non-finite result is refused.
  const double tons = NumericValue(std::string(tonnage));
  return std::isfinite(tons) && tons < kShipTonnageLimit;
}

}  // namespace

std::string QuoteField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // The cut is made at 20 bytes. Each byte is one Windows-1251 character, so this is also 20
    // characters.
    if (i == kQuotedChars) return out + "…";
    const auto c = static_cast<unsigned char>(field[i]);
    // Control bytes and the one byte without a letter are shown by value.
    if (c < 0x20 || c == 0x7F || c == 0x98) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      // Each other byte is converted on its own, which is enough because Windows-1251 is a
      // single-byte encoding.
      AppendCp1251AsUtf8(field.substr(i, 1), out);
    }
  }
  return out;
}

// Rows hold ship lines only, in rising line order. A line without a row (a non-ship) returns null.
const ShipRow* ShipList::Find(int line) const {
  // Most lists hold nothing but ships, so row k is mostly line k.
  if (line >= 1 && static_cast<size_t>(line) <= Rows.size() && Rows[line - 1].Line == line)
    return &Rows[line - 1];
  // The binary search relies on TakeLine appending rows in increasing Line order.
  const auto it = std::lower_bound(Rows.begin(), Rows.end(), line,
                                   [](const ShipRow& r, int l) { return r.Line < l; });
  return it != Rows.end() && it->Line == line ? &*it : nullptr;
}

void ShipListReader::Refuse(int line, const std::string& fault) const {
  throw StartupError(name_ + ", строка " + std::to_string(line) + ": " + fault);
}

void ShipListReader::Feed(std::string_view bytes) {
  const char* b = bytes.data();
  const size_t n = bytes.size();
  size_t i = 0;
  // If the previous piece ended in CR, a LF at the start of this piece belongs to that break and
  // is skipped. Any non-empty piece clears the flag.
  if (n > 0 && afterCr_ && b[0] == '\n') i = 1;
  if (n > 0) afterCr_ = false;
  while (i < n) {
    size_t j = i;
    while (j < n && b[j] != '\r' && b[j] != '\n') ++j;
    const size_t length = partial_.size() + (j - i);
    // The limit covers the part of the line carried over from earlier pieces as well. The fault is
    // reported against the line being read, Count + 1.
    if (length > kShipLineLimit)
      Refuse(list_.Count + 1, "строка длиннее " + std::to_string(kShipLineLimit) + " байт");
    if (j == n) {  // the line goes on in the next piece
      partial_.append(b + i, j - i);
      return;
    }
    // A line that lies whole in this piece is passed as a view without copying. Only a line split
    // across pieces goes through partial_.
    if (partial_.empty()) {
      TakeLine(std::string_view(b + i, j - i));
    } else {
      partial_.append(b + i, j - i);
      TakeLine(partial_);
      partial_.clear();
    }
    // A CR followed by LF counts as one break. A CR at the very end of the piece leaves the
    // decision to the next piece.
    if (b[j] == '\r') {
      if (j + 1 < n && b[j + 1] == '\n') {
        ++j;
      } else if (j + 1 == n) {
        afterCr_ = true;
      }
    }
    // When the break is the last byte, i reaches n and the loop ends without adding an empty line.
    // This is why a final break adds no row.
    i = j + 1;
  }
}

void ShipListReader::TakeLine(std::string_view line) {
  // Every line, ship or not, is counted. Row numbers therefore match file lines, and the draw in
  // ChooseShip covers them all.
  if (list_.Count == INT_MAX) Refuse(list_.Count, "в списке больше строк, чем можно выбрать");
  const int number = ++list_.Count;
  const auto [type, tonnage, name] = SplitFirst(line);
  const int kind = KindOf(type);
  // A line whose type is no ship kind gets a number but no row, and none of its other fields are
  // checked.
  if (kind == 0) return;  // a row no draw returns: only counted
  if (name.empty()) Refuse(number, "у корабля нет названия");
  if (tonnage.empty() || tonnage[0] < '0' || tonnage[0] > '9')
    Refuse(number, "тоннаж «" + QuoteField(tonnage) + "» не начинается с цифры");
  if (!BelowLimit(tonnage))
    Refuse(number, "тоннаж «" + QuoteField(tonnage) + "» не меньше 1000000 тонн");
  if (name.size() > kShipNameLimit)
    Refuse(number, "название длиннее " + std::to_string(kShipNameLimit) + " знаков");

  ShipRow row;
  row.Line = number;
  row.Kind = static_cast<std::uint8_t>(kind);
  // Tonnage and name are stored side by side in one shared UTF-8 buffer. The row keeps their
  // offset and lengths instead of its own strings.
  const size_t at = list_.Text.size();
  AppendCp1251AsUtf8(tonnage, list_.Text);
  const size_t afterTonnage = list_.Text.size();
  AppendCp1251AsUtf8(name, list_.Text);
  if (list_.Text.size() > UINT32_MAX) Refuse(number, "список кораблей слишком велик");
  row.At = static_cast<std::uint32_t>(at);
  // A Windows-1251 character takes at most three bytes in UTF-8. So a tonnage inside a 4096-byte
  // line stays within 12288 bytes, and a 200-byte name within 600, and both fit in 16 bits.
  row.TonnageLength = static_cast<std::uint16_t>(afterTonnage - at);
  row.NameLength = static_cast<std::uint16_t>(list_.Text.size() - afterTonnage);
  list_.Rows.push_back(row);
}

ShipList ShipListReader::Finish() {
  // A last line with no break is taken here, which is why Finish must come after the last Feed.
  if (!partial_.empty()) {
    TakeLine(partial_);
    partial_.clear();
  }
  ShipList list = std::move(list_);
  // The reader is left with an empty list, so a second Finish returns no rows.
  list_ = ShipList{};
  list.Left = {};
  const int first = FirstReachableRow(list.Count);
  for (const ShipRow& row : list.Rows)
    if (row.Line >= first && !row.Drawn) ++list.Left[row.Kind];
  return list;
}

namespace {

void CheckEveryKind(const ShipList& list, const std::string& name) {
  for (int kind = 1; kind <= 4; ++kind) {
    if (list.Left[kind] > 0) continue;
    const ShipRow* first = list.Find(1);
    if (list.Count == 12 && first && first->Kind == kind) {
      throw StartupError(name + ", строка 1: единственный корабль типа " + kKinds[kind] +
                         " не выпадет никогда: в списке из 12 строк первая строка не выбирается");
    }
    throw StartupError(name + ": нет ни одного корабля типа " + kKinds[kind]);
  }
}

// The reader's own checks apply line by line. This adds the check on the whole list, which can
// only be made once every line has been read.
ShipList FinishChecked(ShipListReader& reader, const std::string& name) {
  ShipList list = reader.Finish();
  CheckEveryKind(list, name);
  return list;
}

}  // namespace

ShipList ReadShipList(std::string_view bytes, const std::string& name) {
  ShipListReader reader(name);
  reader.Feed(bytes);
  return FinishChecked(reader, name);
}

ShipList Load_CSV(const std::string& programFolder, const std::string& filename) {
  const std::string path = programFolder + "/" + filename;
  ShipListReader reader(path);
  // Each piece goes to the reader as soon as it is read, so a bad line throws out of this call
  // before any fault of the file itself is reported.
  const FileReport r = ReadFilePieces(path, [&](std::string_view piece) { reader.Feed(piece); });
  switch (r.fault) {
    case FileFault::None:
      break;
    case FileFault::Missing:
      throw StartupError("Не найден список кораблей " + path);
    case FileFault::CannotOpen:
      throw StartupError("Не удается открыть список кораблей " + path + ": " + r.reason);
    case FileFault::CannotRead:
      throw StartupError("Не удается прочитать список кораблей " + path + ": " + r.reason);
  }
  // The error messages use the full path as the list's name.
  return FinishChecked(reader, path);
}

std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id) {
  ShipList& list = g.s.ShipTable;
  const int kind = KindOf(id);
  // An id that is no ship kind draws nothing and returns two empty strings.
  if (kind == 0) return {};
  if (list.Left[kind] == 0) {
    // The kind is used up: the career goes on with ships seen before.
    const int first = FirstReachableRow(list.Count);
    for (ShipRow& row : list.Rows) {
      // Only reachable rows are made drawable again, so that Left matches what Finish would count.
      if (row.Kind == kind && row.Drawn && row.Line >= first) {
        row.Drawn = false;
        ++list.Left[kind];
      }
    }
    // A list that never held the kind; the loader refuses such a list.
    if (list.Left[kind] == 0) return {};
  }
  for (;;) {
    // A roll that lands on a non-ship line, a row of another kind or a drawn row is simply rolled
    // again. Left being above zero guarantees an undrawn row of the kind exists.
    ShipRow* row = list.Find(Roll(g, list.Count));
    if (!row || row->Kind != kind || row->Drawn) continue;
    row->Drawn = true;
    --list.Left[kind];
    return {std::string(list.Tonnage(*row)), std::string(list.Name(*row))};
  }
}
