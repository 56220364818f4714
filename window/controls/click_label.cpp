/*
 * Draws a label with an optional fill, one-pixel border, rounded backing and wrapped caption,
 * repainting whenever a setter changes something. When fitting is on, CaptionFit looks for a
 * narrower face, then a tighter line step, then a smaller pixel size until the caption fits the
 * text area. It caches the result against the caption, font, text area and centring. Painting and
 * DrawnTextBounds both go through that same fit, so the measured bounds match what is drawn.
 */
#include "click_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "fonts.h"
#include "theme.h"

// CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
QString DisplayText(const QString& raw) {
  QString t = raw;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

ClickLabel::ClickLabel(QWidget* parent)
    : ClickableControl(parent), back_(theme::kButtonFace), fore_(theme::kButtonText) {}

// The copy gets the template's parent, geometry, font, cursor, caption, colours, flags and
// tooltip, and starts hidden.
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

// The cache key does not include fit_, so switching fitting must invalidate the cache by hand.
void ClickLabel::SetFitCaption(bool on) {
  fit_ = on;
  fitCache_.valid = false;
  update();
}

void ClickLabel::SetTextInset(int px) {
  inset_ = px;
  update();
}

void ClickLabel::SetBacking(const QColor& c) {
  backing_ = c;
  update();
}

// A border takes one pixel from each side and the inset only trims left and right; a 100x20
// bordered label with inset 3 gives a 92x18 area at (4, 1).
QRect ClickLabel::TextRect() const {
  const QRect r = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
  return r.adjusted(inset_, 0, -inset_, 0);
}

int ClickLabel::TextFlags() const {
  return Qt::AlignTop | Qt::TextWordWrap | (centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
}

namespace {

// Empty last lines show nothing, so they may be cut off.
QString ShownLines(const QString& caption) {
  // Trailing empty lines are removed so they do not count towards the fitted height.
  QString shown = DisplayText(caption);
  while (shown.endsWith('\n')) shown.chop(1);
  return shown;
}

}  // namespace

// Each paragraph is wrapped on its own and every line is placed lineStep below the one before,
// across paragraphs. The result is the union of the lines' natural rectangles in widget
// coordinates, and a painter, when given, draws the text at the text area's corner.
QRect ClickLabel::LayOutLines(const QString& text, const Fit& fit, QPainter* p) const {
  const QRect r = TextRect();
  QTextOption option(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  QRectF bounds;
  qreal top = 0;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, fit.font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(r.width());
      line.setPosition(QPointF(0, top));
      top += fit.lineStep;
      bounds |= line.naturalTextRect();
    }
    layout.endLayout();
    if (p) layout.draw(p, r.topLeft());
  }
  return bounds.translated(r.topLeft()).toAlignedRect();
}

const ClickLabel::Fit& ClickLabel::CaptionFit() const {
  Fit& fit = fitCache_.fit;
  const QRect r = TextRect();
  if (fitCache_.valid && fitCache_.caption == caption_ && fitCache_.font == font() &&
      fitCache_.textRect == r && fitCache_.centred == centred_)
    return fit;
  // lineStep 0 marks the plain path, drawn by drawText with the laid-out font; fit refers into the
  // cache, so later assignments update it.
  fitCache_ = {true, caption_, font(), r, centred_, {font(), 0}};
  if (!fit_) return fit;
  const QString shown = ShownLines(caption_);
  auto fits = [&](const QRect& drawn) {
    return drawn.width() <= r.width() && drawn.height() <= r.height();
  };
  // If the caption already fits with the plain flags, the plain path is kept.
  if (fits(QFontMetrics(fit.font).boundingRect(r, TextFlags(), shown))) return fit;
  // Narrower letters first, then closer lines, then smaller letters.
  const int laidOut = font().pixelSize();
  // Starting from the laid-out pixel size, each size tries the font's own line spacing and then a
  // step equal to the pixel size. The first fit wins; if none fits, the last try (smallest size,
  // tightest step) is kept.
  for (int px = laidOut; px >= kMinCaptionPixels; --px) {
    QFont f = NarrowerFace(font());
    f.setPixelSize(px);
    for (int step : {QFontMetrics(f).lineSpacing(), px}) {
      fit = {f, step};
      if (fits(LayOutLines(shown, fit, nullptr))) return fit;
    }
  }
  return fit;
}

QFont ClickLabel::DrawnFont() const { return CaptionFit().font; }

QRect ClickLabel::DrawnTextBounds() const {
  const Fit& fit = CaptionFit();
  const QString shown = ShownLines(caption_);
  // The plain path is measured with the same flags drawText uses, so the bounds agree with the
  // painting.
  if (fit.lineStep == 0) return QFontMetrics(fit.font).boundingRect(TextRect(), TextFlags(), shown);
  return LayOutLines(shown, fit, nullptr);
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
    // The rectangle is shrunk by one pixel so the outline lies inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // The rounded backing is drawn only behind a non-empty caption.
  if (backing_.isValid() && !caption_.isEmpty()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(backing_);
    p.drawRoundedRect(QRectF(rect()), 4, 4);
  }
  p.setPen(fore_);
  const Fit& fit = CaptionFit();
  p.setFont(fit.font);
  if (fit.lineStep == 0)
    p.drawText(TextRect(), TextFlags(), DisplayText(caption_));
  else
    LayOutLines(ShownLines(caption_), fit, &p);
}
