/*
 * Checks how folders that arrive and leave gain and lose drive letters. The tests drive letters_
 * through MountAdded, Arrived and Left, then look at the letters held in map_, the events told to
 * the windows and the folders reported as left without a letter. MountAdded takes a described
 * mount and passes over those that are not removable, while Arrived takes a bare folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/gio/DriveLetters.h"

namespace {

struct Event {
    unsigned event;
    char letter;
    bool operator==(const Event&) const = default;
};

class DriveLettersTest : public ::testing::Test {
protected:
    // Every stick has the same device, so only the folder tells two mounts apart.
    static gio::MountDescription Stick(std::string path) {
        return {std::move(path), "/dev/sdb1", false, true, true};
    }

    platform::DriveMap map_;
    std::vector<Event> events_;
    std::vector<std::string> unlettered_;
    // Declared last: it is built on map_ and its callbacks fill events_ and unlettered_, so all
    // three must exist before it and outlive it.
    gio::DriveLetters letters_{
        map_,
        [this](unsigned event, char letter) {
            // The map has changed already when the windows hear of it.
            EXPECT_EQ(map_.Folder(letter).has_value(), event == DBT_DEVICEARRIVAL);
            events_.push_back({event, letter});
        },
        [this](const std::string& folder) { unlettered_.push_back(folder); }};
};

TEST_F(DriveLettersTest, ArrivalsTakeTheLowestFreeLetterAndAFreedLetterIsReused) {
    letters_.MountAdded(Stick("/media/a"));
    letters_.MountAdded(Stick("/media/b"));
    letters_.Left("/media/a");
    // With /media/a gone, E is free again and is the lowest, so this folder gets E and not G.
    letters_.Arrived("/srv/folder");
    EXPECT_EQ(events_, (std::vector<Event>{{DBT_DEVICEARRIVAL, 'E'},
                                           {DBT_DEVICEARRIVAL, 'F'},
                                           {DBT_DEVICEREMOVECOMPLETE, 'E'},
                                           {DBT_DEVICEARRIVAL, 'E'}}));
    EXPECT_EQ(map_.Folder('E'), "/srv/folder");
    EXPECT_EQ(map_.Folder('F'), "/media/b");
}

TEST_F(DriveLettersTest, NonRemovableUnknownAndRepeatedMountsChangeNothing) {
    letters_.MountAdded({"/media/disk", "/dev/sdc1", false, false, false});
    letters_.MountAdded({"/media/cd", "/dev/sr0", false, true, true});
    // This folder never got a letter, so its leaving raises no event.
    letters_.Left("/media/disk");
    letters_.MountAdded(Stick("/media/a"));
    letters_.MountAdded(Stick("/media/a"));
    EXPECT_EQ(events_, (std::vector<Event>{{DBT_DEVICEARRIVAL, 'E'}}));
    // Bit 0 stands for A, so bit 4 alone means that only E is mapped.
    EXPECT_EQ(map_.Mask(), 1u << 4);
}

// Said once for each arrival: a folder's watch reports one arrival as several changes.
TEST_F(DriveLettersTest, NoLetterLeftMeansNoArrivalButSaysSoOnce) {
    for (char letter = 'E'; letter <= 'Z'; ++letter)
        map_.Map(letter, std::string("/taken/") + letter);
    letters_.Arrived("/media/late");
    letters_.Arrived("/media/late");
    // This folder already holds F, so it counts neither as an arrival nor as left without a
    // letter.
    letters_.Arrived("/taken/F");
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(map_.LetterOf("/media/late"));
    EXPECT_EQ(unlettered_, std::vector<std::string>{"/media/late"});
    // Once it has left, a new arrival is told again.
    letters_.Left("/media/late");
    letters_.Arrived("/media/late");
    EXPECT_EQ(unlettered_, (std::vector<std::string>{"/media/late", "/media/late"}));
}

}  // namespace
