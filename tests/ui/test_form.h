// A small form for the tests of the control model, on the headless platform.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/services.h"
#include "ui/driver.h"
#include "ui/ui.h"

namespace ui::test {

// The headless platform in a fresh folder, and an application on it.
struct Session {
    // Every session reuses one fixed folder under the system temporary directory. The services are
    // taken from the platform, and the application is built on those services.
    Session()
        : platform(std::filesystem::temp_directory_path() / "kndr-ui-test"),
          services(platform.services()),
          app(services) {
        app.SetTitle(u"テスト");
    }
    // Declared before services and app, which are initialized from it in declaration order;
    // reordering these three fields would use a member before it is constructed.
    platform::headless::HeadlessPlatform platform;
    platform::Services services;
    Application app;

    // The error-box texts recorded by the headless platform's transcript; Messages gives the
    // message-box texts the same way.
    [[nodiscard]] std::vector<std::u16string> Errors() const { return platform.transcript.Texts("error"); }
    [[nodiscard]] std::vector<std::u16string> Messages() const { return platform.transcript.Texts("message"); }
};

// Two number boxes, a text box, buttons, options in two groups and a menu.
class TestForm : public Form {
public:
    // Handlers log their event names into log, except cmdQuit and Quit1, which close the form;
    // edtNumber1 also routes its keys through edtNumber1KeyPress.
    explicit TestForm(Application& app) : Form(app, u"frmTest") {
        SetCaption(u"テスト画面");
        SetBounds(100, 50, 400, 300);
        edtNumber1.SetBounds(10, 10, 80, 21);
        edtNumber2.SetBounds(10, 40, 80, 21);
        txtText.SetBounds(10, 70, 200, 21);
        cmdSend.SetCaption(u"送信");
        cmdSend.SetBounds(220, 10, 75, 25);
        cmdQuit.SetCaption(u"終了");
        cmdQuit.SetBounds(220, 40, 75, 25);
        lblInfo.SetCaption(u"情報");
        lblInfo.SetFontColor(clBlue);
        GroupUnit.SetCaption(u"単位");
        butM.SetCaption(u"ｍ");
        butMm.SetCaption(u"ｍｍ");
        GroupShape.SetCaption(u"形");
        butCircle.SetCaption(u"丸");
        butSquare.SetCaption(u"正方形");
        chkName.SetCaption(u"測点名");
        File1.SetCaption(u"ファイル(&F)");
        Open1.SetCaption(u"開く(&O)");
        // The "-" caption makes this item a separator.
        Sep1.SetCaption(u"-");
        Quit1.SetCaption(u"終了(&Q)");
        Tool1.SetCaption(u"ツール(&T)");
        Plot1.SetCaption(u"単点プロット");

        cmdSend.OnClick = [this] { log.push_back(u"cmdSendClick"); };
        cmdQuit.OnClick = [this] { Close(); };
        Open1.OnClick = [this] { log.push_back(u"Open1Click"); };
        Plot1.OnClick = [this] { log.push_back(u"Plot1Click"); };
        Quit1.OnClick = [this] { Close(); };
        OnResize = [this] { log.push_back(u"FormResize"); };
        butM.OnClick = [this] { log.push_back(u"butMClick"); };
        butMm.OnClick = [this] { log.push_back(u"butMmClick"); };
        edtNumber1.OnKeyPress = [this](char16_t& key) { edtNumber1KeyPress(key); };
        edtNumber1.OnChange = [this] { log.push_back(u"edtNumber1Change"); };
    }

    // Digits and Backspace pass; Enter is swallowed and moves the focus on; the rest is dropped.
    void edtNumber1KeyPress(char16_t& key) {
        if (key == kKeyEnter) {
            key = 0;
            if (!edtNumber1.Text().empty()) {
                edtNumber2.SetFocus();
            }
            return;
        }
        if (key != kKeyBackspace && (key < u'0' || key > u'9')) {
            key = 0;
        }
    }

    std::vector<std::u16string> log;

    // Each menu item is built on its parent item, so Open1, Sep1 and Quit1 sit under File1 and
    // Plot1 under Tool1. Every parent is declared above its children because members are
    // initialized in declaration order.
    MainMenu MainMenu1{*this, u"MainMenu1"};
    MenuItem File1{MainMenu1, u"File1"};
    MenuItem Open1{File1, u"Open1"};
    MenuItem Sep1{File1, u"N1"};
    MenuItem Quit1{File1, u"Quit1"};
    MenuItem Tool1{MainMenu1, u"Tool1"};
    MenuItem Plot1{Tool1, u"Plot1"};
    Edit edtNumber1{*this, u"edtNumber1"};
    Edit edtNumber2{*this, u"edtNumber2"};
    Edit txtText{*this, u"txtText"};
    Button cmdSend{*this, u"cmdSend"};
    Button cmdQuit{*this, u"cmdQuit"};
    Label lblInfo{*this, u"lblInfo"};
    GroupBox GroupUnit{*this, u"GroupUnit"};
    // Radio buttons built on one group box form one group: butM with butMm, and butCircle with
    // butSquare.
    RadioButton butM{GroupUnit, u"butM"};
    RadioButton butMm{GroupUnit, u"butMm"};
    GroupBox GroupShape{*this, u"GroupShape"};
    RadioButton butCircle{GroupShape, u"butCircle"};
    RadioButton butSquare{GroupShape, u"butSquare"};
    CheckBox chkName{*this, u"chkName"};
};

}  // namespace ui::test
