// A unit of the copy run that includes the copy dialog or the dialogs' resource ids: refused.
// Never compiled.
#include "resources/ResourceIds.h"
#include "update/CopyDlg.h"
#include "update/CopyReport.h"
