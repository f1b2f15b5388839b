#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Gives a control the name that screen readers read, in place of the one the system finds itself
// (for a list or a bar: the text of the static before it in the template), by annotating its
// accessible object. Returns the annotation service's answer: S_OK once the name is set.
HRESULT SetAccessibleName(HWND control, std::string_view name);

// Takes back the name given to a control, which the service keeps until then; for a control whose
// window is being destroyed.
HRESULT ClearAccessibleName(HWND control);

}  // namespace win32
