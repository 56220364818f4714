// What the window repaints: nothing after a refresh that changes nothing,
// a control only when a setter changes it, a drawing rendered from vector
// only for a new size, and a message line added to the box, not the whole
// text set again.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <set>

#include "filled_shape.h"
#include "form_fixture.h"
#include "frame_box.h"
#include "picture_box.h"
#include "status_bar.h"

namespace {

// The widgets painted while it lives.
class PaintSpy : public QObject {
 public:
  PaintSpy() { qApp->installEventFilter(this); }
  ~PaintSpy() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted.insert(o->objectName().toStdString());
    return false;
  }
  std::set<std::string> painted;
};

// The paints that running `change` causes, once all earlier ones are done.
std::set<std::string> PaintsOf(const std::function<void()>& change) {
  QApplication::processEvents();
  PaintSpy spy;
  change();
  QApplication::processEvents();
  return spy.painted;
}

// States whose refresh writes some controls more than one value on the way
// to their last: a cancelled weather patrol, an aircraft over an escort, a
// highlighted box, hit and sunk ships, squares and the pursuit choice.
void Crafted(GameState& s, EncounterStage stage) {
  s.patrol.PatrolIdx = 1;
  s.patrol.RoutePos = 2;
  s.patrol.PatrolCancelled = true;
  s.patrol.WeatherMission = true;
  s.enc.Stage = stage;
  s.enc.ContactType = "C";
  s.enc.Escort = true;
  s.enc.EnemyLevel = 3;
  s.enc.Depth = 2;
  s.enc.Maneuver = 2;
  s.enc.GunMode = stage == EncounterStage::Attack;
  s.targets[1] = {2, 2, true, "Clan Macbeth", "9000"};
  s.targets[2] = {1, 0, true, "Kora", "2100"};
  s.boat.HullDamage = 3;
  s.boat.Flooding = 2;
  s.boat.HydrophoneOk = false;
  s.crew.CrewWounds[3] = 2;
}

// The depth marker's glide and the blink repaint on their own between
// refreshes; they are not what a refresh repaints.
void StopTimers(QWidget& form) {
  for (QTimer* t : form.findChildren<QTimer*>()) t->stop();
}

}  // namespace

TEST_F(FormTest, RefreshThatChangesNothingRepaintsNothing) {
  form.ShowCentred();
  StopTimers(form);
  EXPECT_EQ(PaintsOf([&] { form.ShowAll(); }), std::set<std::string>{}) << "at start-up";
  for (EncounterStage stage :
       {EncounterStage::Attack, EncounterStage::AfterRound, EncounterStage::Aircraft}) {
    const int n = static_cast<int>(stage);
    Crafted(s, stage);
    EXPECT_FALSE(PaintsOf([&] { form.ShowAll(); }).empty()) << "stage " << n;
    StopTimers(form);
    EXPECT_EQ(PaintsOf([&] { form.ShowAll(); }), std::set<std::string>{}) << "stage " << n;
  }
}

// Each setter repaints its control for a new value only.
TEST_F(FormTest, SettersRepaintOnlyWhatChanges) {
  form.ShowCentred();
  auto* frame = Find<FrameBox>("FR_Crew");
  auto* gun = Button("CMD_Gun");
  auto* hatch = Find<FilledShape>("Shape2");
  auto* day = Find<PictureBox>("IMG_Day");
  auto* bar = Find<StatusBar>("StatusBar1");
  ClickLabel* misc = Label("LB_Misc(2)");
  const QPixmap cell = day->Picture().copy();
  struct Case {
    const char* name;
    std::function<void(int)> set;  // writes value 0 or 1
    const char* painted;
  };
  const Case cases[] = {
      {"frame caption", [&](int v) { frame->SetCaption(v ? "Команда: Ветераны" : "Команда"); },
       "FR_Crew"},
      {"button caption", [&](int v) { gun->SetCaption(v ? "Пушка\r\n 1 выст." : "Пушка"); },
       "CMD_Gun"},
      {"hatch width", [&](int v) { hatch->SetShapeWidth(v ? 30.4f : 12.0f); }, "Shape2"},
      {"picture", [&](int v) { day->SetPicture(v ? cell : QPixmap()); }, "IMG_Day"},
      {"panel text", [&](int v) { bar->SetPanelText(4, v ? "Запчасти: 2 | " : ""); }, "Panel(4)"},
      {"label colour", [&](int v) { misc->SetBackColor(v ? QColor(255, 0, 0) : Qt::green); },
       "LB_Misc(2)"},
  };
  for (const Case& c : cases) {
    c.set(0);
    EXPECT_TRUE(PaintsOf([&] { c.set(1); }).count(c.painted)) << c.name;
    EXPECT_FALSE(PaintsOf([&] { c.set(1); }).count(c.painted)) << c.name;
  }
  misc->SetToolTipText("1");
  EXPECT_EQ(Utf8(misc->toolTip()), "1");
  EXPECT_FALSE(PaintsOf([&] { misc->SetToolTipText("1"); }).count("LB_Misc(2)"));
}

// A drawing shown at the size the build rendered it at is never rendered
// from vector; a repaint blits it, a new size renders it once, and going
// back shows the build's picture again.
TEST_F(FormTest, DrawingsRenderOnlyForANewSize) {
  form.ShowCentred();
  QApplication::processEvents();
  auto* side = Find<PictureBox>("IMG_Ship1");
  ASSERT_EQ(side->DrawingRenders(), 0);
  const QImage first = side->grab().toImage();

  side->update();
  QApplication::processEvents();
  EXPECT_EQ(side->DrawingRenders(), 0);
  EXPECT_EQ(side->grab().toImage(), first);

  const QSize laidOut = side->size();
  side->resize(side->width() / 2, side->height());
  QApplication::processEvents();
  EXPECT_EQ(side->DrawingRenders(), 1);
  EXPECT_NE(side->grab().toImage(), first);

  side->resize(laidOut);
  QApplication::processEvents();
  EXPECT_EQ(side->DrawingRenders(), 1);
  EXPECT_EQ(side->grab().toImage(), first);
}

// The box shows exactly the text, whatever came before a line; a line only
// adds to the box's text.
TEST_F(FormTest, MessageLinesAreAddedToTheBox) {
  auto* text1 = Find<QPlainTextEdit>("Text1");
  auto shown = [&] {
    QString t = DisplayText(QString::fromStdString(form.MessageText()));
    if (t.endsWith('\n')) t.chop(1);
    return Utf8(t);
  };
  int removed = 0;
  QObject::connect(text1->document(), &QTextDocument::contentsChange,
                   [&](int, int charsRemoved, int) { removed += charsRemoved; });
  const char* starts[] = {"",         "\r\n",       "Дата: 1939/10\r\n", "без конца строки",
                          "строка\r", "две\r\n\r\n"};
  const char* lines[] = {"Ночь", "", "с\r\nпереносом", "конец\r", "\nначало"};
  for (const char* start : starts) {
    form.SetMessageText(start);
    removed = 0;
    for (const char* line : lines) {
      form.DebugTxt(line);
      EXPECT_EQ(Utf8(text1->toPlainText()), shown()) << '"' << start << "\" + \"" << line << '"';
    }
    EXPECT_EQ(removed, 0) << start;
  }
}
