// The layout's fonts. The three families it names are mapped to free fonts
// with the same roles, asked for by name where the layout's own family is
// not installed, and sizes are set in pixels so that the layout is the same
// on every screen.
#pragma once

#include <QFont>

struct FontDef {
  const char* family = nullptr;  // nullptr: the window's font
  double points = 0;
  bool bold = false;
};

// No caption is drawn smaller than this, however long it is.
constexpr int kMinCaptionPixels = 9;

// Registers the substitutions once per application.
void InstallFontSubstitutions();
QFont MakeFont(const FontDef& def);
// The main window's own font, "Verdana" 8.25.
FontDef WindowFontDef();
// The same font in the narrower face of its family (DejaVu Sans Condensed
// for "Verdana"), for a caption that does not fit at the usual width.
QFont NarrowerFace(const QFont& font);
