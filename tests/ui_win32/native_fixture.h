// A test of the Win32 control layer: an application on the headless services (its
// message and error boxes are recorded, never shown), with the real fonts and real
// windows, and a form of the usual controls.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/services.h"
#include "ui/ui.h"
#include "ui/win32/gdi.h"
#include "ui/win32/native_ui.h"

namespace ui_win32_test {

class SampleForm : public ui::Form {
public:
    explicit SampleForm(ui::Application& app);

    ui::MainMenu menu{*this, u"MainMenu1"};
    ui::MenuItem mnuFile{menu, u"mnuFile"};
    ui::MenuItem mnuOpen{mnuFile, u"mnuOpen"};
    ui::MenuItem mnuLine{mnuFile};
    ui::MenuItem mnuClose{mnuFile, u"mnuClose"};
    ui::Label lblTitle{*this, u"lblTitle"};
    ui::Edit edtNumber{*this, u"edtNumber"};
    ui::Edit edtName{*this, u"edtName"};
    ui::Button butOk{*this, u"butOk"};
    ui::Button butFail{*this, u"butFail"};
    ui::GroupBox grpKind{*this, u"grpKind"};
    ui::RadioButton rdoA{grpKind, u"rdoA"};
    ui::RadioButton rdoB{grpKind, u"rdoB"};
    ui::CheckBox chkName{*this, u"chkName"};
    ui::ComboBox cboLayer{*this, u"cboLayer"};
    ui::StringGrid grdList{*this, u"grdList"};
    ui::PaintBox pbView{*this, u"pbView"};

    std::vector<std::u16string> events;
    int paints = 0;
};

class NativeTest : public testing::Test {
protected:
    NativeTest();
    ~NativeTest() override;

    // Handles every message waiting, as the application's loop would.
    void Pump();
    [[nodiscard]] HWND WindowOf(const ui::Control& control) const;
    [[nodiscard]] std::u16string NativeText(HWND window) const;
    // The form shown, in front, with its windows made.
    SampleForm& ShowSample();
    [[nodiscard]] std::vector<std::u16string> Errors() const { return platform_.transcript.Texts("error"); }

    platform::headless::HeadlessPlatform platform_;
    ui::win32::Gdi gdi_;
    ui::Application app_;
    std::unique_ptr<ui::win32::NativeUi> native_;
};

}  // namespace ui_win32_test
