/*
 * Keeps the caption as written and paints the button itself: first the style's bevel with no text,
 * then the caption wrapped at words and centred inside a small margin.
 */
#include "command_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "click_label.h"

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::TabFocus);
}

void CommandButton::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  setText(DisplayText(caption));
  update();
}

void CommandButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  // With the text cleared, the bevel cannot also draw the unwrapped caption under the wrapped one.
  opt.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
  QRect r = rect().adjusted(3, 2, -3, -2);
  if (isDown()) r.translate(1, 1);
  style()->drawItemText(&p, r, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                        DisplayText(caption_), QPalette::ButtonText);
}
