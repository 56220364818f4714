// The stored layout is in twips; the window draws in pixels, 15 twips each
// (96 dots per inch). Every conversion goes through here.
#pragma once

#include <QRect>

constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Font sizes are given in points; at 96 dpi a point is 4/3 pixel.
inline int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }
