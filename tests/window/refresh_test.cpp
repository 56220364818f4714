// What the refresh shows for crafted states.

#include "filled_shape.h"
#include "form_fixture.h"
#include "format_mod.h"
#include "frame_box.h"
#include "modifiers.h"
#include "picture_box.h"
#include "status_bar.h"

namespace {
// The text of status bar panel n, as UTF-8.
std::string Panel(Form1& f, int n) {
  return Utf8(f.findChild<StatusBar*>("StatusBar1")->PanelText(n));
}
}  // namespace

// Zero takes a blank in place of a sign, so " 0" is as wide as "+3".
TEST(FormatModTest, PlusForPositiveBlankForZeroMinusForNegative) {
  EXPECT_EQ(FormatMod(3), "+3");
  EXPECT_EQ(FormatMod(0), " 0");
  EXPECT_EQ(FormatMod(-2), "-2");
  EXPECT_EQ(FormatMod(12), "+12");
}

TEST_F(FormTest, StatusBarPanels) {
  s.campaign.Year = 1941;
  s.campaign.Month = 11;
  s.patrol.PatrolIdx = 2;
  s.captain.TotalTonnage = 43210;
  s.captain.Rank = 3;
  s.captain.Luck = 1;
  form.ShowAll();
  EXPECT_EQ(Panel(form, 1), "Дата: 1941 / 11");
  EXPECT_EQ(Panel(form, 2), "Патруль:Британские острова");
  // With no medals, an empty list follows "Медали:", and panel 4 stays empty while there are no
  // good torpedoes and no spare parts.
  EXPECT_EQ(Panel(form, 3), "Капитан: KKPT Медали:  Удача: 1");
  EXPECT_EQ(Panel(form, 4), "");
  EXPECT_EQ(Panel(form, 5), "Общий тоннаж:  43210 тонн");

  s.patrol.PatrolCancelled = true;
  s.patrol.GoodTorpedoes = true;
  s.patrol.SpareParts = 2;
  s.captain.Medals = 2;
  form.ShowAll();
  EXPECT_EQ(Panel(form, 2), "Патруль:Британские острова (отменен)");
  // Two medals are listed as two entries, each ending in a comma.
  EXPECT_EQ(Panel(form, 3), "Капитан: KKPT Медали: KC, KC+O,  Удача: 1");
  // Each item in panel 4 ends with " | ", the last one included.
  EXPECT_EQ(Panel(form, 4), "Отличные торпеды | Запчасти: 2 | ");

  // Weather duty wins over the cancelled patrol.
  s.patrol.WeatherMission = true;
  // Without good torpedoes, only the spare parts remain in panel 4.
  s.patrol.GoodTorpedoes = false;
  form.ShowAll();
  EXPECT_EQ(Panel(form, 2), "Патруль:Британские острова (сбор метеоданных)");
  EXPECT_EQ(Panel(form, 4), "Запчасти: 2 | ");
}

// Wound 1 reads as light, 2 to 4 as heavy with the number shown, and 5 or 7 as killed; the
// background is white for ok, yellow for any wound and red for killed.
TEST_F(FormTest, CrewCaptionsAndColours) {
  s.crew.CrewLevel = 3;
  s.captain.Rank = 2;
  s.crew.CrewExpert[1] = 1;  // the captain shows his rank all the same
  s.crew.CrewWounds[2] = 1;
  s.crew.CrewWounds[3] = 3;
  s.crew.CrewExpert[3] = 1;
  s.crew.CrewWounds[4] = 4;  // the heaviest wound short of death
  s.crew.CrewWounds[5] = 5;
  s.crew.CrewWounds[6] = 7;
  s.crew.CrewWounds[7] = 2;
  s.crew.CrewExpert[9] = 1;
  form.ShowAll();
  EXPECT_EQ(Utf8(Find<FrameBox>("FR_Crew")->Caption()), "Команда: Ветераны");
  EXPECT_EQ(Caption("LBCrew(1)"), "КАПИТАН\r\nok\r\nKPTLT");
  EXPECT_EQ(Caption("LBCrew(2)"), "АГЕНТ\r\nлегко ранен\r\n");
  // An expert's mark goes on the third line, where the captain shows his rank.
  EXPECT_EQ(Caption("LBCrew(3)"), "1 ОФИЦЕР\r\nтяжело ранен (3)\r\n (Эксперт)");
  EXPECT_EQ(Caption("LBCrew(4)"), "2 ОФИЦЕР\r\nтяжело ранен (4)\r\n");
  EXPECT_EQ(Caption("LBCrew(5)"), "ИНЖЕНЕР\r\nубит\r\n");
  EXPECT_EQ(Caption("LBCrew(6)"), "ДОКТОР\r\nубит\r\n");
  EXPECT_EQ(Caption("LBCrew(7)"), "ЭКИПАЖ\r\nтяжело ранен (2)\r\n");
  EXPECT_EQ(Caption("LBCrew(9)"), "ЭКИПАЖ\r\nok\r\n (Эксперт)");
  EXPECT_EQ(Label("LBCrew(1)")->BackColor(), QColor(255, 255, 255));
  EXPECT_EQ(Label("LBCrew(2)")->BackColor(), QColor(255, 255, 0));
  EXPECT_EQ(Label("LBCrew(3)")->BackColor(), QColor(255, 255, 0));
  EXPECT_EQ(Label("LBCrew(4)")->BackColor(), QColor(255, 255, 0));
  EXPECT_EQ(Label("LBCrew(5)")->BackColor(), QColor(255, 0, 0));
  EXPECT_EQ(Label("LBCrew(6)")->BackColor(), QColor(255, 0, 0));
  EXPECT_EQ(Label("LBCrew(7)")->BackColor(), QColor(255, 255, 0));
}

