#include "fonts.h"

#include "twips.h"

void InstallFontSubstitutions() {
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
}

FontDef WindowFontDef() { return {"Verdana", 8.25, false}; }

QFont MakeFont(const FontDef& def) {
  FontDef s = def.family ? def : WindowFontDef();
  QFont f(QString::fromLatin1(s.family));
  f.setPixelSize(PointsToPixels(s.points));
  f.setBold(s.bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The condensed DejaVu faces are registered as semi-condensed: asking for
// that width picks them without stretching the glyphs.
QFont NarrowerFace(const QFont& font) {
  QFont f = font;
  f.setStretch(QFont::SemiCondensed);
  return f;
}
