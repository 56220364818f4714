// Pictures of the window for a person to look at: at sea, in combat, and the
// journal. Each test checks its picture, then saves it beside the test
// programs' folder and, when DRENNAR_SCREENSHOT_DIR names a folder, there too
// (scripts/screenshots.sh renders the README's pictures so).
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>

#include "form_fixture.h"
#include "journal_window.h"
#include "picture_checks.h"

namespace {

void Save(const QPixmap& picture, const char* file) {
  QStringList folders = {QCoreApplication::applicationDirPath() + "/.."};
  const QString extra = qEnvironmentVariable("DRENNAR_SCREENSHOT_DIR");
  if (!extra.isEmpty()) folders << extra;
  for (const QString& folder : folders) {
    const QString path = folder + "/" + file;
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
  }
}

// A convoy in the Atlantic by day, 1941: three ships and a warship.
void CraftConvoy(GameState& s) {
  s.campaign.Year = 1941;
  s.campaign.Month = 5;
  s.patrol.PatrolIdx = 1;
  s.patrol.RoutePos = 4;
  s.enc.ContactType = "C";
  s.enc.Escort = true;
  s.enc.EnemyLevel = 2;
  s.enc.Daytime = true;
  s.targets[1] = {2, 2, false, "Clan Macbeth", "9000"};
  s.targets[2] = {2, 3, false, "City of Wellington", "12714"};
  s.targets[3] = {3, 4, false, "Oleum", "12000"};
  s.targets[4] = {4, 2, false, "HMS Sparrowhawk*", "1898"};
  s.arms.SteamTorpedoes = 3;
  s.arms.ElectricTorpedoes = 4;
  s.arms.GunAmmo = 7;
  s.captain.Medals = 1;
}

// The same convoy in the second round: one ship sunk, the tubes loaded and
// aimed, damage to the boat, a wounded captain and officers, a dead sailor.
void CraftCombat(Form1& form, GameState& s) {
  CraftConvoy(s);
  s.enc.Stage = EncounterStage::Attack;
  s.enc.Depth = 2;
  s.enc.Range = 1;
  s.enc.CombatRound = 2;
  s.enc.Maneuver = 3;
  s.enc.GunShots = 2;
  s.targets[1].ShipDamaged = true;
  s.targets[2].ShipHits = 0;
  s.arms.TubeLoad = {"", "S", "E", "S", "", "E"};
  s.arms.AftReload = "";
  s.boat.HullDamage = 3;
  s.boat.Flooding = 2;
  s.boat.HydrophoneOk = false;
  s.boat.FlakOk = false;
  s.boat.FlakNofixed = true;
  s.boat.EngineOk[3] = false;
  s.crew.CrewWounds[1] = 2;
  s.crew.CrewWounds[3] = 1;
  s.crew.CrewWounds[4] = 1;
  s.crew.CrewExpert[4] = 1;
  s.crew.CrewWounds[5] = 2;
  s.crew.CrewWounds[8] = 5;
  s.captain.TotalTonnage = 12714;
  s.captain.Luck = 1;
  form.SetMessageText("Дата: 1941/5 Атлантика\r\n-------------------------\r\n");
  for (const char* line : {"Конвой!", "Большое грузовое судно City of Wellington", " 2 раунд боя",
                           "Торпеда 1 попала в цель  2", "Цель  2 потоплена"})
    form.DebugTxt(line);
  form.ShowAll();
}

}  // namespace

TEST_F(FormTest, ScreenshotAtSea) {
  CraftConvoy(s);
  s.enc.Stage = EncounterStage::Sighted;
  form.SetMessageText("Дата: 1941/5 Атлантика\r\n-------------------------\r\n");
  for (const char* line : {"Конвой!", "Большое грузовое судно Clan Macbeth",
                           "Большое грузовое судно City of Wellington", "Танкер Oleum",
                           "Военный корабль HMS Sparrowhawk*"})
    form.DebugTxt(line);
  form.ShowAll();
  form.ShowSeaPicture();
  EXPECT_TRUE(QFileInfo(QString::fromStdString(form.PicturePath())).isFile()) << form.PicturePath();
  ASSERT_FALSE(form.Background().isNull());
  form.ShowCentred();
  QApplication::processEvents();
  const QPixmap shot = form.grab();
  // The sea shows where no control lies; every ship has its hit number.
  const QPoint open(1000, 450);
  EXPECT_EQ(shot.toImage().pixel(open), form.Background().toImage().pixel(open));
  for (int i = 1; i <= 4; ++i) EXPECT_LT(SlotGroundShare(form, i), 0.2) << i;
  EXPECT_EQ(Label("LB_Dist")->DrawnFont(), Label("LB_Dist")->font());
  Save(shot, "form1_sea.png");
}

TEST_F(FormTest, ScreenshotMidCombat) {
  CraftCombat(form, s);
  for (int k : {2, 7, 9}) Click(Label(("LB_Target(" + std::to_string(k) + ")").c_str()));
  form.ShowCentred();
  QApplication::processEvents();
  EXPECT_EQ(Label("LB_Target(7)")->BackColor(), QColor(255, 0, 0));
  // The sunk ship's name is not covered; wounded crew read at 9 px or more.
  EXPECT_EQ(Caption("LB_Ship(2)"), "City of Wellington (12714 тонн) потоплен");
  EXPECT_GT(SlotGroundShare(form, 2), 0.6);
  EXPECT_EQ(Caption("LBCrew(1)"), "КАПИТАН\r\nтяжело ранен (2)\r\nOLT ZS");
  for (int i = 1; i <= 10; ++i) {
    ClickLabel* crew = Label(("LBCrew(" + std::to_string(i) + ")").c_str());
    EXPECT_GE(crew->DrawnFont().pixelSize(), 9) << i;
    EXPECT_TRUE(crew->TextRect().contains(crew->DrawnTextBounds())) << i;
  }
  Save(form.grab(), "form1_combat.png");
}

TEST_F(FormTest, ScreenshotJournal) {
  s.journal.LogText +=
      "  1939 / 9 |            Атлантика | Потоплено: Kora (2100 тонн)\t \r\n"
      " 1940 / 11 |   Британские острова | Потоплено: City of Wellington (12714 тонн)\t "
      "Empire Larch (5727 тонн)\t \r\n";
  s.captain.TotalTonnage = 20541;
  Button("CMD_Log")->click();
  JournalWindow* journal = form.Journal();
  ASSERT_NE(journal, nullptr);
  QApplication::processEvents();
  auto* area = journal->findChild<QScrollArea*>("Label1Area");
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  Save(journal->grab(), "frmLog.png");
}
