/*
 * Checks which mounts count as removable and what sysfs tells about the disk behind a device path.
 * The first test runs a table of descriptions through IsRemovableMount. The others build a small
 * sysfs tree in a temporary folder and hand its class/block folder to ReadDiskRemovable and
 * ReadDiskModel, so the answers do not depend on the machine's own disks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gio/DriveMount.h"
#include "support/TempDir.h"

namespace {

using gio::MountDescription;

TEST(RemovableMount, OnlyMediaWithTheRemovableBitCount) {
    struct Case {
        const char* what;
        MountDescription mount;
        bool removable;
    };
    // The values after the device are the system mount flag, the drive object's answer and that of
    // sysfs, with nullopt where there is none. One answer is enough if the other is missing: the
    // SD card has only the first, /mnt/stick only the second. A system mount, an optical drive or
    // an empty folder is refused even when the answers say removable.
    const Case cases[] = {
        {"USB flash drive seen by udisks",
         {"/media/u/STICK", "/dev/sdb1", false, true, true},
         true},
        {"SD card reader", {"/media/u/CARD", "/dev/mmcblk0p1", false, true, std::nullopt}, true},
        {"USB hard disk: fixed on Windows",
         {"/media/u/BACKUP", "/dev/sdc1", false, false, false},
         false},
        {"internal disk", {"/home", "/dev/nvme0n1p2", false, false, false}, false},
        {"optical drive", {"/media/u/CDROM", "/dev/sr0", false, true, true}, false},
        {"system mount", {"/boot/efi", "/dev/sda1", true, std::nullopt, true}, false},
        {"no drive object: sysfs decides",
         {"/mnt/stick", "/dev/sdd1", false, std::nullopt, true},
         true},
        {"no drive object, fixed disk",
         {"/mnt/data", "/dev/sda3", false, std::nullopt, false},
         false},
        {"nothing known", {"/mnt/net", "server:/export", false, std::nullopt, std::nullopt}, false},
        {"no local path", {"", "/dev/sdb1", false, true, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(gio::IsRemovableMount(c.mount), c.removable) << c.what;
}

// A sysfs tree as the kernel lays it out: /sys/class/block/<name> links into the device folders,
// a partition's folder inside its disk's.
class FakeSysfs : public ::testing::Test {
protected:
    // Disks and partitions are linked side by side in class/block, but only the disk's folder
    // holds `removable`. For sdb1 the link leads to devices/sdb/sdb1, so the attribute lies one
    // folder above the link's target.
    void Disk(const std::string& disk, const char* removable,
              const std::vector<std::string>& partitions) {
        const std::string devices = "devices/" + disk;
        dir_.Write(devices + "/removable", removable);
        std::filesystem::create_directories(dir_.Path() / "class/block");
        std::filesystem::create_directory_symlink(dir_.Path() / devices,
                                                  dir_.Path() / "class/block" / disk);
        for (const std::string& partition : partitions) {
            // The kernel puts a `partition` file only into a partition's folder, which tells it
            // from a whole disk.
            dir_.Write(devices + "/" + partition + "/partition", "1\n");
            std::filesystem::create_directory_symlink(dir_.Path() / devices / partition,
                                                      dir_.Path() / "class/block" / partition);
        }
    }
    // The disk's SCSI device attributes, padded with blanks as the kernel pads them.
    void Model(const std::string& disk, const char* vendor, const char* model) {
        // A null leaves the file out altogether, which is a different case from a file of blanks.
        if (vendor != nullptr) dir_.Write("devices/" + disk + "/device/vendor", vendor);
        if (model != nullptr) dir_.Write("devices/" + disk + "/device/model", model);
    }
    std::optional<bool> Removable(const std::string& device) const {
        return gio::ReadDiskRemovable(dir_.Path() / "class/block", device);
    }

    TempDir dir_;
};

TEST_F(FakeSysfs, ThePartitionsDiskAnswers) {
    Disk("sdb", "1\n", {"sdb1", "sdb2"});
    Disk("sda", "0\n", {"sda1"});
    Disk("sdz", "garbage", {});
    EXPECT_EQ(Removable("/dev/sdb1"), true);
    EXPECT_EQ(Removable("/dev/sdb"), true);
    EXPECT_EQ(Removable("/dev/sda1"), false);
    // Content that is neither 0 nor 1, a device without an entry and an empty path all give
    // nullopt, so that unknown stays apart from fixed.
    EXPECT_EQ(Removable("/dev/sdz"), std::nullopt);
    EXPECT_EQ(Removable("/dev/sdq1"), std::nullopt);
    EXPECT_EQ(Removable(""), std::nullopt);
}

TEST_F(FakeSysfs, ModelNamesTheDiskOfAPartition) {
    Disk("sdb", "1\n", {"sdb1"});
    Model("sdb", "SanDisk \n", "Cruzer Blade    \n");
    Disk("sdc", "1\n", {"sdc1"});
    Model("sdc", nullptr, "Flash Disk\n");
    Disk("sdd", "1\n", {"sdd1"});
    Model("sdd", "   \n", nullptr);
    const auto model = [this](const std::string& device) {
        return gio::ReadDiskModel(dir_.Path() / "class/block", device);
    };
    // Padding and line feeds are cut off and one blank joins the two parts, while the blank inside
    // "Cruzer Blade" stays.
    EXPECT_EQ(model("/dev/sdb1"), "SanDisk Cruzer Blade");
    EXPECT_EQ(model("/dev/sdb"), "SanDisk Cruzer Blade");
    // Without a vendor, the model stands alone with no blank before it.
    EXPECT_EQ(model("/dev/sdc1"), "Flash Disk");
    // A vendor of blanks alone counts as none, so the result is empty, just as for an unknown
    // device.
    EXPECT_EQ(model("/dev/sdd1"), "");
    EXPECT_EQ(model("/dev/sdq1"), "");
    EXPECT_EQ(model(""), "");
}

}  // namespace
