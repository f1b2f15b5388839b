// A platform's window that takes the program's content from the program instead of being handed it:
// the resource ids, the drive list's entry texts and the copy child's report lines are refused; the
// layer's own headers and those of its platforms are not. Never compiled.
#include "platform/DialogTemplate.h"
#include "platform/gio/DriveWatch.h"
#include "resources/ResourceIds.h"
#include "ui/DriveEntry.h"
#include "update/CopyProtocol.h"
