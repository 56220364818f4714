// The ship list "t1-t5.csv" and the draw of target ships from it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "game_state.h"

struct Game;

// Beyond these a list is refused: no label shows a longer name, no ship
// reaches such a tonnage, and a longer line is no ship at all.
inline constexpr std::size_t kShipLineLimit = 4096;  // bytes of a line, its break not counted
inline constexpr std::size_t kShipNameLimit = 200;   // characters of a name
inline constexpr double kShipTonnageLimit = 1e6;     // every tonnage stays below

// Reads a ship list from its bytes (Windows-1251), in as many pieces as they
// come. Lines end at CR LF, LF or a lone CR; a break after the last line adds
// no row. A row of the kinds t1, t2, t3, t5 needs a name of at most 200
// characters and a tonnage that starts with a digit and stays below 1000000.
// A bad line throws StartupError naming the list, the line and the fault.
class ShipListReader {
 public:
  explicit ShipListReader(std::string name) : name_(std::move(name)) {}
  void Feed(std::string_view bytes);
  // The rows read so far and the last line, if it had no break.
  ShipList Finish();

 private:
  void TakeLine(std::string_view line);
  [[noreturn]] void Refuse(int line, const std::string& fault) const;

  std::string name_;      // how errors name the list
  std::string partial_;   // a line begun in an earlier piece
  bool afterCr_ = false;  // the last piece ended in CR, so a LF now ends no line
  ShipList list_;
};

// The list from its bytes, checked as a whole as well: refused when one of
// the kinds t1, t2, t3, t5 has no row a draw can reach.
ShipList ReadShipList(std::string_view bytes, const std::string& name);
// Reads programFolder + "/" + filename as ReadShipList does. Refused also,
// with the system's reason, when the file cannot be opened or read.
ShipList Load_CSV(const std::string& programFolder, const std::string& filename);
// At most the first 20 characters of a field, every control byte written as
// \xHH, with "…" when cut: safe to show in a message.
std::string QuoteField(std::string_view field);
// Draws an undrawn row of type id with Roll(N); returns {tonnage, name} and
// marks it drawn. When every reachable row of the kind is drawn, they all
// become drawable again first.
std::pair<std::string, std::string> ChooseShip(Game& g, const std::string& id);
