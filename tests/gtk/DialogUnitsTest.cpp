#include <gtest/gtest.h>

#include "platform/gtk/DialogUnits.h"

namespace {

TEST(DialogUnits, BaseUnitsRoundTheAverageWidthAndKeepTheHeight) {
    struct Case {
        int alphabetWidth, height;
        int x, y;
    };
    // 8-point dialog font at 96 dpi: 52 letters 312 px wide give 6; 10-point fonts give 7 or 8.
    const Case cases[] = {
        {312, 13, 6, 13}, {337, 13, 6, 13}, {338, 13, 7, 13}, {390, 16, 8, 16}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const gtk::BaseUnits units = gtk::BaseUnitsOfFont(c.alphabetWidth, c.height);
        EXPECT_EQ(units.x, c.x) << c.alphabetWidth;
        EXPECT_EQ(units.y, c.y) << c.alphabetWidth;
    }
}

TEST(DialogUnits, RectanglesScaleByAQuarterWidthAndAnEighthHeightRounded) {
    // The copy dialog's template in a font of 6 x 13: 203 x 62 units.
    const gtk::PixelRect frame = gtk::DialogUnitsToPixels(0, 0, 203, 62, {6, 13});
    EXPECT_EQ(frame.width, 305);   // 203 * 6 / 4 = 304.5, rounded up
    EXPECT_EQ(frame.height, 101);  // 62 * 13 / 8 = 100.75
    const gtk::PixelRect bar = gtk::DialogUnitsToPixels(21, 35, 160, 11, {7, 16});
    EXPECT_EQ(bar.x, 37);  // 36.75
    EXPECT_EQ(bar.y, 70);
    EXPECT_EQ(bar.width, 280);
    EXPECT_EQ(bar.height, 22);
}

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
    EXPECT_EQ(gtk::MulDivRounded(1, 3, 2), 2);
    EXPECT_EQ(gtk::MulDivRounded(-1, 3, 2), -2);
    EXPECT_EQ(gtk::MulDivRounded(5, 1, 4), 1);
    EXPECT_EQ(gtk::MulDivRounded(1 << 20, 1 << 20, 1 << 10), 1 << 30);  // no overflow in between
}

}  // namespace
