/*
 * Builds the sample form the Win32 tests drive and the fixture that runs an application on the
 * headless services with the native window layer. The fixture constructs the platform, then the
 * application, then NativeUi, and destroys NativeUi first. Forms made on the model get their
 * windows only when AttachPending runs, which Pump does around draining the message queue.
 * ShowSample creates, shows and fronts the sample form with pumps in between.
 */
#include "tests/ui_win32/native_fixture.h"

#include <filesystem>

#include "ui/win32/window_peer.h"

namespace ui_win32_test {

SampleForm::SampleForm(ui::Application& app) : Form(app, u"frmSample") {
    SetCaption(u"見本");
    SetBounds(40, 30, 480, 360);
    mnuFile.SetCaption(u"ファイル(&F)");
    mnuOpen.SetCaption(u"開く(&O)");
    mnuLine.SetCaption(u"-");
    mnuClose.SetCaption(u"閉じる(&C)");
    mnuOpen.OnClick = [this] { events.push_back(u"open"); };
    mnuClose.OnClick = [this] { events.push_back(u"close"); };
    lblTitle.SetCaption(u"旗揚げ");
    // Zero width and height; the label's measured caption supplies its real size.
    lblTitle.SetBounds(8, 8, 0, 0);
    lblTitle.OnClick = [this] { events.push_back(u"title"); };
    edtNumber.SetBounds(8, 30, 100, 21);
    // Only digits and Backspace pass; every other key is set to 0. Enter is set to 0 too, yet the
    // press still clicks the default butOk, as the input tests check.
    edtNumber.OnKeyPress = [](char16_t& key) {
        if ((key < u'0' || key > u'9') && key != ui::kKeyBackspace) {
            key = 0;
        }
    };
    edtName.SetBounds(120, 30, 100, 21);
    butOk.SetCaption(u"OK");
    butOk.SetDefault(true);
    butOk.SetBounds(240, 30, 75, 25);
    butOk.OnClick = [this] { events.push_back(u"ok:" + edtNumber.Text()); };
    butFail.SetCaption(u"失敗");
    butFail.SetBounds(320, 30, 75, 25);
    butFail.OnClick = [] { throw std::runtime_error("計算できません。"); };
    grpKind.SetCaption(u"種類");
    grpKind.SetBounds(8, 60, 200, 70);
    rdoA.SetCaption(u"Ａ");
    rdoA.SetBounds(10, 20, 80, 17);
    rdoB.SetCaption(u"Ｂ");
    rdoB.SetBounds(10, 42, 80, 17);
    chkName.SetCaption(u"名前");
    chkName.SetBounds(220, 70, 80, 17);
    cboLayer.SetBounds(220, 100, 120, 21);
    cboLayer.SetItems({u"地盤", u"鉄塔", u"電線"});
    cboLayer.OnSelect = [this] { events.push_back(u"select:" + cboLayer.Text()); };
    grdList.SetBounds(8, 140, 300, 100);
    grdList.SetOptions(ui::goEditing);
    grdList.OnSetEditText = [this](int col, int row, const std::u16string& value) {
        // Column and row are written as one digit each, so cell 2,1 logs "cell:21=…"; this holds
        // for indexes 0 to 9.
        events.push_back(u"cell:" + std::u16string(1, static_cast<char16_t>(u'0' + col)) +
                         std::u16string(1, static_cast<char16_t>(u'0' + row)) + u"=" + value);
    };
    pbView.SetBounds(320, 140, 100, 100);
    pbView.OnPaint = [this] {
        ++paints;
        pbView.Canvas().MoveTo(0, 0);
        pbView.Canvas().LineTo(50, 50);
    };
}

// gdi_ is declared ahead of app_, so its metrics exist when the constructor hands them to the
// application. NativeUi is made last, on the configured application.
NativeTest::NativeTest()
    : platform_(std::filesystem::temp_directory_path() / "kndr-ui-win32-test"), app_(platform_.services()) {
    app_.SetTitle(u"テスト");
    app_.SetMetrics(gdi_.Metrics());
    native_ = std::make_unique<ui::win32::NativeUi>(GetModuleHandleW(nullptr), app_, gdi_);
}

NativeTest::~NativeTest() {
    // Destroys the native layer first, while the application and platform it was built on still
    // exist.
    native_.reset();
}

void NativeTest::Pump() {
    // Attaching before the loop gives newly shown forms their windows, so their messages have a
    // target. Attaching again afterwards covers forms created by handlers during dispatch.
    native_->AttachPending();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    native_->AttachPending();
}

HWND NativeTest::WindowOf(const ui::Control& control) const {
    auto* peer = dynamic_cast<ui::win32::WindowPeer*>(control.Peer());
    // Null for a control without a window peer, such as one whose form has not been attached yet.
    return peer != nullptr ? peer->Window() : nullptr;
}

std::u16string NativeTest::NativeText(HWND window) const {
    wchar_t text[256] = {};
    // The 256-character buffer cuts longer text to 255 characters; the returned length excludes
    // the terminator.
    const int length = GetWindowTextW(window, text, 256);
    return std::u16string(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(length));
}

SampleForm& NativeTest::ShowSample() {
    SampleForm& form = app_.CreateForm<SampleForm>(app_);
    form.Show();
    Pump();
    SetForegroundWindow(WindowOf(form));
    // This second pump handles the activation and focus messages that SetForegroundWindow causes.
    Pump();
    return form;
}

}  // namespace ui_win32_test
