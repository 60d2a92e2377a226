// Application: the title, the forms, message boxes and the default error box for
// exceptions that escape an event handler.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services.h"
#include "ui/font.h"

namespace ui {

class Form;

class Application {
public:
    explicit Application(const platform::Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] platform::Services& Services() { return services_; }
    [[nodiscard]] const std::u16string& Title() const { return title_; }
    void SetTitle(std::u16string title) { title_ = std::move(title); }

    // Creates a form owned by the application (it lives as long as the application)
    // and runs its OnCreate through Guard. The first form created is the main form.
    template <class T, class... Args>
    T& CreateForm(Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *form;
        owned_.push_back(std::move(form));
        CreateOwned(ref);
        return ref;
    }

    // The first form constructed, unless set otherwise.
    [[nodiscard]] Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form& form) { mainForm_ = &form; }
    // Every living form, in creation order.
    [[nodiscard]] const std::vector<Form*>& Forms() const { return forms_; }
    // Visible forms, the one in front last.
    [[nodiscard]] const std::vector<Form*>& OpenForms() const { return zOrder_; }
    // The form in front (a modal form over its owner); the main form when none is open.
    [[nodiscard]] Form* ActiveForm() const;

    // A modal box centred on the screen; without a caption it carries the title.
    platform::MessageAnswer MessageBox(const std::u16string& text,
                                       const std::optional<std::u16string>& caption = std::nullopt,
                                       platform::MessageButtons buttons = platform::MessageButtons::OK,
                                       platform::MessageIcon icon = platform::MessageIcon::None);
    // The default error box with the title as caption.
    void ShowError(const std::u16string& text);
    // Runs an event handler. An exception escaping it is shown in the default error box
    // with ErrorText.
    // A ui::DriverError (a scenario that cannot go on) passes through.
    void Guard(const std::function<void()>& handler);

    // Performs the next scripted action; false when there is none left. Modal forms
    // run it until they close; Run runs it until the application ends.
    std::function<bool()> ModalPump;
    // Told of every control painted at once by the program (Control::Repaint): what
    // the user sees while an action runs. The headless session records it.
    std::function<void(const class Control&)> OnRepaint;
    // Shows the main form and pumps until the pump is done or the application ends.
    void Run();
    void Terminate() { terminated_ = true; }
    [[nodiscard]] bool Terminated() const { return terminated_; }

    // How text is measured (label sizes, canvas text). Set before forms are created.
    [[nodiscard]] const TextMetrics& Metrics() const { return *metrics_; }
    void SetMetrics(const TextMetrics& metrics) { metrics_ = &metrics; }

private:
    friend class Form;
    void CreateOwned(Form& form);
    void Register(Form& form);
    void Unregister(Form& form);
    void BringToFront(Form& form);
    void Remove(Form& form);
    void UpdateActive();

    platform::Services services_;
    std::u16string title_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;
    std::vector<std::unique_ptr<Form>> owned_;
    Form* mainForm_ = nullptr;
    Form* lastActive_ = nullptr;
    bool terminated_ = false;
    int activationHold_ = 0;  // OnActivate waits while a form runs OnShow
    HeadlessTextMetrics headlessMetrics_;
    const TextMetrics* metrics_ = &headlessMetrics_;
};

// What the default error box says for an exception: the message of a conversion or
// automation error, a text written for the user (what() read as UTF-8), or, for an
// internal check written in English, a Japanese text that tells what to do.
[[nodiscard]] std::u16string ErrorText(const std::exception& error);

}  // namespace ui
