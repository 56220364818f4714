// The window as start-up leaves it, and a start-up that cannot go on.
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "picture_box.h"
#include "run_game.h"

TEST_F(FormTest, OnlyMoveCancelAndJournalAreEnabledAfterStartup) {
  EXPECT_EQ(EnabledCommands(), (std::vector<std::string>{"CMD_Move", "CMD_Cancel", "CMD_Log"}));
  EXPECT_EQ(Utf8(Button("CMD_Move")->Caption()), "Плыть >");
  EXPECT_EQ(Utf8(Button("CMD_Cancel")->Caption()), "Отмена патруля");
  EXPECT_EQ(Utf8(Button("CMD_Log")->Caption()), "Журнал");
}

TEST_F(FormTest, RefreshedCaptionsReplaceTheirDesignTexts) {
  EXPECT_EQ(Caption("LB_Stage"), "Стадия  0");
  EXPECT_EQ(Caption("LB_Dist"), "Дистанция: средняя");
  EXPECT_EQ(Caption("LB_Under"), "Надводное");
  EXPECT_EQ(Caption("LB_Detect"), "Не обнаружена");
  EXPECT_EQ(Caption("LB_Escort"), "");
  EXPECT_EQ(Caption("LB_Ship(1)"), "");
  EXPECT_EQ(Caption("LB_ShipHull(1)"), "");
}

// The first refresh moves the range bar from its laid-out 1 to Range 2; the
// depth bar already stands at 1, so the marker has not moved.
TEST_F(FormTest, StartupMovesOnlyTheRangeBar) {
  EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), 2);
  EXPECT_EQ(Find<QScrollBar>("VScroll1")->value(), 1);
  EXPECT_EQ(s.enc.Range, 2);
  EXPECT_FALSE(form.Timer1On());
  EXPECT_EQ(Find<PictureBox>("IMG_Deep")->y(), 56);
  EXPECT_FLOAT_EQ(form.DeepTop(), 56);
}

// Label k belongs to tube (k-1) div 4 + 1 and stands for slot (k-1) mod 4 + 1;
// the row starts one label width left of the tube, 3 px below it.
TEST_F(FormTest, TubeTargetLabelsStandUnderTheirTubes) {
  EXPECT_TRUE(Label("LB_Target(0)")->isHidden());
  for (int k = 1; k <= 20; ++k) {
    std::string name = "LB_Target(" + std::to_string(k) + ")";
    ClickLabel* l = Label(name.c_str());
    ASSERT_NE(l, nullptr);
    int tube = (k - 1) / 4 + 1;
    int i = (k - 1) % 4;
    std::string tubeName = "IMG_Tube(" + std::to_string(tube) + ")";
    PictureBox* t = Find<PictureBox>(tubeName.c_str());
    EXPECT_FALSE(l->isHidden()) << name;
    EXPECT_EQ(Utf8(l->Caption()), std::to_string(i + 1)) << name;
    EXPECT_EQ(l->size(), QSize(15, 15)) << name;
    EXPECT_EQ(l->x(), t->x() + i * 17 - 15) << name;
    EXPECT_EQ(l->y(), t->y() + 43) << name;
  }
  // The aft tube at (76, 396): its labels start at 61, 439.
  EXPECT_EQ(Label("LB_Target(17)")->pos(), QPoint(61, 439));
  EXPECT_EQ(Label("LB_Target(20)")->pos(), QPoint(112, 439));
}

// The ten shell icons stand in a row 2 px apart; all show with 10 shells.
TEST_F(FormTest, ShellIconsFormOneRow) {
  for (int i = 0; i <= 9; ++i) {
    std::string name = "IMG_GunAmmo(" + std::to_string(i) + ")";
    PictureBox* p = Find<PictureBox>(name.c_str());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pos(), QPoint(248 + i * 12, 72)) << name;
    EXPECT_FALSE(p->isHidden()) << name;
  }
}

TEST_F(FormTest, MessageBoxKeepsItsDesignTextAboveThePatrolLine) {
  const std::string design =
      "Ваша подлодка готова к плаванью, капитан!\r\n"
      "------------------------------------------\r\n";
  ASSERT_GT(form.MessageText().size(), design.size());
  EXPECT_EQ(form.MessageText().substr(0, design.size()), design);
  EXPECT_EQ(form.MessageText()[design.size()], '>');
}

