#include "cli/CommandLineStyle.h"

namespace cli {

const CommandLineStyle kPosixStyle = {
    "quintrel",
    R"(Examples:
  quintrel copy /media/user/STICK1 /media/user/STICK2
  quintrel --language 2 copy --package /srv/update /media/user/STICK
  quintrel watch --eject
Without a command, quintrel opens its window. See also: man quintrel.
Exit status: 0 when every drive was written, 1 when any failed, 130 when stopped, 2 for a
usage error.)",
    R"(Examples:
  quintrel copy /media/user/STICK1 /media/user/STICK2
  quintrel copy --eject --package /srv/update /media/user/STICK
TARGET is the root of a removable drive that `quintrel list` shows, or a folder named in
QUINTREL_DRIVE_FOLDERS; --any-folder allows any other folder.)",
    R"(Examples:
  quintrel verify /media/user/STICK1 /media/user/STICK2
  quintrel verify --json --package /srv/update /media/user/STICK
Nothing is written to the sticks. Exit status: 0 when every stick holds the package.)",
    R"(Example:
  quintrel watch --eject --package /srv/update)",  false,
};

const CommandLineStyle kWindowsStyle = {
    "Quintrel",
    R"(Examples:
  Quintrel copy E:\ F:\
  Quintrel --language 2 copy --package D:\Update E:\
  Quintrel watch --eject
Without a command, Quintrel opens its window.
Exit status: 0 when every drive was written, 1 when any failed, 130 when stopped, 2 for a
usage error.)",
    R"(Examples:
  Quintrel copy E:\ F:\
  Quintrel copy --eject --package D:\Update E:\
TARGET is the root of a removable drive that `Quintrel list` shows, such as E:\; --any-folder
allows any other folder.)",
    R"(Examples:
  Quintrel verify E:\ F:\
  Quintrel verify --json --package D:\Update E:\
Nothing is written to the drives. Exit status: 0 when every drive holds the package.)",
    R"(Example:
  Quintrel watch --eject --package D:\Update)",  true,
};

const CommandLineStyle& NativeCommandLineStyle() {
#ifdef _WIN32
    return kWindowsStyle;
#else
    return kPosixStyle;
#endif
}

}  // namespace cli
