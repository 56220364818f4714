// The row types of the stored layout: every position and size in twips.
#pragma once

#include <QColor>

#include "fonts.h"

// A colour as the layout names it: the control's usual colour, an RGB triple
// or a role of the desktop theme.
struct Colour {
  enum Kind {
    Default,
    Rgb,
    Desktop,
    InactiveCaption,
    WindowBackground,
    MenuText,
    WindowText,
    InactiveBorder,
    Highlight
  } kind = Default;
  int r = 0, g = 0, b = 0;
};
constexpr Colour RgbColour(int r, int g, int b) { return {Colour::Rgb, r, g, b}; }
constexpr Colour Role(Colour::Kind k) { return {k, 0, 0, 0}; }
QColor Resolve(const Colour& c, const QColor& usual);

// Style flags of labels and pictures.
enum : unsigned {
  kTransparent = 1u << 0,
  kBorder = 1u << 1,
  kCentred = 1u << 2,
  kHidden = 1u << 3,
  kStretch = 1u << 4,
  kAutoSize = 1u << 5,
  kUpArrowPointer = 1u << 6,
  kCrossPointer = 1u << 7,
};

// A row may stand for several members of a control array: member index + k
// at left + k * stepLeft, top + k * stepTop, for k below count.
struct Repeat {
  int count = 1;
  int stepLeft = 0;
  int stepTop = 0;
};

struct LabelRow {
  const char* name;
  int index;            // -1: not a member of a control array
  const char* caption;  // nullptr: captioned at run time (the system labels)
  int left, top, width, height;
  FontDef font;
  Colour back, fore;
  unsigned style;
  Repeat repeat = {};
};

struct PictureRow {
  const char* name;
  int index;
  const char* drawing;  // resource file name, or nullptr for none
  int left, top, width, height;
  unsigned style;
  Repeat repeat = {};
};

struct ShapeRow {
  const char* name;
  int left, top, width, height;
  Colour back;
  bool opaque;
  Colour border;
  Colour fill;  // hatched in downward diagonals when not Default
};

struct ButtonRow {
  const char* name;
  const char* caption;
  int left, top, width, height;
  FontDef font;
};

struct CrewRow {
  const char* caption;
  int left, top;  // inside the frame
};
