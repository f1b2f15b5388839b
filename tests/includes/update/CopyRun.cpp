// A unit of the copy run that includes the copy dialog: refused. Never compiled.
#include "update/CopyDlg.h"
#include "update/CopyReport.h"
