#pragma once

#include <string>

namespace win32 {

// The parent asks a copy process to stop by setting an event of this name, which it makes before
// the process runs: a console's Ctrl+Break reaches no process that shares no console with it, nor,
// under some systems, any process group.
std::string StopEventName(unsigned long processId);

}  // namespace win32
