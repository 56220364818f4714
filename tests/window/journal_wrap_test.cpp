// The journal window breaks a line longer than its label, so that it never
// needs a sideways scroll, and scrolls downwards only when the journal is
// taller than the label.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "form_fixture.h"
#include "journal_window.h"

namespace {

// One wrapping case: its description, the journal line, the label width in characters and the
// expected shown text.
struct WrapCase {
  const char* what;
  const char* line;
  int columns;
  const char* shown;
};

// For the second case, the continuation indent of 37 is the width of "  1939 / 10 | Атлантика |
// Потоплено: ", so Empire Larch starts under Kora; in the no-colon case, "   один два три" is 15
// characters, one more than 14, so "три" moves to a row indented by the three leading blanks.
const WrapCase kWrapCases[] = {
    {"a line that fits stays whole", "  1939 / 10 | Атлантика | Потоплено: Kora (2100 тонн)\t ", 60,
     "  1939 / 10 | Атлантика | Потоплено: Kora (2100 тонн)    "},
    {"between entries, under the first entry",
     "  1939 / 10 | Атлантика | Потоплено: Kora (2100 тонн)\t Empire Larch (5727 тонн)\t ", 62,
     "  1939 / 10 | Атлантика | Потоплено: Kora (2100 тонн)\n"
     "                                     Empire Larch (5727 тонн)"},
    {"an entry too long for a continuation breaks at a blank",
     "Потоплено: Kora (2100 тонн)\t City of Wellington (12714 тонн)\t ", 30,
     "Потоплено: Kora (2100 тонн)\n"
     "           City of Wellington\n"
     "           (12714 тонн)"},
    {"entries too wide beside the head go under it, a little further left",
     "Потоплено: Kora (2100 тонн)\t Empire Larch (5727 тонн)\t ", 34,
     "Потоплено:\n          Kora (2100 тонн)\n          Empire Larch (5727 тонн)"},
    {"no colon: under the first letter", "   один два три четыре пять", 14,
     "   один два\n   три четыре\n   пять"},
    {"a word longer than a row breaks anywhere", "ab Абвгдежзиклмн", 8, "ab Абвгд\nежзиклмн"},
    {"a colon too far right gives no indent", "Очень длинное начало: а б в г д", 24,
     "Очень длинное начало: а\nб в г д"},
};

}  // namespace

TEST(WrapLines, Cases) {
  for (const WrapCase& c : kWrapCases)
    EXPECT_EQ(Utf8(WrapLines(QString::fromUtf8(c.line), c.columns)), c.shown) << c.what;
  // Line breaks already in the text are kept as they are.
  EXPECT_EQ(Utf8(WrapLines("Общий\nтоннаж", 80)), "Общий\nтоннаж");
}

namespace {

class JournalWrapTest : public FormTest {
 protected:
  JournalWindow* OpenJournal() {
    Button("CMD_Log")->click();
    JournalWindow* j = form.Journal();
    EXPECT_NE(j, nullptr);
    // Layout and scroll bars settle only after events are processed, so measurements follow this.
    QApplication::processEvents();
    return j;
  }
  static QScrollArea* Area(JournalWindow* j) { return j->findChild<QScrollArea*>("Label1Area"); }
  static QLabel* Label1(JournalWindow* j) { return j->findChild<QLabel*>("Label1"); }
  static const std::string kTwoSinkings;
};

// A single log line holding two sinkings, each ending in the tab-and-blank separator; it is wider
// than the label.
const std::string JournalWrapTest::kTwoSinkings =
    " 1940 / 11 |   Британские острова | Потоплено: City of Wellington (12714 тонн)\t "
    "Комсомолец Арктики (10507 тонн)\t \r\n";

}  // namespace

TEST_F(JournalWrapTest, LongLineWrapsWithoutSidewaysScroll) {
  s.journal.LogText += kTwoSinkings;
  JournalWindow* j = OpenJournal();
  QScrollArea* area = Area(j);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_LE(Label1(j)->sizeHint().width(), area->viewport()->width());
  // The first two shown lines are the title and the rule, so the log line starts at index 2.
  const QStringList shown = Label1(j)->text().split('\n');
  ASSERT_GE(shown.size(), 4);
  // The second ship stands under the first.
  EXPECT_EQ(Utf8(shown[2]),
            " 1940 / 11 |   Британские острова | Потоплено: City of Wellington (12714 тонн)");
  // 47 blanks are the width of " 1940 / 11 |   Британские острова | Потоплено: ", so the second
  // ship starts under the first.
  EXPECT_EQ(Utf8(shown[3]), std::string(47, ' ') + "Комсомолец Арктики (10507 тонн)");
  // The journal itself is unchanged.
  EXPECT_NE(Utf8(j->Text()).find(kTwoSinkings), std::string::npos);
}

TEST_F(JournalWrapTest, TallJournalScrollsDownOnly) {
  // Forty copies make the journal taller than the label.
  for (int i = 0; i < 40; ++i) s.journal.LogText += kTwoSinkings;
  JournalWindow* j = OpenJournal();
  QScrollArea* area = Area(j);
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  // The scroll starts at the top.
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_LE(Label1(j)->sizeHint().width(), area->viewport()->width());
  // Beside the scroll bar each ship still has a row of its own.
  const QStringList shown = Label1(j)->text().split('\n');
  ASSERT_GE(shown.size(), 5);
  // With the vertical scroll bar taking width, the ships no longer fit beside the head and go on
  // rows of their own.
  EXPECT_EQ(Utf8(shown[2]), " 1940 / 11 |   Британские острова | Потоплено:");
  EXPECT_EQ(Utf8(shown[3].trimmed()), "City of Wellington (12714 тонн)");
  EXPECT_EQ(Utf8(shown[4].trimmed()), "Комсомолец Арктики (10507 тонн)");
}
