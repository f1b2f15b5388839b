#include <windows.h>
// The annotation service's ids are defined here, where they are used.
#include <initguid.h>
// After windows.h and initguid.h, which it needs.
#include <oleacc.h>

#include <memory>

#include "platform/Wide.h"
#include "platform/win32/AccessibleName.h"

namespace win32 {

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AnnotationService = std::unique_ptr<IAccPropServices, Releaser>;

// The system's annotation service, in this thread's apartment; nullptr with the reason in
// `result` when it cannot be had.
AnnotationService OpenService(HRESULT& result) {
    IAccPropServices* service = nullptr;
    result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&service));
    return AnnotationService(SUCCEEDED(result) ? service : nullptr);
}

}  // namespace

HRESULT SetAccessibleName(HWND control, std::string_view name) {
    HRESULT result = S_OK;
    const AnnotationService service = OpenService(result);
    if (!service) return result;
    std::wstring text = platform::Widen(name);
    return service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_NAME, text.data());
}

HRESULT ClearAccessibleName(HWND control) {
    HRESULT result = S_OK;
    const AnnotationService service = OpenService(result);
    if (!service) return result;
    MSAAPROPID property = PROPID_ACC_NAME;
    return service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   &property, 1);
}

}  // namespace win32
