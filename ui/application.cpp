// Application: forms in front-to-back order, message boxes and the default error box.
#include "ui/application.h"

#include <algorithm>

#include "platform/automation.h"
#include "platform/conversion.h"
#include "platform/text.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace ui {

Application::Application(const platform::Services& services) : services_(services) {}

Application::~Application() {
    // Forms made by CreateForm go in reverse order of creation, while the
    // application can still take their unregistering.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

void Application::CreateOwned(Form& form) {
    Guard([&form] { form.Create(); });
}

void Application::Register(Form& form) {
    forms_.push_back(&form);
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
    }
}

void Application::Unregister(Form& form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
    }
    if (lastActive_ == &form) {
        lastActive_ = nullptr;
    }
}

void Application::BringToFront(Form& form) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    zOrder_.push_back(&form);
}

void Application::Remove(Form& form) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
}

Form* Application::ActiveForm() const {
    return zOrder_.empty() ? mainForm_ : zOrder_.back();
}

// A form that comes to the front becomes active: OnActivate, also when the user
// returns to it from a modal form that closed.
void Application::UpdateActive() {
    if (activationHold_ > 0) {
        return;
    }
    Form* front = zOrder_.empty() ? nullptr : zOrder_.back();
    if (front == lastActive_) {
        return;
    }
    lastActive_ = front;
    if (front != nullptr) {
        front->Activate();
    }
}

platform::MessageAnswer Application::MessageBox(const std::u16string& text, const std::optional<std::u16string>& caption,
                                                platform::MessageButtons buttons, platform::MessageIcon icon) {
    return services_.dialogs.MessageBox(text, caption.value_or(title_), buttons, icon);
}

void Application::ShowError(const std::u16string& text) {
    services_.dialogs.ErrorBox(title_, text);
}

void Application::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const DriverError&) {
        throw;
    } catch (const std::exception& e) {
        ShowError(ErrorText(e));
    }
}

void Application::Run() {
    if (mainForm_ != nullptr && !mainForm_->Visible()) {
        Guard([this] { mainForm_->Show(); });
    }
    while (!terminated_ && ModalPump && ModalPump()) {
    }
}

// Texts for the user are Japanese; what() of the standard library's and our own
// internal checks is plain English for developers and would only puzzle the user.
std::u16string ErrorText(const std::exception& error) {
    if (const auto* conversion = dynamic_cast<const platform::ConversionError*>(&error)) {
        return conversion->Message();
    }
    if (const auto* automation = dynamic_cast<const platform::AutomationError*>(&error)) {
        return automation->Message();
    }
    std::u16string text = platform::FromUtf8(error.what());
    bool written = std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0x7F; });
    return written ? text : u"内部エラーのため、操作を中止しました。\r\n入力を確かめて、もう一度操作して下さい。";
}

}  // namespace ui