// Afloat ships show name and hits only during an encounter; a sunk ship
// keeps its text at every stage; an empty slot shows nothing.
TEST_F(FormTest, TargetSlotTexts) {
  // The hits label is white for 3 hits and yellow for 1; a sunk ship adds "потоплен" to its name
  // and its hits label is left empty.
  s.targets[1] = {2, 3, false, "Clan Macbeth", "9000"};
  s.targets[2] = {1, 1, true, "Kora", "2100"};
  s.targets[3] = {3, 0, true, "Oleum", "12000"};
  s.enc.Stage = EncounterStage::Attack;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Ship(1)"), "Clan Macbeth (9000 тонн)");
  EXPECT_EQ(Caption("LB_ShipHull(1)"), "3");
  EXPECT_EQ(Label("LB_ShipHull(1)")->ForeColor(), QColor(255, 255, 255));
  EXPECT_EQ(Caption("LB_Ship(2)"), "Kora (2100 тонн)");
  EXPECT_EQ(Caption("LB_ShipHull(2)"), "1");
  EXPECT_EQ(Label("LB_ShipHull(2)")->ForeColor(), QColor(255, 255, 0));
  EXPECT_EQ(Caption("LB_Ship(3)"), "Oleum (12000 тонн) потоплен");
  EXPECT_EQ(Caption("LB_ShipHull(3)"), "");
  EXPECT_EQ(Caption("LB_Ship(4)"), "");
  EXPECT_EQ(Caption("LB_ShipHull(4)"), "");
  EXPECT_FALSE(Find<PictureBox>("IMG_Ship(1)")->Picture().isNull());

  // Outside an encounter, an afloat ship's name and hits are cleared, while the sunk ship keeps
  // its text.
  s.enc.Stage = EncounterStage::Cruising;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Ship(1)"), "");
  EXPECT_EQ(Caption("LB_ShipHull(1)"), "");
  EXPECT_EQ(Caption("LB_Ship(3)"), "Oleum (12000 тонн) потоплен");
}

// Long captions are drawn narrower, closer or smaller rather than cut off: a wounded captain's
// rank line, an expert officer's mark, a long sunk ship's name.
TEST_F(FormTest, LongCaptionsStayInsideTheirLabels) {
  s.crew.CrewWounds[1] = 3;
  s.crew.CrewWounds[3] = 2;
  s.crew.CrewExpert[3] = 1;
  s.crew.CrewWounds[4] = 1;
  s.crew.CrewExpert[4] = 1;
  s.targets[1] = {2, 0, true, "Комсомолец Арктики", "10507"};
  s.enc.Stage = EncounterStage::Attack;
  form.ShowAll();
  for (const char* name : {"LBCrew(1)", "LBCrew(3)", "LBCrew(4)", "LB_Ship(1)"}) {
    ClickLabel* l = Label(name);
    // The drawn bounds must fit the label's text rectangle in both directions, whether the caption
    // was narrowed, tightened or shrunk.
    const QRect r = l->TextRect();
    const QRect drawn = l->DrawnTextBounds();
    EXPECT_LE(drawn.height(), r.height()) << name;
    EXPECT_LE(drawn.width(), r.width()) << name;
  }
  // Captions that fit keep the laid-out font, an empty last line included.
  s.crew.CrewWounds[5] = 2;
  form.ShowAll();
  for (const char* name : {"LBCrew(2)", "LBCrew(5)"})
    EXPECT_EQ(Label(name)->DrawnFont().pixelSize(), Label(name)->font().pixelSize()) << name;
}

