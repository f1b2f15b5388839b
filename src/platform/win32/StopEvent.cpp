#include "platform/win32/StopEvent.h"

namespace win32 {

std::string StopEventName(unsigned long processId) {
    return "Local\\QuintrelCopyStop-" + std::to_string(processId);
}

}  // namespace win32
