// A command button whose caption wraps at word boundaries and may hold line
// breaks, as the layout's narrow buttons need.
#pragma once

#include <QPushButton>
#include <QString>

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent);
  // The caption as written, line breaks as CR LF.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};
