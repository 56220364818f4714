// Colours of the classic desktop theme, by role, and the few fixed colours of
// the refresh.
#pragma once

#include <QColor>

namespace theme {
inline const QColor kDesktop{0, 128, 128};
inline const QColor kInactiveCaption{128, 128, 128};
inline const QColor kWindowBackground{255, 255, 255};
inline const QColor kMenuText{0, 0, 0};
inline const QColor kWindowText{0, 0, 0};
inline const QColor kInactiveBorder{192, 192, 192};
inline const QColor kHighlight{0, 0, 128};
inline const QColor kButtonFace{192, 192, 192};
inline const QColor kButtonText{0, 0, 0};
inline const QColor kBorder{0, 0, 0};
}  // namespace theme

namespace colour {
inline const QColor kGreen{0, 255, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kLightYellow{255, 255, 128};
}  // namespace colour
