#pragma once

#include <QColor>

// The contrast of two colours as accessibility guidelines measure it, from their relative
// luminance: 1 for the same colour up to 21 for black on white.
double ContrastRatio(const QColor &one, const QColor &other);

// The least contrast text needs against its background to read well.
constexpr double ReadableContrast = 4.5;

// A red for warning text on `background`: a deep red on a light background, a light red on a dark
// one, moved toward black or white as far as it takes to reach ReadableContrast (where any colour
// can), so that it reads under every theme.
QColor WarningTextColour(const QColor &background);
