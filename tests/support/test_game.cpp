#include "test_game.h"

TestGame::TestGame() {
  win.Attach(&g);
  BuildCrewAndCareerTables(g.t);
  BuildPatrolTables(g.t);
  SetAtStart(g);
  win.text = "Ваша подлодка готова к плаванью, капитан!\r\n" + std::string(42, '-') + "\r\n" +
             ">Вам назначен патруль:Атлантика\r\n";
}

std::vector<ShipRow> MakeShipTable(const std::vector<std::string>& lines) {
  std::vector<ShipRow> rows(1);
  int n = 0;
  for (const auto& line : lines) {
    ShipRow row;
    row.Line = ++n;
    size_t start = 0;
    if (!line.empty()) {
      for (;;) {
        size_t semi = line.find(';', start);
        row.Fields.push_back(line.substr(start, semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<ShipRow> SmallShipTable() {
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
