/*
 * Keeps the help wording that differs between platforms in two constant tables, one of which is
 * chosen at compile time and serves ParseCommandLine as its default style.
 */
#include "cli/CommandLineStyle.h"

namespace cli {

// Values match the struct's fields by position, so swapping two strings or the two closing flags
// would still compile.
const CommandLineStyle kPosixStyle = {
    "quintrel",
    R"(  quintrel copy /media/user/STICK1 /media/user/STICK2
  quintrel --language 2 copy --package /srv/update /media/user/STICK
  quintrel watch --eject)",
    R"(  quintrel copy /media/user/STICK1 /media/user/STICK2
  quintrel copy --eject --package /srv/update /media/user/STICK)",
    R"(  quintrel verify /media/user/STICK1 /media/user/STICK2
  quintrel verify --json --package /srv/update /media/user/STICK)",
    "  quintrel watch --eject --package /srv/update",
    lang::CLT_TARGET_NOTE_FOLDERS,
    true,
    false,
};

const CommandLineStyle kWindowsStyle = {
    "Quintrel",
    R"(  Quintrel copy E:\ F:\
  Quintrel --language 2 copy --package D:\Update E:\
  Quintrel watch --eject)",
    R"(  Quintrel copy E:\ F:\
  Quintrel copy --eject --package D:\Update E:\)",
    R"(  Quintrel verify E:\ F:\
  Quintrel verify --json --package D:\Update E:\)",
    R"(  Quintrel watch --eject --package D:\Update)",
    lang::CLT_TARGET_NOTE_LETTERS,
    false,
    true,
};

// The table has static storage, so the reference stays valid until the program ends.
const CommandLineStyle& NativeCommandLineStyle() {
#ifdef _WIN32
    return kWindowsStyle;
#else
    return kPosixStyle;
#endif
}

}  // namespace cli
