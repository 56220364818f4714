// The message box lines, the journal window and the end of a career.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "form_fixture.h"
#include "journal_window.h"

// Each DebugTxt adds ">" plus the text plus CRLF, and an empty text still adds a marked line;
// Text1 shows the same lines joined by LF, without the final break.
TEST_F(FormTest, DebugTxtAppendsOneMarkedLine) {
  form.SetMessageText("Дата: 1939/10 Бискайский залив\r\n");
  form.DebugTxt("Ночь");
  form.DebugTxt("");
  EXPECT_EQ(form.MessageText(), "Дата: 1939/10 Бискайский залив\r\n>Ночь\r\n>\r\n");
  EXPECT_EQ(Utf8(Find<QPlainTextEdit>("Text1")->toPlainText()),
            "Дата: 1939/10 Бискайский залив\n>Ночь\n>");
}

// A long step keeps its newest line in view.
TEST_F(FormTest, MessageBoxScrollsToTheNewestLine) {
  auto* text1 = Find<QPlainTextEdit>("Text1");
  form.ShowCentred();
  // Sixty lines are more than the box can show at once.
  for (int i = 0; i < 60; ++i) form.DebugTxt("Строка " + std::to_string(i));
  // The scroll to the newest line takes effect only after pending events are handled.
  QApplication::processEvents();
  QTextCursor top = text1->cursorForPosition(QPoint(5, 5));
  QTextCursor bottom = text1->cursorForPosition(QPoint(5, text1->viewport()->height() - 8));
  EXPECT_EQ(Utf8(bottom.block().text()), ">Строка 59");
  // If the box had not scrolled, the first line would still be at the top.
  EXPECT_NE(Utf8(top.block().text()), ">Строка 0");
}

TEST_F(FormTest, JournalShowsTheLogAndTheTotal) {
  s.journal.LogText += "  1939 / 10 |            Атлантика | Потоплено: \r\n";
  // The expected text lacks this pending entry: the window shows only LogText.
  s.journal.LogPending = "not yet moved";
  s.captain.TotalTonnage = 5000;
  Button("CMD_Log")->click();
  JournalWindow* j = form.Journal();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->objectName(), "frmLog");
  EXPECT_TRUE(j->isVisible());
  EXPECT_EQ(Utf8(j->windowTitle()), "Журнал");
  EXPECT_EQ(Utf8(j->Text()),
            "Судовой журнал подводной лодки VIIA\r\n"
            "-----------------------------------\r\n"
            "  1939 / 10 |            Атлантика | Потоплено: \r\n"
            "-----------------------------------\r\n"
            "Общий тоннаж:  5000 тонн\r\n");
  // The label shows the journal text passed through DisplayText, not the raw text.
  EXPECT_EQ(Utf8(j->findChild<QLabel*>("Label1")->text()), Utf8(DisplayText(j->Text())));
  // The journal window has a fixed size of 652 by 536.
  EXPECT_EQ(j->size(), QSize(652, 536));
}

TEST_F(FormTest, JournalOpenedTwiceIsOneWindowWithTheNewerText) {
  Button("CMD_Log")->click();
  JournalWindow* first = form.Journal();
  s.captain.TotalTonnage = 7000;
  Button("CMD_Log")->click();
  // A second click reuses the open window and refreshes its text with the new total.
  EXPECT_EQ(form.Journal(), first);
  EXPECT_EQ(form.findChildren<JournalWindow*>().size(), 1);
  EXPECT_NE(Utf8(first->Text()).find("Общий тоннаж:  7000 тонн"), std::string::npos);
}

// OK, Enter and Escape close the window; the next "Журнал" makes a new one.
TEST_F(FormTest, OkClosesAndDiscardsTheJournal) {
  Button("CMD_Log")->click();
  QPointer<JournalWindow> first = form.Journal();
  first->findChild<CommandButton*>("cmdOK")->click();
  // OK clears the form's pointer at once, while the window itself goes through deferred deletion.
  EXPECT_EQ(form.Journal(), nullptr);
  // Delivering the posted DeferredDelete events lets the QPointer see the deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  Button("CMD_Log")->click();
  QPointer<JournalWindow> second = form.Journal();
  ASSERT_FALSE(second.isNull());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape clears the journal just as OK does, and because OK is the default button, Enter presses
  // it too.
  QApplication::sendEvent(second, &escape);
  EXPECT_EQ(form.Journal(), nullptr);
  EXPECT_TRUE(second->findChild<CommandButton*>("cmdOK")->isDefault());
}

// The final box of a career closes both windows.
TEST_F(FormTest, EndOfTheWarClosesBothWindows) {
  form.ShowCentred();
  Button("CMD_Log")->click();
  QPointer<JournalWindow> journal = form.Journal();
  // The crafted date, one month left in port and no luck lead the Fix click to exactly one box,
  // titled as the end of the game.
  s.campaign.Year = 1943;
  s.campaign.Month = 7;
  s.campaign.PortMonths = 1;
  s.captain.Luck = 0;
  form.ShowAll();
  Button("CMD_Fix")->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Конец игры");
  EXPECT_EQ(boxes[0].first.substr(0, std::string("Ваш патруль окончен.").size()),
            "Ваш патруль окончен.");
  EXPECT_TRUE(form.CareerEnded());
  EXPECT_FALSE(form.isVisible());
  // The journal may already be deleted or only hidden; either one counts as closed.
  EXPECT_TRUE(journal.isNull() || !journal->isVisible());
}
