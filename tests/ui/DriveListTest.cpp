// The drive list: the scan when the window starts and the volume notifications while it runs.

#include <optional>
#include <ostream>

#include "support/MainWindowFixture.h"

namespace {

// A case that gives only the letter, such as {'G'}, means an accessible removable drive, so a case
// spells out just what differs from that.
struct Drive {
    char letter;
    unsigned type = DRIVE_REMOVABLE;
    bool accessible = true;
};

// `listed` holds the expected drive letters in list order, and `selection` the expected list
// position, -1 when nothing is selected.
struct ScanCase {
    const char* name;
    std::vector<Drive> drives;
    std::string listed;
    int selection;
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.name;
}

// MainWindowTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DriveScanTest : public MainWindowTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(DriveScanTest, ListsAccessibleRemovableDrivesFromE) {
    // The drives must be there before the window runs, because this test sends no notification and
    // the scan at the start is the only thing that fills the list.
    for (const Drive& drive : GetParam().drives)
        AddDrive(drive.letter, drive.type, drive.accessible);
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        EXPECT_EQ(ListedLetters(window), GetParam().listed);
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), GetParam().selection);
        // The copy button must agree with the selection: enabled for position 0, disabled for -1.
        EXPECT_EQ(window.IsItemEnabled(IDC_COPY), GetParam().selection >= 0);
    });
}

// In the last case A and D are removable but come before E, C is fixed and F is a CD-ROM, so only
// H and Z remain, with H selected. TwoDrives adds G before E and still expects "EG", so the list
// is ordered by letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveScanTest,
    ::testing::Values(ScanCase{"None", {}, "", -1}, ScanCase{"TwoDrives", {{'G'}, {'E'}}, "EG", 0},
                      ScanCase{"WithoutMedium", {{'E', DRIVE_REMOVABLE, false}, {'G'}}, "G", 0},
                      ScanCase{"OnlyWithoutMedium", {{'E', DRIVE_REMOVABLE, false}}, "", -1},
                      ScanCase{"OtherTypesAndAtoD",
                               {{'A'}, {'C', DRIVE_FIXED}, {'D'}, {'F', DRIVE_CDROM}, {'H'}, {'Z'}},
                               "HZ",
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// One volume notification while the window runs, from a list as the scan built it.
struct NotificationCase {
    const char* name;
    std::string atStart;         // removable drives present when the window starts
    std::string atNotification;  // removable drives present when the notification comes
    int selectBefore;            // position selected before the notification; -2 keeps the scan's
    unsigned event;
    std::optional<std::uint32_t> unitMask;  // nullopt: a notification without a data block
    // False disables the window just for the notification. Both such cases expect the list as the
    // scan left it, but the copy button brought back in step with the selection.
    bool windowEnabled;
    std::string listed;
    int selection;
    // Kept apart from `selection`, because a notification can leave the button as the test set it:
    // RemovalOfUnlisted expects no selection and an enabled button.
    bool copyEnabled;
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
void PrintTo(const NotificationCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr int kAsScanned = -2;
// Bit 0 stands for A, so 'E' gives 1 << 4 = 16 and 'Z' gives 1 << 25. The letter must be an
// upper-case one.
constexpr std::uint32_t Bit(char letter) {
    return 1u << (letter - 'A');
}

class DriveNotificationTest : public MainWindowTest,
                              public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(DriveNotificationTest, FollowsTheVolume) {
    const NotificationCase& c = GetParam();
    for (char letter : c.atStart) AddDrive(letter);
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        // The drives change only after the scan, so the list still shows the old state when the
        // notification arrives. For "EG" to "G", E is removed here while its entry is still
        // listed.
        for (char letter : c.atStart) {
            if (c.atNotification.find(letter) == std::string::npos) headless::RemoveDrive(letter);
        }
        for (char letter : c.atNotification) AddDrive(letter);
        if (c.selectBefore != kAsScanned) window.Combo(IDC_DRIVE).SetCurSel(c.selectBefore);
        // The button starts out of step with the selection, so that re-evaluating it shows.
        const bool copyBefore = window.Combo(IDC_DRIVE).GetCurSel() < 0;
        // With E selected the button starts disabled, so an expected true proves that it was
        // updated. Without a selection it starts enabled: false then proves an update, and true
        // that the notification left it alone.
        window.EnableItem(IDC_COPY, copyBefore);
        window.EnableWindow(c.windowEnabled);

        std::optional<platform::VolumeBroadcast> block;
        // A mask of 0 still makes a block, and only nullopt sends a null pointer. `block` is
        // declared outside the condition so that the pointer to it stays valid during the call.
        if (c.unitMask)
            block = platform::VolumeBroadcast{sizeof(platform::VolumeBroadcast), DBT_DEVTYP_VOLUME,
                                              0, *c.unitMask, 0};
        const auto results = headless::SendDeviceChange(c.event, block ? &*block : nullptr);

        window.EnableWindow(true);
        // Exactly one result is expected, and it is 0 in every case, also without a data block or
        // with the window disabled.
        EXPECT_EQ(results, std::vector<std::intptr_t>{0});
        EXPECT_EQ(ListedLetters(window), c.listed);
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), c.selection);
        EXPECT_EQ(window.IsItemEnabled(IDC_COPY), c.copyEnabled);
    });
}