TEST_F(FormTest, WindowIsFixedAndCaptioned) {
  EXPECT_EQ(Utf8(form.windowTitle()), "The Drennar 39-43");
  EXPECT_EQ(form.size(), QSize(1390, 839));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(FormTest, ScreenshotAfterStartup) { Screenshot("form1_start.png"); }

// A missing ship list stops the start-up before the window is shown.
TEST(FormStartup, MissingShipListThrowsBeforeTheWindowShows) {
  QTemporaryDir empty;
  ScriptedRandom rng;
  Game game(rng);
  Form1 form(game);
  game.ProgramFolder = QDir::toNativeSeparators(empty.path()).toStdString();
  EXPECT_THROW(form.FormLoad(), StartupError);
  EXPECT_FALSE(form.isVisible());
}

namespace {

// The program's start from a folder: its exit status and the boxes it showed.
struct Start {
  explicit Start(const QString& folder) {
    rng.ThenSeeded(FormTest::kSeed);
    game.ProgramFolder = QDir::toNativeSeparators(folder).toStdString();
    form.messageBoxHook = [this](const std::string& text, const std::string& title) {
      boxes.emplace_back(text, title);
    };
    status = StartGame(form);
  }
  ScriptedRandom rng;
  Game game{rng};
  Form1 form{game};
  std::vector<std::pair<std::string, std::string>> boxes;
  int status = -1;
};

}  // namespace

// The program's start: the box names the fault, the window never shows and
// the exit status is 1.
TEST(FormStartup, StartGameReportsABadListAndFails) {
  QTemporaryDir empty;
  Start start(empty.path());
  EXPECT_EQ(start.status, 1);
  EXPECT_FALSE(start.form.isVisible());
  ASSERT_EQ(start.boxes.size(), 1u);
  EXPECT_NE(start.boxes[0].first.find("t1-t5.csv"), std::string::npos) << start.boxes[0].first;
  EXPECT_EQ(start.boxes[0].second, "The Drennar 39-43");
}

// A list with a tonnage of 10 MB that is no number: a short box at once,
// naming the file and the line.
TEST(FormStartup, AHugeBadFieldGivesAShortBox) {
  QTemporaryDir folder;
  {
    QFile list(folder.filePath("t1-t5.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("t1;1500;Small\r\nt2;9000;Large\r\nt3;8000;Oil\r\nt5;1000;Escort*\r\nt2;");
    list.write(QByteArray(10 << 20, 'x'));
    list.write(";Name\r\n");
  }
  Start start(folder.path());
  EXPECT_EQ(start.status, 1);
  EXPECT_FALSE(start.form.isVisible());
  ASSERT_EQ(start.boxes.size(), 1u);
  const std::string& text = start.boxes[0].first;
  EXPECT_NE(text.find("t1-t5.csv, строка 5: строка длиннее 4096 байт"), std::string::npos)
      << text.substr(0, 300);
  EXPECT_LT(text.size(), 300u + start.game.ProgramFolder.size());
}

// A good list: the window shows at stage 0 and the exit status is 0.
TEST_F(FormTest, StartGameShowsTheLoadedWindow) {
  Start start(QString::fromStdString(game.ProgramFolder));
  EXPECT_EQ(start.status, 0);
  EXPECT_TRUE(start.form.isVisible());
  EXPECT_TRUE(start.boxes.empty());
  EXPECT_EQ(start.game.s.ShipTable.Count, s.ShipTable.Count);
}

// Hatches lie behind the boat pictures; labels and icons on top of pictures;
// the run-time copies on top of everything drawn on the window.
TEST_F(FormTest, StackingOrder) {
  QObjectList order = form.children();
  auto at = [&](const char* name) {
    QObject* o = form.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    EXPECT_NE(o, nullptr) << name;
    return order.indexOf(o);
  };
  EXPECT_LT(at("Shape1"), at("IMG_Ship1"));
  EXPECT_LT(at("Shape2"), at("IMG_Ship2"));
  EXPECT_LT(at("Image1"), at("IMG_Tube(1)"));
  EXPECT_LT(at("Shape3"), at("IMG_Deep"));
  EXPECT_LT(at("Shape4"), at("IMG_TorPG(0)"));
  EXPECT_LT(at("IMG_Ship(1)"), at("LB_Ship(1)"));
  EXPECT_LT(at("IMG_Ship(4)"), at("LB_ShipHull(4)"));
  EXPECT_LT(at("LB_Patrol(0)"), at("Image2"));
  EXPECT_LT(at("IMG_Tube(5)"), at("LB_Target(20)"));
}

// The system labels as laid out, captioned from the systems' table.
TEST_F(FormTest, SystemLabelsCarryTheirCaptions) {
  const std::pair<const char*, const char*> labels[] = {
      {"LB_Misc(0)", "Пушка"},
      {"LB_Misc(1)", "Зенитка"},
      {"LB_Misc(2)", "Перископ"},
      {"LB_Misc(3)", "Радио"},
      {"LB_Misc(8)", "Батареи"},
      {"LB_Misc(9)", "Гидрофон"},
      {"LB_Misc(10)", "Рули"},
      {"LB_Misc(11)", "Передний торпедный отсек"},
      {"LB_Misc(12)", "Кормовой торпедный аппарат"},
      {"LB_Misc(13)", "Топливные баки"},
  };
  for (const auto& [name, caption] : labels) EXPECT_EQ(Caption(name), caption) << name;
}
