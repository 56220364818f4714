/*
 * Shows either a drawing from the resources or a plain pixmap. A static table of weak pointers
 * gives every picture of the same resource one shared VectorDrawing and its cached pixmaps, and
 * the drawing is freed when the last picture lets it go. paintEvent asks the drawing for a pixmap
 * at the widget's size when stretched, or else at the drawing's own size. The drawing takes that
 * pixmap from its cache, then from the prerendered pack, and only last from a parsed SVG.
 */
#include "picture_box.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <vector>

#include "drawing_render.h"
#include "prerendered.h"

// A drawing from the resources, shared by every picture that shows it (the
// shell and torpedo icons), with its renderings by size and pixel ratio. The
// build renders it for the size the window shows it at; it is parsed only
// for another size or pixel ratio.
class VectorDrawing {
 public:
  // The own size comes from the pack when the build rendered the drawing; only otherwise is the
  // SVG parsed here, and a file that does not parse leaves the drawing invalid.
  explicit VectorDrawing(const QString& resource)
      : resource_(resource), defaultSize_(PrerenderedOwnSize(resource)) {
    valid_ = !defaultSize_.isEmpty() || Parsed();
    if (valid_ && defaultSize_.isEmpty()) defaultSize_ = svg_->defaultSize();
  }
  bool Valid() const { return valid_; }
  QSize DefaultSize() const { return defaultSize_; }
  int Renders() const { return renders_; }

  // A cached pixmap of the same size and ratio is returned first. The pack is tried only at ratio
  // 1. A failed parse gives a null pixmap, which paintEvent draws as nothing.
  QPixmap At(QSize size, qreal ratio) {
    for (const QPixmap& r : rendered_)
      if (r.deviceIndependentSize().toSize() == size && r.devicePixelRatio() == ratio) return r;
    QImage image = ratio == 1 ? PrerenderedPicture(resource_, size) : QImage();
    if (image.isNull()) {
      if (!Parsed()) return QPixmap();
      image = RenderDrawing(*svg_, size, ratio);
      ++renders_;
      // The parsed drawing takes more memory than its pixmap; another size
      // parses it again.
      svg_.reset();
    }
    rendered_.push_back(QPixmap::fromImage(std::move(image)));
    return rendered_.back();
  }

 private:
  bool Parsed() {
    if (!svg_) svg_ = std::make_unique<QSvgRenderer>(resource_);
    return svg_->isValid();
  }

  QString resource_;
  std::unique_ptr<QSvgRenderer> svg_;
  bool valid_ = false;
  QSize defaultSize_;
  std::vector<QPixmap> rendered_;
  int renders_ = 0;
};

namespace {

std::shared_ptr<VectorDrawing> DrawingOf(const QString& resource) {
  static QHash<QString, std::weak_ptr<VectorDrawing>> loaded;
  // A drawing that some picture still holds is reused; an expired entry is replaced below.
  if (auto d = loaded.value(resource).lock()) return d;
  auto d = std::make_shared<VectorDrawing>(resource);
  // An invalid drawing is not stored, so the next request for the same resource tries again.
  if (!d->Valid()) return nullptr;
  loaded.insert(resource, d);
  return d;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : ClickableControl(parent) {}
PictureBox::~PictureBox() = default;

PictureBox* PictureBox::CloneOf(const PictureBox& tmpl) {
  auto* c = new PictureBox(tmpl.parentWidget());
  c->setGeometry(tmpl.geometry());
  c->setCursor(tmpl.cursor());
  c->drawing_ = tmpl.drawing_;
  c->picture_ = tmpl.picture_;
  c->stretch_ = tmpl.stretch_;
  c->autoSize_ = tmpl.autoSize_;
  c->hide();
  return c;
}

void PictureBox::SetDrawing(const QString& resource) {
  drawing_ = DrawingOf(resource);
  picture_ = QPixmap();
  update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  // The same pixmap again is skipped, unless a drawing is showing, which the picture must replace.
  if (!drawing_ && picture.cacheKey() == picture_.cacheKey()) return;
  drawing_ = nullptr;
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

int PictureBox::DrawingRenders() const { return drawing_ ? drawing_->Renders() : 0; }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (drawing_) {
    const QSize size = stretch_ ? this->size() : drawing_->DefaultSize();
    if (!size.isEmpty()) p.drawPixmap(0, 0, drawing_->At(size, devicePixelRatioF()));
  } else if (!picture_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
      p.drawPixmap(rect(), picture_);
    else
      p.drawPixmap(0, 0, picture_);
  }
}