// ArrivalOfD lists a drive that the scan would skip, since the limit from E on holds only for the
// scan. ArrivalBetween ends on position 2, the last entry G, neither the new F nor the E selected
// before. In RemovalOfUnselected G stays selected and moves from position 2 to 1.
// RemovalWhileRootRemains keeps E listed because the drive is still present when its removal is
// announced.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveNotificationTest,
    ::testing::Values(NotificationCase{"ArrivalBetween", "EG", "EFG", kAsScanned, DBT_DEVICEARRIVAL,
                                       Bit('F'), true, "EFG", 2, true},
                      NotificationCase{"ArrivalOfD", "", "D", kAsScanned, DBT_DEVICEARRIVAL,
                                       Bit('D'), true, "D", 0, true},
                      NotificationCase{"ArrivalOfLowestOfTwo", "", "EF", kAsScanned,
                                       DBT_DEVICEARRIVAL, Bit('E') | Bit('F'), true, "E", 0, true},
                      NotificationCase{"RemovalOfSelected", "EG", "G", kAsScanned,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('E'), true, "G", 0, true},
                      NotificationCase{"RemovalOfLast", "E", "", kAsScanned,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('E'), true, "", -1, false},
                      NotificationCase{"RemovalOfUnselected", "EFG", "EG", 2,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('F'), true, "EG", 1, true},
                      NotificationCase{"RemovalWithoutSelection", "EFG", "FG", -1,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('E'), true, "FG", 0, true},
                      NotificationCase{"RemovalOfLastWithoutSelection", "EG", "E", -1,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('G'), true, "E", 0, true},
                      NotificationCase{"RemovalWhileRootRemains", "EG", "EG", -1,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('E'), true, "EG", -1, false},
                      NotificationCase{"RemovalOfUnlisted", "E", "E", -1, DBT_DEVICEREMOVECOMPLETE,
                                       Bit('H'), true, "E", -1, true},
                      NotificationCase{"NoDataBlock", "E", "", -1, DBT_DEVICEREMOVECOMPLETE,
                                       std::nullopt, true, "E", -1, true},
                      NotificationCase{"ArrivalWhileDisabled", "E", "EF", kAsScanned,
                                       DBT_DEVICEARRIVAL, Bit('F'), false, "E", 0, true},
                      NotificationCase{"RemovalWhileDisabled", "E", "", kAsScanned,
                                       DBT_DEVICEREMOVECOMPLETE, Bit('E'), false, "E", 0, true},
                      NotificationCase{"EmptyMask", "E", "E", -1, DBT_DEVICEARRIVAL, 0, true, "E",
                                       -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The system's description of each drive follows the documented entry text; the list still runs by
// the roots: sorted by letter, a removed drive's entry found though its description has gone.
TEST_F(MainWindowTest, DescribedDrivesAreListedAndFollowedByTheirRoots) {
    struct Described {
        char letter;
        std::string description;
        std::string entry;
    };
    // Deliberately not in letter order, so that sorting shows; the expectations below pick entries
    // by index: 1 is E, 3 is F, 0 is G and 2 is H. G has an empty description, and its entry ends
    // without a trailing blank.
    const std::vector<Described> drives = {
        {'G', "", "G:\\ (Removable Disk)"},
        {'E', "TORVIX, 7.5 GB", "E:\\ (Removable Disk) TORVIX, 7.5 GB"},
        {'H', "/tmp/stick", "H:\\ (Removable Disk) /tmp/stick"},
        {'F', "SanDisk Cruzer, 16.0 GB", "F:\\ (Removable Disk) SanDisk Cruzer, 16.0 GB"},
    };
    const auto entries = [](ui::CQuintrelDlg& window) {
        std::vector<std::string> listed;
        platform::ComboBox& list = window.Combo(IDC_DRIVE);
        for (int i = 0; i < list.GetCount(); ++i) listed.push_back(list.GetLBText(i));
        return listed;
    };
    for (const Described& drive : drives) {
        if (drive.letter == 'F') continue;  // arrives later
        AddDrive(drive.letter);
        headless::SetDriveDescription(drive.letter, drive.description);
    }
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        // The parentheses around the vector are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        EXPECT_EQ(entries(window),
                  (std::vector{drives[1].entry, drives[0].entry, drives[2].entry}));
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), 0);

        AddDrive('F');
        // The description is set before the notification is sent, so that it is available when the
        // new entry's text is made.
        headless::SetDriveDescription('F', drives[3].description);
        headless::SendVolumeNotification(DBT_DEVICEARRIVAL, 'F');
        EXPECT_EQ(entries(window), (std::vector{drives[1].entry, drives[3].entry, drives[0].entry,
                                                drives[2].entry}));

        // Position 3 is H in the list E, F, G, H. Once E has gone, H must still be selected, now
        // at position 2.
        window.Combo(IDC_DRIVE).SetCurSel(3);
        headless::RemoveDrive('E');
        headless::SendVolumeNotification(DBT_DEVICEREMOVECOMPLETE, 'E');
        EXPECT_EQ(entries(window),
                  (std::vector{drives[3].entry, drives[0].entry, drives[2].entry}));
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), 2) << "H stays selected";
        // H is both selected and last, so after its removal the selection falls back to the new
        // last entry, G at position 1.
        headless::RemoveDrive('H');
        headless::SendVolumeNotification(DBT_DEVICEREMOVECOMPLETE, 'H');
        EXPECT_EQ(entries(window), (std::vector{drives[3].entry, drives[0].entry}));
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), 1);
    });
}

// Without a bit among the lowest 26 the result is the character after 'Z': 'A' + 26 is '['. That
// holds for an empty mask and for bit 26, which stands for no letter. A caller must therefore
// expect a result that is not a drive letter.
TEST(DriveLetterFromUnitMask, TakesTheLowestOfTheTwentySixLetters) {
    EXPECT_EQ(ui::CQuintrelDlg::DriveLetterFromUnitMask(1), 'A');
    EXPECT_EQ(ui::CQuintrelDlg::DriveLetterFromUnitMask(Bit('E') | Bit('F')), 'E');
    EXPECT_EQ(ui::CQuintrelDlg::DriveLetterFromUnitMask(Bit('Z')), 'Z');
    EXPECT_EQ(ui::CQuintrelDlg::DriveLetterFromUnitMask(0), '[');
    EXPECT_EQ(ui::CQuintrelDlg::DriveLetterFromUnitMask(1u << 26), '[');
}

}  // namespace
