/*
 * Turns a left press followed by a left release inside the control into one clicked signal that
 * carries the control's index in its array.
 */
#include "clickable_control.h"

#include <QMouseEvent>

void ClickableControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked(index_);
}
