#include "click_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "theme.h"

QString DisplayText(const QString& raw) {
  QString t = raw;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

ClickLabel::ClickLabel(QWidget* parent)
    : QWidget(parent), back_(theme::kButtonFace), fore_(theme::kButtonText) {}

ClickLabel* ClickLabel::CloneOf(const ClickLabel& tmpl) {
  auto* c = new ClickLabel(tmpl.parentWidget());
  c->setGeometry(tmpl.geometry());
  c->setFont(tmpl.font());
  c->setCursor(tmpl.cursor());
  c->caption_ = tmpl.caption_;
  c->back_ = tmpl.back_;
  c->fore_ = tmpl.fore_;
  c->transparent_ = tmpl.transparent_;
  c->border_ = tmpl.border_;
  c->centred_ = tmpl.centred_;
  c->SetToolTipText(tmpl.toolTip_);
  c->hide();
  return c;
}

void ClickLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void ClickLabel::SetBackColor(const QColor& c) {
  if (c == back_) return;
  back_ = c;
  update();
}

void ClickLabel::SetForeColor(const QColor& c) {
  if (c == fore_) return;
  fore_ = c;
  update();
}

void ClickLabel::SetTransparent(bool on) {
  transparent_ = on;
  update();
}

void ClickLabel::SetBorder(bool on) {
  border_ = on;
  update();
}

void ClickLabel::SetCentred(bool on) {
  centred_ = on;
  update();
}

void ClickLabel::SetFitWidth(bool on) {
  fitWidth_ = on;
  update();
}

void ClickLabel::SetFitHeight(bool on) {
  fitHeight_ = on;
  update();
}

QRect ClickLabel::TextRect() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

int ClickLabel::TextFlags() const {
  return Qt::AlignTop | Qt::TextWordWrap | (centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
}

QFont ClickLabel::DrawnFont() const {
  QFont f = font();
  const QRect r = TextRect();
  const QString text = DisplayText(caption_);
  if (fitWidth_ && !text.contains('\n')) {
    const int wide = QFontMetrics(f).horizontalAdvance(text);
    if (wide > r.width() && f.pixelSize() > 0) {
      f.setPixelSize(std::max(1, f.pixelSize() * r.width() / wide));
    }
  }
  if (fitHeight_) {
    // Empty last lines show nothing, so they may be cut off.
    QString shown = text;
    while (shown.endsWith('\n')) shown.chop(1);
    while (f.pixelSize() > 6 &&
           QFontMetrics(f).boundingRect(r, TextFlags(), shown).height() > r.height())
      f.setPixelSize(f.pixelSize() - 1);
  }
  return f;
}

void ClickLabel::SetToolTipText(const QString& text) {
  if (text == toolTip_) return;
  toolTip_ = text;
  setToolTip(text);
}

void ClickLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), back_);
  if (border_) {
    p.setPen(theme::kBorder);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  p.setPen(fore_);
  p.setFont(DrawnFont());
  p.drawText(TextRect(), TextFlags(), DisplayText(caption_));
}

void ClickLabel::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, rect())) emit clicked(index_);
}
