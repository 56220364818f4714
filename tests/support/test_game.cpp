/*
 * Builds a fresh game for a single test. It attaches the window, builds the crew, career and
 * patrol tables, and resets the state to a fixed opening position. The 12-ship list is built from
 * UTF-8 text converted to the single-byte code page and fed through the same reader used for
 * files, so the tests exercise the reader's decoding too.
 */
#include "test_game.h"

#include <map>

#include "ship_list.h"
#include "text_file.h"

TestGame::TestGame() {
  win.Attach(&g);
  BuildCrewAndCareerTables(g.t);
  BuildPatrolTables(g.t);
  SetAtStart(g);
  // The window starts with the opening lines already shown, each ended by CRLF.
  win.text = "Ваша подлодка готова к плаванью, капитан!\r\n" + std::string(42, '-') + "\r\n" +
             ">Вам назначен патруль:Атлантика\r\n";
}

std::string Utf8ToCp1251(const std::string& text) {
  static const std::map<std::string, char> bytes = [] {
    std::map<std::string, char> m;
    // Counting down means that when two bytes decode to the same text, the lower byte is the one
    // stored, because it is assigned last.
    for (int c = 255; c >= 0; --c) m[Cp1251ToUtf8(std::string(1, static_cast<char>(c)))] = c;
    return m;
  }();
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const auto it = bytes.find(text.substr(i, n));
    // Any character the code page cannot hold becomes '?', one byte per sequence.
    out += it == bytes.end() ? '?' : it->second;
    i += n;
  }
  return out;
}

ShipList MakeShipTable(const std::vector<std::string>& lines) {
  ShipListReader reader("test list");
  // Each line gets CRLF, as it would in a file on disk.
  for (const auto& line : lines) reader.Feed(Utf8ToCp1251(line) + "\r\n");
  return reader.Finish();
}

ShipList SmallShipTable() {
  // Three rows each of t1, t2, t3 and t5; tonnages fall on both sides of 10000, where FullHits
  // changes.
  return MakeShipTable({
      "t1;1500;Малыш",
      "t1;2100;Ласточка",
      "t1;3200;Bristol Trader",
      "t2;7500;Star of Leith",
      "t2;9999;Glen Orchy",
      "t2;12000;Queen Anne",
      "t3;8000;Oil Pioneer",
      "t3;10000;Esso Lima",
      "t3;15000;San Demetrio",
      "t5;1350;HMS Wren*",
      "t5;5200;HMS Arethusa*",
      "t5;9100;HMS Sussex*",
  });
}

void SetAtStart(Game& g) {
  GameState& s = g.s;
  // Replacing the whole state first means no field keeps a value from an earlier test; only the
  // fields set below differ from their defaults.
  s = GameState{};
  s.ShipTable = SmallShipTable();
  s.campaign.Year = 1939;
  s.campaign.Month = 9;
  s.journal.LogText = "Судовой журнал подводной лодки VIIA\r\n" + std::string(35, '-') + "\r\n";
  s.crew.CrewLevel = 2;
  s.captain.Rank = 1;
  auto& b = s.boat;
  for (const ShipSystem& sys : kShipSystems) b.*sys.ok = true;
  for (int e = 1; e <= 4; ++e) b.EngineOk[e] = true;
  s.arms.SteamTorpedoes = 5;
  s.arms.ElectricTorpedoes = 5;
  s.arms.AftReload = TorpedoKind::Electric;
  s.arms.TubeLoad[5] = TorpedoKind::Steam;
  s.arms.GunAmmo = 10;
  s.enc.Depth = 1;
  s.enc.Range = 2;
  s.enc.PursueConvoy = true;
  s.patrol.PatrolIdx = 1;
  s.patrol.RoutePos = 0;
}
