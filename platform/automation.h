// Late-bound automation of another program (the spreadsheet), as OLE Automation offers it.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AutomationObject;
using Variant = std::variant<std::monostate, bool, std::int32_t, double, std::u16string,
                             std::shared_ptr<AutomationObject>>;

class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual Variant Get(const std::u16string& name, const std::vector<Variant>& args) = 0;
    virtual void Put(const std::u16string& name, const std::vector<Variant>& args, const Variant& value) = 0;
    virtual Variant Call(const std::u16string& name, const std::vector<Variant>& args) = 0;
};

// Raised by the automation layer with the platform's own message (for example when
// no program is registered under the identifier).
class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const std::u16string& message);
    [[nodiscard]] const std::u16string& Message() const { return message_; }

private:
    std::u16string message_;
};

class Automation {
public:
    virtual ~Automation() = default;
    // Throws AutomationError when the object cannot be created.
    virtual std::shared_ptr<AutomationObject> CreateObject(const std::u16string& progId) = 0;
};

}  // namespace platform
