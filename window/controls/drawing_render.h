// Renders a vector drawing into a picture. The build's prerendering and the
// program's own rendering share it, so both give the same pixels.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

// The drawing stretched over size (in device-independent pixels) on a
// transparent ground, at the given pixel ratio.
QImage RenderDrawing(QSvgRenderer& svg, QSize size, qreal ratio = 1);
// How many drawings this program has rendered so far, for tests.
int DrawingsRendered();
