// The journal window frmLog: a fixed dialog with the journal text and an OK
// button that closes and discards it.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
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
  QLabel* label1_ = nullptr;
};
