#include "journal_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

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

  // The label shows the journal from its top; a longer journal scrolls.
  auto* area = new QScrollArea(this);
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
  label1_->setText(DisplayText(text));
  if (auto* area = findChild<QScrollArea*>("Label1Area")) area->verticalScrollBar()->setValue(0);
}

// Closing discards the window (it deletes itself on close).
void JournalWindow::cmdOK_Click() { QDialog::accept(); }

// Escape presses "OK" as well.
void JournalWindow::reject() { cmdOK_Click(); }
