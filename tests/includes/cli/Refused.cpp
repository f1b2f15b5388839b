// A command line source that reaches past what it may see: the copy run, ui/ (not only its
// dialogs), the layer's controls and the program's resources are refused; the drive list's entry
// texts, the package read at the start, its fingerprint, the copy child's report lines and a verify
// child's outcome are not. Never compiled.
#include "platform/ProgressBar.h"
#include "resources/DialogTemplates.h"
#include "ui/DriveEntry.h"
#include "ui/WritingMessages.h"
#include "update/CopyProtocol.h"
#include "update/CopyRun.h"
#include "update/PackageContents.h"
#include "update/PackageFingerprint.h"
#include "update/VerifyOutcome.h"
