// A click as the layout's controls know it: the left button pressed and
// released over the same control.
#pragma once

#include <QMouseEvent>
#include <QRect>

class ClickGesture {
 public:
  void Press(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
  }
  // True when this release completes a click inside area.
  bool Release(QMouseEvent* event, const QRect& area) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    return click;
  }

 private:
  bool pressed_ = false;
};
