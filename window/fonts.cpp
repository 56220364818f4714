#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstring>

#include "twips.h"

namespace {

struct Substitution {
  const char* layout;
  const char* installed;
};
constexpr Substitution kSubstitutions[] = {
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

// A family that is not installed is asked for by its stand-in: asked for by
// its own name, it makes the font database sort every face for the nearest
// one before the substitution is even tried.
QString InstalledFamily(const char* layout) {
  const QString family = QString::fromLatin1(layout);
  static const QStringList installed = QFontDatabase::families();
  if (installed.contains(family, Qt::CaseInsensitive)) return family;
  for (const Substitution& s : kSubstitutions)
    if (std::strcmp(s.layout, layout) == 0) return QString::fromLatin1(s.installed);
  return family;
}

}  // namespace

void InstallFontSubstitutions() {
  for (const Substitution& s : kSubstitutions)
    QFont::insertSubstitution(QString::fromLatin1(s.layout), QString::fromLatin1(s.installed));
}

FontDef WindowFontDef() { return {"Verdana", 8.25, false}; }

QFont MakeFont(const FontDef& def) {
  FontDef s = def.family ? def : WindowFontDef();
  QFont f(InstalledFamily(s.family));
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