// An emptied slot shows "0" and no picture until the next refresh.
TEST_F(FormTest, ClearedSlotShowsZeroUntilTheRefresh) {
  // The cleared slot shows "0" and no picture until ShowAll rebuilds it from the state, which
  // gives an empty hits label.
  form.ClearSlotDisplay(2);
  EXPECT_EQ(Caption("LB_ShipHull(2)"), "0");
  EXPECT_TRUE(Find<PictureBox>("IMG_Ship(2)")->Picture().isNull());
  form.ShowAll();
  EXPECT_EQ(Caption("LB_ShipHull(2)"), "");
}

// Eight points make a hatch as wide as the picture it is measured on.
TEST_F(FormTest, HullAndFloodingGauges) {
  s.boat.HullDamage = 8;
  s.boat.Flooding = 3;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Hull"), "8");
  EXPECT_EQ(Caption("LB_Water"), "3");
  // At full damage, 8 points fill the 972 pixels of the boat picture; 0 points give width 0.
  EXPECT_FLOAT_EQ(Find<FilledShape>("Shape2")->ShapeWidth(), 972);
  EXPECT_EQ(Find<FilledShape>("Shape2")->width(), Find<PictureBox>("IMG_Ship1")->width());
  // Flooding uses 968 pixels from x = 8: 968 / 8 = 121 per point, so 3 points give 363.
  EXPECT_FLOAT_EQ(Find<FilledShape>("Shape1")->ShapeWidth(), 968.0f / 8 * 3);
  EXPECT_EQ(Find<FilledShape>("Shape1")->x(), 8);
  s.boat.HullDamage = 0;
  form.ShowAll();
  EXPECT_EQ(Find<FilledShape>("Shape2")->width(), 0);
}

TEST_F(FormTest, EncounterLabels) {
  s.patrol.RoutePos = 2;
  s.enc.Stage = EncounterStage::Sighted;
  s.enc.Escort = true;
  s.enc.Detected = true;
  s.enc.Daytime = true;
  form.ShowAll();
  // The escort label keeps an empty second line when the contact is ships.
  EXPECT_EQ(Caption("LB_Escort"), "Эскорт\r\n");
  EXPECT_EQ(Label("LB_Escort")->BackColor(), QColor(255, 0, 0));
  EXPECT_EQ(Caption("LB_Detect"), "Обнаружена");
  EXPECT_EQ(Label("LB_Detect")->BackColor(), QColor(255, 0, 0));
  // The stage number shown comes from the route position, 2 here.
  EXPECT_EQ(Caption("LB_Stage"), "Стадия  2");

  s.enc.Stage = EncounterStage::Aircraft;
  s.enc.EnemyLevel = 4;
  s.enc.Detected = false;
  form.ShowAll();
  // With an aircraft, enemy level 4 shows as "Элита" on the second line.
  EXPECT_EQ(Caption("LB_Escort"), "Самолет\r\nЭлита");
  EXPECT_EQ(Caption("LB_Detect"), "Не обнаружена");
  EXPECT_EQ(Label("LB_Detect")->BackColor(), QColor(255, 255, 255));

  s.enc.Stage = EncounterStage::Cruising;
  s.enc.Escort = false;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Escort"), "");
  EXPECT_EQ(Label("LB_Escort")->BackColor(), QColor(255, 255, 255));
}

