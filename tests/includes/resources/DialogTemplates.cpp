// The program's resources reaching up to the windows that take them: refused; the layer's types
// are not. Never compiled.
#include "platform/DialogTemplate.h"
#include "ui/QuintrelDlg.h"
#include "update/CopyDlg.h"
