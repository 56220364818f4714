// The pictures the build renders from our drawings: they are the drawings
// as the program itself would render them, and start-up needs no other.
#include "prerendered.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "drawing_render.h"
#include "form1.h"
#include "game.h"
#include "picture_box.h"
#include "run_game.h"
#include "scripted_random.h"

namespace {

// The largest difference of one colour channel or alpha between a and b.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int largest = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

constexpr int kTolerance = 2;
const QString kStartPicture = QStringLiteral(":/start_background.svg");

}  // namespace

TEST(Prerendered, EachPictureIsItsDrawingRenderedNow) {
  const std::vector<PrerenderedEntry> all = PrerenderedPictures();
  ASSERT_GE(all.size(), 13u);
  for (const PrerenderedEntry& e : all) {
    if (e.resource == kStartPicture) continue;
    SCOPED_TRACE(e.resource.toStdString());
    const QImage packed = PrerenderedPicture(e.resource, e.size);
    ASSERT_EQ(packed.size(), e.size);
    QSvgRenderer svg(e.resource);
    ASSERT_TRUE(svg.isValid());
    EXPECT_LE(LargestDifference(packed, RenderDrawing(svg, e.size)), kTolerance);
  }
}

// The start picture is kept for the part the fixed window shows: its top-left
// corner, as the whole drawing renders there.
TEST(Prerendered, StartPictureIsTheDrawingsTopLeftCorner) {
  QSvgRenderer svg(QStringLiteral(DRENNAR_ASSETS_DIR "/start_background.svg"));
  ASSERT_TRUE(svg.isValid());
  QImage whole(svg.defaultSize(), QImage::Format_RGB32);
  whole.fill(Qt::black);
  {
    QPainter p(&whole);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p);
  }
  const QSize shown(1390, 839);
  const QImage packed = PrerenderedPicture(kStartPicture, shown);
  ASSERT_EQ(packed.size(), shown);
  EXPECT_FALSE(packed.hasAlphaChannel());
  EXPECT_LE(LargestDifference(packed, whole.copy(QRect(QPoint(0, 0), shown))), kTolerance);
}

TEST(Prerendered, NoneForAnotherSizeOrDrawing) {
  EXPECT_EQ(PrerenderedOwnSize(":/boat_side.svg"), QSize(972, 209));
  EXPECT_TRUE(PrerenderedPicture(":/boat_side.svg", QSize(971, 209)).isNull());
  EXPECT_TRUE(PrerenderedPicture(":/icon.svg", QSize(64, 64)).isNull());
  EXPECT_FALSE(PrerenderedPicture(":/icon.svg", QSize(16, 16)).isNull());
  EXPECT_TRUE(PrerenderedPicture("boat_side.svg", QSize(972, 209)).isNull());
  EXPECT_TRUE(PrerenderedOwnSize(":/missing.svg").isEmpty());
}

// Rendering one drawing costs more than the rest of the start-up: the window
// comes up without rendering any, so a drawing moved or resized in the layout
// without its prerendered picture shows here.
TEST(Prerendered, StartUpRendersNoDrawing) {
  const int before = DrawingsRendered();
  ScriptedRandom rng;
  rng.ThenSeeded(1939);
  Game game(rng);
  Form1 form(game);
  ASSERT_EQ(StartGame(form), 0);
  QApplication::processEvents();
  EXPECT_EQ(DrawingsRendered(), before);
  for (const PictureBox* p : form.findChildren<PictureBox*>())
    EXPECT_EQ(p->DrawingRenders(), 0) << p->objectName().toStdString();
  EXPECT_EQ(form.Background().size(), form.size());
}
