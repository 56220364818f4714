// The look every window of the program shares: the classic desktop theme,
// the font substitutions and the program's icon.
#pragma once

#include <QIcon>

// Once per application; later calls do nothing.
void InstallPlatformLook();
QIcon ProgramIcon();
