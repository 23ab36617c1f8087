// The one typeface of the whole program: window, menus, colour list and
// message boxes. Andika is drawn for children who are learning to read (clear
// a, g, l, I and 1); where it is not installed, Liberation Sans, which also fits
// every fixed-size control, then the desktop's own sans-serif font.
#pragma once

#include <QFont>
#include <QString>

#include <array>

// The families tried, best first.
constexpr std::array<const char*, 2> PreferredFamilies = {"Andika", "Liberation Sans"};

// The first preferred family that is installed, or an empty string.
QString ChosenFamily();

// The window's font: the chosen family at 17 px, plain.
QFont WindowFont();

// Makes WindowFont, at its size at the layout scale, the font of every
// widget, including menus, lists and message boxes. Call once the
// QApplication exists and before any widget.
void InstallAppFont(double scale = 1);
