#pragma once
#include "platform/automation.h"

namespace platform::win32 {

// Late-bound OLE Automation: objects created by their programmatic identifier
// ("excel.application") and driven through IDispatch by member name.
class Win32Automation : public Automation {
public:
    std::shared_ptr<AutomationObject> CreateObject(const std::u16string& progId) override;

private:
    bool comReady_ = false;
};

}  // namespace platform::win32
