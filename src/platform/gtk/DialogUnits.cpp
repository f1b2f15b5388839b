/*
 * Does the integer arithmetic that turns dialog units into pixels.
 */
#include "platform/gtk/DialogUnits.h"

#include <cstdint>

namespace gtk {

// An alphabet 390 pixels wide gives 390 / 26 = 15, and (15 + 1) / 2 = 8 pixels per character.
BaseUnits BaseUnitsOfFont(int alphabetWidth, int fontHeight) {
    // Twice the average width, then halved with rounding.
    return {(alphabetWidth / 26 + 1) / 2, fontHeight};
}

int MulDivRounded(int value, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    // Half carries the denominator's sign, so the correction below points away from zero for every
    // mix of signs: 50 * 7 / 4 is 352 / 4 = 88, and -50 gives -88.
    const std::int64_t half = denominator / 2;
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>((negative ? product - half : product + half) / denominator);
}

PixelRect DialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units) {
    return {MulDivRounded(x, units.x, 4), MulDivRounded(y, units.y, 8),
            MulDivRounded(cx, units.x, 4), MulDivRounded(cy, units.y, 8)};
}

}  // namespace gtk