TEST_F(FormTest, PatrolTrackFollowsTheRoute) {
  // At route position 3.5, box 3 is yellow and box 4 white, so a fractional position marks the
  // lower box.
  s.patrol.PatrolIdx = 4;  // ten boxes
  s.patrol.RoutePos = 3.5f;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Patrol(5)"), "Северная Америка (А)*");
  EXPECT_FALSE(Label("LB_Patrol(10)")->isHidden());
  EXPECT_EQ(Label("LB_Patrol(3)")->BackColor(), QColor(255, 255, 0));
  EXPECT_EQ(Label("LB_Patrol(4)")->BackColor(), QColor(255, 255, 255));
  EXPECT_EQ(Label("LB_Patrol(0)")->BackColor(), QColor(255, 255, 255));
  EXPECT_EQ(Caption("LB_Patrol(0)"), "ПОРТ");

  // A seven-box route hides the last three boxes, which keep their captions.
  s.patrol.PatrolIdx = 1;
  s.patrol.RoutePos = 0;
  form.ShowAll();
  // Hidden boxes keep their captions; only their visibility follows the route length.
  EXPECT_TRUE(Label("LB_Patrol(8)")->isHidden());
  EXPECT_TRUE(Label("LB_Patrol(10)")->isHidden());
  EXPECT_EQ(Caption("LB_Patrol(8)"), "Переход");
  EXPECT_EQ(Caption("LB_Patrol(1)"), "Бискайский залив");
  // At route position 0 the port box is the marked one.
  EXPECT_EQ(Label("LB_Patrol(0)")->BackColor(), QColor(255, 255, 0));
}

TEST_F(FormTest, ReservesShellsAndGunButton) {
  s.arms.SteamTorpedoes = 2;
  s.arms.ElectricTorpedoes = 0;
  s.arms.AftReload = "";
  s.arms.GunAmmo = 0;
  s.enc.GunShots = 1;
  s.enc.GunMode = true;
  form.ShowAll();
  for (int i = 0; i <= 5; ++i) {
    std::string pg = "IMG_TorPG(" + std::to_string(i) + ")";
    std::string el = "IMG_TorEL(" + std::to_string(i) + ")";
    // Two steam torpedoes show only the first two steam pictures; with no electric torpedoes, no
    // electric picture is shown.
    EXPECT_EQ(Find<PictureBox>(pg.c_str())->isHidden(), i >= 2) << pg;
    EXPECT_TRUE(Find<PictureBox>(el.c_str())->isHidden()) << el;
  }
  // An empty aft reload hides the aft torpedo picture, and no gun ammo hides all ten shell
  // pictures.
  EXPECT_TRUE(Find<PictureBox>("IMG_TorA")->isHidden());
  for (int i = 0; i <= 9; ++i) {
    std::string name = "IMG_GunAmmo(" + std::to_string(i) + ")";
    EXPECT_TRUE(Find<PictureBox>(name.c_str())->isHidden()) << name;
  }
  EXPECT_FALSE(Label("LB_GunMode")->isHidden());
  // In gun mode the gun label is shown and the button caption counts the shots.
  EXPECT_EQ(Utf8(Button("CMD_Gun")->Caption()), "Пушка \r\n 1 выст.");
}

// Five lines, one per modifier, each called on the crafted state.
TEST_F(FormTest, ModifierPanel) {
  s.patrol.RoutePos = 3;
  s.enc.Stage = EncounterStage::Attack;
  s.enc.Range = 1;
  s.enc.Escort = true;
  s.enc.Daytime = true;
  s.campaign.Year = 1943;
  form.ShowAll();
  const Game& g = game;
  // The expected lines call the modifier functions themselves, so this test checks the panel's
  // layout and sign format, not the modifier values.
  std::string expected = "Обнаружение эскортом: " + FormatMod(EscortDetectMod(g)) + "\r\n" +
                         "Атака врага: " + FormatMod(EnemyAttackMod(g)) + "\r\n" +
                         "Атака самолета: " + FormatMod(AircraftAttackMod(g)) + "\r\n" +
                         "Торпедный залп: " + FormatMod(SalvoMod(g)) + "\r\n" +
                         "Выстрел пушки: " + FormatMod(GunMod(g)) + "\r\n";
  EXPECT_EQ(Caption("LB_Mzk"), expected);
  // Escort, daytime, attack stage, close range and the year give a non-zero escort modifier, so a
  // sign is actually drawn.
  EXPECT_NE(EscortDetectMod(g), 0);  // the state is crafted to show signs
}

TEST_F(FormTest, DepthWordFollowsTheDepth) {
  s.enc.Depth = 2;
  form.ShowAll();
  // Depth 2 reads "Подводное" and depth 3 "На глубине".
  EXPECT_EQ(Caption("LB_Under"), "Подводное");
  s.enc.Depth = 3;
  form.ShowAll();
  EXPECT_EQ(Caption("LB_Under"), "На глубине");
}
