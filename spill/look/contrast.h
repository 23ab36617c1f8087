// Contrast of colours as the Web Content Accessibility Guidelines (WCAG 2)
// measure it, and shades of a colour that reach a wanted contrast.
#pragma once

#include <QColor>

// Relative luminance of an sRGB colour: 0 for black to 1 for white.
double RelativeLuminance(const QColor& color);

// Contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself when it has at least the ratio against the background;
// else the palest shade of it that has: darker towards black on a light
// background, lighter towards white on a dark one (at worst black or white).
QColor ShadeWithContrast(const QColor& color, const QColor& background, double ratio);
