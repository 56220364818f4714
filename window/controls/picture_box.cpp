#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}
PictureBox::~PictureBox() = default;

PictureBox* PictureBox::CloneOf(const PictureBox& tmpl) {
  auto* c = new PictureBox(tmpl.parentWidget());
  c->setGeometry(tmpl.geometry());
  c->setCursor(tmpl.cursor());
  c->drawing_ = tmpl.drawing_;
  c->resource_ = tmpl.resource_;
  c->picture_ = tmpl.picture_;
  c->stretch_ = tmpl.stretch_;
  c->autoSize_ = tmpl.autoSize_;
  c->hide();
  return c;
}

void PictureBox::SetDrawing(const QString& resource) {
  resource_ = resource;
  auto r = std::make_shared<QSvgRenderer>(resource);
  drawing_ = r->isValid() ? r : nullptr;
  picture_ = QPixmap();
  update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  drawing_ = nullptr;
  resource_.clear();
  picture_ = picture;
  if (autoSize_ && !picture_.isNull()) resize(picture_.size());
  update();
}

bool PictureBox::HasPicture() const { return drawing_ != nullptr || !picture_.isNull(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (drawing_) {
    QRectF target = stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), drawing_->defaultSize());
    drawing_->render(&p, target);
  } else if (!picture_.isNull()) {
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
