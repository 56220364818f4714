// A control of the layout that takes clicks: the left button pressed and
// released over it is one click, reported with the control's index in its
// control array.
#pragma once

#include <QWidget>

class QMouseEvent;

class ClickableControl : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_ = 0;
  bool pressed_ = false;
};
