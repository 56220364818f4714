// The layout's fonts. The three families it names are mapped to free fonts
// with the same roles, and sizes are set in pixels so that the layout is the
// same on every screen.
#pragma once

#include <QFont>

struct FontDef {
  const char* family = nullptr;  // nullptr: the window's font
  double points = 0;
  bool bold = false;
};

// Registers the substitutions once per application.
void InstallFontSubstitutions();
QFont MakeFont(const FontDef& def);
// The main window's own font, "Verdana" 8.25.
FontDef WindowFontDef();
