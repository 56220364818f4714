#include "journal_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "click_label.h"
#include "command_button.h"
#include "fonts.h"
#include "theme.h"
#include "twips.h"

JournalWindow::JournalWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmLog");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Журнал"));
  setFixedSize(Px(9780), Px(8040));
  setFont(MakeFont(WindowFontDef()));

  // The label shows the journal from its top; long lines are broken to its
  // width, and a journal taller than the label scrolls downwards.
  auto* area = new QScrollArea(this);
  area_ = area;
  area->setObjectName("Label1Area");
  area->setGeometry(TwipRect(300, 180, 9375, 7095));
  area->setFrameStyle(QFrame::Box | QFrame::Plain);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette pal = area->palette();
  pal.setColor(QPalette::Window, theme::kInactiveBorder);
  area->setPalette(pal);
  area->setBackgroundRole(QPalette::Window);
  label1_ = new QLabel;
  label1_->setObjectName("Label1");
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setFont(MakeFont({"Courier New", 9.75, false}));
  label1_->setAutoFillBackground(true);
  label1_->setPalette(pal);
  label1_->setMargin(2);
  area->setWidget(label1_);
  area->setWidgetResizable(true);

  auto* ok = new CommandButton(this);
  ok->setObjectName("cmdOK");
  ok->SetCaption("OK");
  ok->setGeometry(TwipRect(4080, 7440, 1260, 345));
  ok->setFont(MakeFont({"MS Sans Serif", 8.25, false}));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &JournalWindow::cmdOK_Click);
}

void JournalWindow::SetText(const QString& text) {
  text_ = text;
  const QFontMetricsF fm(label1_->font());
  const int margins = 2 * label1_->margin();
  auto columns = [&](int width) {
    return static_cast<int>((width - margins) / fm.horizontalAdvance(QLatin1Char('0')));
  };
  const QSize view = area_->maximumViewportSize();
  QString shown = WrapLines(DisplayText(text), columns(view.width()));
  const qsizetype rows = shown.count('\n') + 1;
  if (rows * fm.lineSpacing() + margins > view.height()) {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    shown = WrapLines(DisplayText(text), columns(view.width() - bar));
  }
  label1_->setText(shown);
  area_->verticalScrollBar()->setValue(0);
}

// Closing discards the window (it deletes itself on close).
void JournalWindow::cmdOK_Click() { QDialog::accept(); }

// Escape presses "OK" as well.
void JournalWindow::reject() { cmdOK_Click(); }

namespace {

constexpr int kTabColumns = 8;

// Appends piece to row, a tab as blanks up to the next tab column.
void Append(QString& row, QStringView piece) {
  for (QChar c : piece) {
    if (c != '\t') {
      row += c;
      continue;
    }
    do row += ' ';
    while (row.size() % kTabColumns);
  }
}

QString Expanded(QStringView line) {
  QString row;
  Append(row, line);
  return row;
}

// A line's pieces, each with the blanks before it: entries split at tabs,
// or words split at blanks.
struct Piece {
  QString gap;
  QString text;
};

std::vector<Piece> Split(const QString& line, const QRegularExpression& gaps) {
  std::vector<Piece> out;
  qsizetype at = 0;
  QString gap;
  for (const QRegularExpressionMatch& m : gaps.globalMatch(line)) {
    out.push_back({gap, line.mid(at, m.capturedStart() - at)});
    gap = m.captured();
    at = m.capturedEnd();
  }
  out.push_back({gap, line.mid(at)});
  return out;
}

class LineBreaker {
 public:
  LineBreaker(int columns, int indent, const QString& head)
      : columns_(columns), indent_(indent), row_(Expanded(head)) {}

  // Adds piece to the current row, or starts a new row for it when it does
  // not fit; returns false when it fits on no row as a whole.
  bool Place(const Piece& p) {
    if (Fits(p.gap + p.text)) {
      Append(row_, p.gap);
      Append(row_, p.text);
      return true;
    }
    if (p.text.isEmpty()) return true;  // blanks at the end show nothing
    if (AtRowStart() || indent_ + Expanded(p.text).size() > columns_) return false;
    NewRow();
    Append(row_, p.text);
    return true;
  }

  // Places a piece word by word on rows of its own, a word longer than a
  // row in parts.
  void PlaceWords(const Piece& p) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    if (!AtRowStart()) NewRow();
    for (const Piece& word : Split(p.text, blanks)) {
      if (Place(word)) continue;
      if (!AtRowStart()) {
        if (Fits(word.gap + word.text.front()))
          Append(row_, word.gap);
        else
          NewRow();
      }
      for (QChar c : word.text) {
        if (!Fits(QString(c))) NewRow();
        Append(row_, QString(c));
      }
    }
  }

  void NewRowIfUsed() {
    if (!AtRowStart()) NewRow();
  }

  QString Finish() {
    Emit();
    return out_.join('\n');
  }

 private:
  bool AtRowStart() const { return row_.trimmed().isEmpty(); }
  bool Fits(const QString& piece) const {
    QString row = row_;
    Append(row, piece);
    return row.size() <= columns_;
  }
  void Emit() {
    while (row_.endsWith(' ')) row_.chop(1);
    out_ << row_;
  }
  void NewRow() {
    Emit();
    row_ = QString(indent_, ' ');
  }

  int columns_;
  int indent_;
  QString row_;
  QStringList out_;
};

QString WrapLine(const QString& line, int columns) {
  const QString expanded = Expanded(line);
  if (expanded.size() <= columns) return expanded;
  // The head runs to the line's last ": " that leaves a third of the row,
  // or over its leading blanks; the rest are entries split at tabs.
  qsizetype leading = 0;
  while (leading < line.size() && line[leading] == ' ') ++leading;
  qsizetype headEnd = leading;
  for (qsizetype at = line.indexOf(QStringLiteral(": ")); at >= 0;
       at = line.indexOf(QStringLiteral(": "), at + 1))
    if (Expanded(QStringView(line).left(at + 2)).size() <= columns * 2 / 3) headEnd = at + 2;
  const QString head = line.left(headEnd);
  static const QRegularExpression entryGaps(QStringLiteral("[ ]*\t[\t ]*"));
  const std::vector<Piece> entries = Split(line.mid(headEnd), entryGaps);
  // Continuations stand under the first entry, or a little further left
  // where that lets every entry keep a row to itself.
  const int headWidth = static_cast<int>(Expanded(head).size());
  qsizetype longest = 0;
  for (const Piece& e : entries) longest = std::max(longest, e.text.size());
  int indent = headWidth;
  const int fitIndent = columns - static_cast<int>(longest);
  if (fitIndent < indent && fitIndent >= leading) indent = fitIndent;
  LineBreaker rows(columns, indent, head);
  if (indent < headWidth) rows.NewRowIfUsed();
  for (const Piece& entry : entries)
    if (!rows.Place(entry)) rows.PlaceWords(entry);
  return rows.Finish();
}

}  // namespace

QString WrapLines(const QString& text, int columns) {
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = WrapLine(line, columns);
  return lines.join('\n');
}
