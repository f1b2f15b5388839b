#pragma once

namespace gtk {

// The dialog base units of a font, as the dialog manager computes them: the average character
// width from the width of the 52 letters A-Z a-z, and the font's height, in pixels.
struct BaseUnits {
    int x = 0;
    int y = 0;
};
BaseUnits BaseUnitsOfFont(int alphabetWidth, int fontHeight);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// A rectangle in dialog units (4 per average character width, 8 per font height) in pixels.
PixelRect DialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units);

// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator);

}  // namespace gtk
