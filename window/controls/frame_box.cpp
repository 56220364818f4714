/*
 * Paints a group frame: the back colour, an etched rectangle made of a grey line with a white line
 * one pixel lower right, and the caption over its top edge.
 */
#include "frame_box.h"

#include <QFontMetrics>
#include <QPainter>

#include "click_label.h"

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {}

void FrameBox::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  QFontMetrics fm(font());
  // The rectangle starts half a text line down, so the middle of the caption sits on the top line.
  int y = fm.height() / 2;
  QRect r(0, y, width() - 2, height() - y - 2);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r);
  p.setPen(Qt::white);
  p.drawRect(r.translated(1, 1));
  QString text = DisplayText(caption_);
  int w = fm.horizontalAdvance(text);
  // This box is filled with the back colour to break the border behind the caption; it is at most
  // the width less 16 pixels.
  QRect cap(8, 0, qMin(w + 4, width() - 16), fm.height());
  p.fillRect(cap, back_);
  p.setPen(Qt::black);
  p.setFont(font());
  p.drawText(cap.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}
