#include "platform/win32/automation.h"

#include "platform/win32/win.h"

#include <objbase.h>
#include <oaidl.h>

#include "platform/win32/com_error.h"
#include "platform/win32/dispatch.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

// COM is started on the calling (GUI) thread at the first creation and stays up
// for the life of the process: objects handed out may outlive this service.
std::shared_ptr<AutomationObject> Win32Automation::CreateObject(const std::u16string& progId) {
    if (!comReady_) {
        HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(hr) && hr != RPC_E_CHANGED_MODE) {
            throw AutomationError(ComErrorMessage(hr));
        }
        comReady_ = true;
    }
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(Wide(progId), &clsid);
    if (FAILED(hr)) {
        throw AutomationError(ComErrorMessage(hr));
    }
    IDispatch* dispatch = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr) || !dispatch) {
        throw AutomationError(ComErrorMessage(FAILED(hr) ? hr : E_NOINTERFACE));
    }
    return WrapDispatch(dispatch);
}

}  // namespace platform::win32
