/*
 * Checks the list and selection rules of a combo box model that needs no window. Positions count
 * from 0, and CB_ERR stands for both "no selection" and "failed". Adding or deleting an entry
 * shifts the positions after it, and the selection has to follow its text.
 */
#include <gtest/gtest.h>

#include "platform/ComboBoxModel.h"
#include "platform/SystemValues.h"

namespace {

TEST(ComboBoxModel, SortedListInsertsInCaseBlindOrderAndKeepsTheSelection) {
    platform::ComboBoxModel combo(true);
    EXPECT_EQ(combo.AddString("G:\\ (Removable Disk)"), 0);
    EXPECT_EQ(combo.AddString("E:\\ (Removable Disk)"), 0);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    // Goes between E and G whatever its case. The selected G moves from position 1 to 2, and the
    // selection moves with it.
    EXPECT_EQ(combo.AddString("f:\\ (Removable Disk)"), 1);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetLBText(2), "G:\\ (Removable Disk)");
}

TEST(ComboBoxModel, UnsortedListAppends) {
    platform::ComboBoxModel combo(false);
    combo.AddString("b");
    EXPECT_EQ(combo.AddString("a"), 1);
}

TEST(ComboBoxModel, SelectionOutsideTheListMeansNone) {
    platform::ComboBoxModel combo(true);
    EXPECT_EQ(combo.SetCurSel(0), CB_ERR);
    combo.AddString("x");
    EXPECT_EQ(combo.SetCurSel(1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // Passing -1 clears the selection and still returns CB_ERR, so the return value does not tell
    // clearing from failure.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetLBText(-1), "");
}

TEST(ComboBoxModel, FindExactIsCaseBlindWholeTextFromTheTop) {
    platform::ComboBoxModel combo(true);
    for (const char* text :
         {"E:\\ (Removable Disk)", "E:\\ (Removable Disk)", "G:\\ (Removable Disk)"}) {
        combo.AddString(text);
    }
    EXPECT_EQ(combo.FindStringExact(-1, "e:\\ (removable disk)"), 0);
    // The search begins after the given position: 0 starts at the second of the two equal entries,
    // -1 at the top.
    EXPECT_EQ(combo.FindStringExact(0, "E:\\ (Removable Disk)"), 1);
    EXPECT_EQ(combo.FindStringExact(1, "E:\\ (Removable Disk)"), 0);  // wraps round
    EXPECT_EQ(combo.FindStringExact(-1, "E:\\"), CB_ERR);
    EXPECT_EQ(combo.FindStringExact(-1, ""), CB_ERR);
}

TEST(ComboBoxModel, DeleteReturnsTheCountLeftAndMovesTheSelection) {
    platform::ComboBoxModel combo(true);
    combo.AddString("a");
    combo.AddString("b");
    combo.AddString("c");
    combo.SetCurSel(2);
    // Removing "a" above the selected "c" moves the selection from 2 to 1; deleting the selected
    // entry next leaves none.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.DeleteString(1), 1);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.DeleteString(5), CB_ERR);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

}  // namespace
