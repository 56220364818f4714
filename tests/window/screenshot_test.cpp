// Pictures of the window for a person to look at: mid-combat and at sea.
#include <QFileInfo>

#include "form_fixture.h"
#include "journal_window.h"

namespace {

// A convoy attack in the Atlantic by day: three ships, one sunk, tubes loaded
// and aimed, some damage and wounds.
void CraftCombat(Form1& form, GameState& s) {
  s.campaign.Year = 1941;
  s.campaign.Month = 5;
  s.patrol.PatrolIdx = 1;
  s.patrol.RoutePos = 4;
  s.enc.Stage = EncounterStage::Attack;
  s.enc.ContactType = "C";
  s.enc.Escort = true;
  s.enc.EnemyLevel = 2;
  s.enc.Daytime = true;
  s.enc.Depth = 2;
  s.enc.Range = 1;
  s.enc.CombatRound = 2;
  s.enc.Maneuver = 3;
  s.enc.GunShots = 2;
  s.targets[1] = {2, 2, true, "Clan Macbeth", "9000"};
  s.targets[2] = {1, 0, true, "Kora", "2100"};
  s.targets[3] = {3, 4, false, "Oleum", "12000"};
  s.targets[4] = {1, 2, false, "Tern", "1800"};
  s.arms.TubeLoad = {"", "S", "E", "S", "", "E"};
  s.arms.SteamTorpedoes = 3;
  s.arms.ElectricTorpedoes = 4;
  s.arms.AftReload = "";
  s.arms.GunAmmo = 7;
  s.boat.HullDamage = 3;
  s.boat.Flooding = 2;
  s.boat.HydrophoneOk = false;
  s.boat.FlakOk = false;
  s.boat.FlakNofixed = true;
  s.boat.EngineOk[3] = false;
  s.crew.CrewWounds[3] = 1;
  s.crew.CrewWounds[8] = 5;
  s.crew.CrewWounds[5] = 2;
  s.crew.CrewExpert[4] = 1;
  s.captain.TotalTonnage = 2100;
  s.captain.Luck = 1;
  s.captain.Medals = 1;
  form.SetMessageText("Дата: 1941/5 Атлантика\r\n-------------------------\r\n");
  for (const char* line : {"Конвой!", "Малое грузовое судно Kora", " 2 раунд боя",
                           "Торпеда 1 попала в цель  2", "Цель  2 потоплена"})
    form.DebugTxt(line);
  form.ShowAll();
}

}  // namespace

TEST_F(FormTest, ScreenshotMidCombat) {
  CraftCombat(form, s);
  for (int k : {2, 7, 9}) Click(Label(("LB_Target(" + std::to_string(k) + ")").c_str()));
  Screenshot("form1_combat.png");
  EXPECT_EQ(Label("LB_Target(7)")->BackColor(), QColor(255, 0, 0));
}

TEST_F(FormTest, ScreenshotAtSea) {
  CraftCombat(form, s);
  form.ShowSeaPicture();
  EXPECT_TRUE(QFileInfo(QString::fromStdString(form.PicturePath())).isFile()) << form.PicturePath();
  EXPECT_FALSE(form.Background().isNull());
  Screenshot("form1_sea.png");
}

TEST_F(FormTest, ScreenshotJournal) {
  s.journal.LogText += "  1939 / 10 |            Атлантика | Потоплено: Kora (2100 тонн)\t \r\n";
  s.captain.TotalTonnage = 2100;
  Button("CMD_Log")->click();
  ASSERT_NE(form.Journal(), nullptr);
  QApplication::processEvents();
  QString path = QCoreApplication::applicationDirPath() + "/../frmLog.png";
  EXPECT_TRUE(form.Journal()->grab().save(path));
}
