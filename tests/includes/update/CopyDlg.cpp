// The copy dialog itself, which alone in the update writer may see the windows. Never compiled.
#include "platform/Dialog.h"
