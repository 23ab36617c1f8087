// The program's icon.
#pragma once

#include <QIcon>

// The window's icon in the sizes a title bar or task bar draws it (16 to 64
// pixels); the larger sizes for launchers come from the installed icon theme.
QIcon ProgramIcon();
