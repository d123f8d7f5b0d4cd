#pragma once

#include <QFont>

// The preview's font: "Arial", 13 point, regular, as the phone screens were
// drawn on Windows. Needs a QGuiApplication.
namespace PreviewFont {

// 13 points on the 96-DPI screen the forms were designed on, rounded to whole
// pixels as Windows sizes its fonts: 13 * 96 / 72 = 17.3 -> 17.
constexpr int PixelSize = 17;

// The family comes from the font file built into the program (Liberation Sans,
// metric-compatible with Arial), which also answers to the name "Arial".
QFont font();

} // namespace PreviewFont
