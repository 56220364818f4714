// The journal window frmLog: a fixed dialog with the journal text and an OK
// button that closes and discards it.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QScrollArea;
class CommandButton;

class JournalWindow : public QDialog {
  Q_OBJECT

 public:
  explicit JournalWindow(QWidget* parent);
  // The journal as composed, line breaks as CR LF.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  void cmdOK_Click();

 protected:
  void reject() override;

 private:
  QString text_;
  QScrollArea* area_ = nullptr;
  QLabel* label1_ = nullptr;
};

// Breaks every line of text (line breaks as "\n") longer than columns
// characters, tabs expanded to every eighth column: between the line's
// tab-separated entries where one fits, else at a blank, else anywhere. The
// continuation starts under the text after the line's last ": " (under its
// first non-blank character when it has none), a little further left when
// that lets every entry keep a row to itself.
QString WrapLines(const QString& text, int columns);
