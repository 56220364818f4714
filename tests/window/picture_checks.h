// Readings of a rendered window for the picture tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>
#include <string>

#include "click_label.h"
#include "form1.h"
#include "picture_box.h"

// The share of the pixels in r that are within a few steps of colour c.
inline double ShareOfColour(const QImage& img, const QRect& r, const QColor& c) {
  int near = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = img.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
              std::abs(p.blue() - c.blue()) <=
          12)
        ++near;
    }
  return static_cast<double>(near) / (r.width() * r.height());
}

// Whether r holds a pixel darker than mid grey: drawn text on a pale ground.
inline bool HasDarkPixel(const QImage& img, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 96) return true;
  return false;
}

// The share of target slot's hits label area that shows the slot's bare
// ground (sampled at the picture's left edge) in the rendered window.
inline double SlotGroundShare(Form1& form, int slot) {
  const QImage shot = form.grab().toImage();
  const QString n = QStringLiteral("(%1)").arg(slot);
  const QRect picture = form.findChild<PictureBox*>("IMG_Ship" + n)->geometry();
  const QColor ground = shot.pixelColor(picture.left() + 3, picture.top() + 30);
  return ShareOfColour(shot, form.findChild<ClickLabel*>("LB_ShipHull" + n)->geometry(), ground);
}
