/*
 * Paints a rectangle that lets mouse events through: an optional opaque back fill, an optional
 * hatch over it, then a one-pixel border.
 */
#include "filled_shape.h"

#include <QPainter>
#include <cmath>

FilledShape::FilledShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilledShape::SetShapeWidth(float w) {
  width_ = w;
  // Only a new width in pixels shows, and the resize repaints.
  const int shown = static_cast<int>(std::lround(w));
  if (shown != width()) resize(shown, height());
}

void FilledShape::paintEvent(QPaintEvent*) {
  if (width() <= 0) return;
  QPainter p(this);
  // The outline rectangle is one pixel short on the right and bottom, so a one-pixel pen draws the
  // border inside the widget.
  QRect r = rect().adjusted(0, 0, -1, -1);
  if (opaque_) p.fillRect(rect(), back_);
  if (fillStyle_ != Qt::NoBrush) p.fillRect(rect(), QBrush(fill_, fillStyle_));
  p.setPen(border_);
  p.drawRect(r);
}
