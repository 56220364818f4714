// Text from outside the program, a ship list's fields or the folder's name,
// is shown as the characters it holds: no label or box reads it as markup.
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "form_fixture.h"
#include "journal_window.h"
#include "run_game.h"
#include "temp_folder.h"

namespace {

// The first label under w that shows text and may read it as markup, or "".
std::string GuessingLabel(const QWidget& w) {
  for (const QLabel* l : w.findChildren<QLabel*>())
    if (!l->text().isEmpty() && l->textFormat() != Qt::PlainText)
      return Utf8(l->objectName()) + " \"" + Utf8(l->text()) + "\"";
  for (const QWidget* c : w.findChildren<QWidget*>())
    if (Qt::mightBeRichText(c->toolTip())) return Utf8(c->objectName()) + " tooltip";
  return "";
}

struct SeenBox {
  bool shown = false;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  std::string guessing;
};

// What the message box that show opens holds; it is closed at once.
SeenBox CatchBox(const std::function<void()>& show) {
  SeenBox seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {true, box->text(), box->textFormat(), GuessingLabel(*box)};
    box->accept();
  });
  poll.start(5);
  show();
  return seen;
}

// The real start-up box of a program started from folder.
SeenBox StartupBox(const std::string& folder) {
  ScriptedRandom rng;
  Game game(rng);
  Form1 form(game);
  game.ProgramFolder = folder;
  return CatchBox([&] { EXPECT_EQ(StartGame(form), 1); });
}

void ExpectPlain(const SeenBox& box, const std::string& quoted) {
  ASSERT_TRUE(box.shown);
  EXPECT_NE(Utf8(box.text).find(quoted), std::string::npos) << Utf8(box.text);
  EXPECT_EQ(box.format, Qt::PlainText);
  EXPECT_EQ(box.guessing, "");
}

}  // namespace

TEST(PlainText, ShipListFieldsInTheStartupBox) {
  for (const char* field : {"<h1>HUGE</h1>", "<img src=\"ship.png\">"}) {
    SCOPED_TRACE(field);
    TempFolder folder("plain_text_list");
    folder.Write("t1-t5.csv", std::string("t1;") + field + ";Alpha\r\n");
    ExpectPlain(StartupBox(folder.str()),
                std::string("строка 1: тоннаж «") + field + "» не начинается с цифры");
  }
}

TEST(PlainText, FolderNameInTheStartupBox) {
  TempFolder parent("plain_text_folder");
  const std::filesystem::path folder = parent.path / "<h1>HUGE";
  std::filesystem::create_directory(folder);
  ExpectPlain(StartupBox(folder.string()), "Не найден список кораблей " + folder.string());
}

// A combat against ships whose names are markup, their sinking in the
// journal, and a box of the rules with such a text.
TEST_F(FormTest, MarkupShipNamesAfterACombat) {
  const std::string names[] = {"<h1>HUGE</h1>", "<img src=\"ship.png\">", "<b>Bold</b>",
                               "<a href=\"x\">link</a>"};
  s.enc.Stage = EncounterStage::AfterRound;
  s.enc.ContactType = "C";
  s.enc.CombatRound = 2;
  for (int i = 1; i <= 4; ++i) s.targets[i] = {2, i == 2 ? 0 : 2, i == 1, names[i - 1], "5000"};
  for (const std::string& name : names) form.DebugTxt("Большое грузовое судно " + name);
  s.journal.LogText +=
      "  1940 / 5 |            Атлантика | Потоплено: " + names[1] + " (5000 тонн)\t \r\n";
  s.captain.TotalTonnage = 5000;
  form.ShowAll();
  Button("CMD_Log")->click();
  ASSERT_NE(form.Journal(), nullptr);
  EXPECT_EQ(GuessingLabel(form), "");
  EXPECT_EQ(GuessingLabel(*form.Journal()), "");
  EXPECT_EQ(Caption("LB_Ship(2)"), names[1] + " (5000 тонн) потоплен");

  form.messageBoxHook = nullptr;
  ExpectPlain(CatchBox([&] { form.MessageBox(names[0], "Конец игры"); }), names[0]);
}
