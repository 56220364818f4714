#include "picture_box.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// One parsed drawing, shared by every picture that shows the same resource.
class VectorDrawing {
 public:
  explicit VectorDrawing(const QString& resource) : svg(resource) {}
  QSvgRenderer svg;
};

namespace {

// Parsed once however many pictures show it (the shell and torpedo icons).
std::shared_ptr<VectorDrawing> DrawingOf(const QString& resource) {
  static QHash<QString, std::weak_ptr<VectorDrawing>> parsed;
  if (auto d = parsed.value(resource).lock()) return d;
  auto d = std::make_shared<VectorDrawing>(resource);
  if (!d->svg.isValid()) return nullptr;
  parsed.insert(resource, d);
  return d;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}
PictureBox::~PictureBox() = default;

PictureBox* PictureBox::CloneOf(const PictureBox& tmpl) {
  auto* c = new PictureBox(tmpl.parentWidget());
  c->setGeometry(tmpl.geometry());
  c->setCursor(tmpl.cursor());
  c->drawing_ = tmpl.drawing_;
  c->rendered_ = tmpl.rendered_;
  c->picture_ = tmpl.picture_;
  c->stretch_ = tmpl.stretch_;
  c->autoSize_ = tmpl.autoSize_;
  c->hide();
  return c;
}

void PictureBox::SetDrawing(const QString& resource) {
  drawing_ = DrawingOf(resource);
  rendered_ = QPixmap();
  picture_ = QPixmap();
  update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  if (!drawing_ && picture.cacheKey() == picture_.cacheKey()) return;
  drawing_ = nullptr;
  rendered_ = QPixmap();
  picture_ = picture;
  if (autoSize_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void PictureBox::SetStretch(bool on) {
  if (on == stretch_) return;
  stretch_ = on;
  update();
}

bool PictureBox::HasPicture() const { return drawing_ != nullptr || !picture_.isNull(); }

const QPixmap& PictureBox::DrawingPixmap() {
  const QSize size = stretch_ ? this->size() : drawing_->svg.defaultSize();
  const qreal ratio = devicePixelRatioF();
  if (!rendered_.isNull() && rendered_.deviceIndependentSize().toSize() == size &&
      rendered_.devicePixelRatio() == ratio)
    return rendered_;
  rendered_ = QPixmap(size * ratio);
  rendered_.setDevicePixelRatio(ratio);
  rendered_.fill(Qt::transparent);
  QPainter p(&rendered_);
  drawing_->svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  ++renders_;
  return rendered_;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (drawing_) {
    if (!size().isEmpty()) p.drawPixmap(0, 0, DrawingPixmap());
  } else if (!picture_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
      p.drawPixmap(rect(), picture_);
    else
      p.drawPixmap(0, 0, picture_);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, rect())) emit clicked(index_);
}
