// What the build tools share: a quiet platform and the rendering of a
// background picture.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

// Drops the platform's notes that mean nothing inside a build (no desktop
// session, no runtime folder); warnings still go to the build log.
void QuietBuildMessages();

// The picture at size, smoothed. An opaque one has a black ground where the
// picture leaves it open, as a format without alpha would show it anyway.
QImage RenderBackground(QSvgRenderer& svg, QSize size, bool opaque);
