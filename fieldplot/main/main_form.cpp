// TfrmMain: design, creation, closing and the enabled state of the menu items.
#include "fieldplot/main/main_form.h"

#include "cadlink/window_settings.h"
#include "ui/application.h"

namespace fieldplot {

// Session is moved in before the CAD link is built. Design sets the captions and visibility, then
// Wire attaches the handlers. FormCreate runs later through OnCreate.
TfrmMain::TfrmMain(ui::Application& app, std::shared_ptr<FieldSession> session)
    : Form(app, u"frmMain"), Session(std::move(session)), cad_(app.Services(), kApplicationTitle) {
    Design();
    Wire();
}

// The captions as designed; the modes change several of them.
void TfrmMain::Design() {
    SetCaption(u"Kandoria2025");
    SetStayOnTop(true);
    // This is the designed size only; FormCreate replaces it with the placement saved at the last
    // close.
    SetBounds(0, 0, 454, 241);

    File1.SetCaption(u"ファイル(&F)");
    Open1.SetCaption(u"開く(&O)");
    Save1.SetCaption(u"上書き保存(&S)");
    SaveAs1.SetCaption(u"名前を付けて保存");
    Quit1.SetCaption(u"終了(&Q)");
    Tool1.SetCaption(u"ツール(&T)");
    Tanten1.SetCaption(u"単点プロット");
    CircleRect1.SetCaption(u"丸・正方形プロット");
    LinePoly1.SetCaption(u"ライン・ポリライン");
    Warikomi1.SetCaption(u"２点間での割込計算");
    AutoWarikomi1.SetCaption(u"全体自動割込計算");
    Kiso1.SetCaption(u"鉄塔基礎(&K)");
    KisoM1.SetCaption(u"M 基礎");
    KisoL1.SetCaption(u"L 基礎");
    KisoMR1.SetCaption(u"MR基礎");
    KisoMRK1.SetCaption(u"MRK基礎");
    Shinso1.SetCaption(u"深礎基礎（１）");
    Shinso2.SetCaption(u"深礎基礎（２）");
    Kui1.SetCaption(u"杭基礎（１本杭）");
    Danmen1.SetCaption(u"断面図");
    Kouten1.SetCaption(u"交点計算");
    Oudan1.SetCaption(u"横断図");
    Judan1.SetCaption(u"縦断図");
    JudanSide1.SetCaption(u"縦断サイド断面図");
    Monorail1.SetCaption(u"モノレール縦断図");
    Help1.SetCaption(u"ヘルプ");
    HelpIndex1.SetCaption(u"Kandor2022ヘルプ");
    forms::MakeSettingsItem(Settings1, App());
    for (ui::MenuItem* separator : {&N1, &N2, &N3, &N4, &N5, &N6, &N7, &N8, &N9, &N10}) {
        separator->SetCaption(u"-");
    }

    cmdSend.SetCaption(u"単点送信");
    cmdCancel.SetCaption(u"閉じる");
    cmdQuit.SetCaption(u"終了");
    cmdReset.SetCaption(u"リセット");
    PlotSelect.SetCaption(u"プロット項目選択");
    chkName.SetCaption(u"測 点 名");
    chkJiban.SetCaption(u"地 盤 高");
    butSelect1.SetCaption(u"ｍ");
    butSelect2.SetCaption(u"ｍｍ");
    butSelect3.SetCaption(u"丸");
    butSelect4.SetCaption(u"正方形");
    // Nothing but 終了 shows until a mode is chosen: the state cmdCancel returns to.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Label3),
                           static_cast<ui::Control*>(&PlotSelect), static_cast<ui::Control*>(&cmdCancel)}) {
        c->SetVisible(false);
    }
}

void TfrmMain::Wire() {
    // The form events go to the members of the same name, so creation, resizing and both closing
    // steps are handled in this class.
    OnCreate = [this] { FormCreate(); };
    OnResize = [this] { FormResize(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    Open1.OnClick = [this] { Open1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    // The result matters only to MayDropAdditions; the menu click ignores it.
    SaveAs1.OnClick = [this] { (void)SaveAs1Click(); };
    // Both quit commands go through Close, so FormCloseQuery still asks about unsaved additions.
    Quit1.OnClick = [this] { Close(); };
    Tanten1.OnClick = [this] { Tanten1Click(); };
    CircleRect1.OnClick = [this] { CircleRect1Click(); };
    LinePoly1.OnClick = [this] { LinePoly1Click(); };
    Warikomi1.OnClick = [this] { Warikomi1Click(); };
    AutoWarikomi1.OnClick = [this] { AutoWarikomi1Click(); };
    Kouten1.OnClick = [this] { Kouten1Click(); };
    HelpIndex1.OnClick = [this] { HelpIndex1Click(); };
    cmdSend.OnClick = [this] { cmdSendClick(); };
    cmdCancel.OnClick = [this] { cmdCancelClick(); };
    cmdReset.OnClick = [this] { cmdResetClick(); };
    cmdQuit.OnClick = [this] { Close(); };
    butSelect1.OnClick = [this] { butSelect1Click(); };
    butSelect2.OnClick = [this] { butSelect2Click(); };
    butSelect3.OnClick = [this] { butSelect3Click(); };
    butSelect4.OnClick = [this] { butSelect4Click(); };
    edtNumber1.OnKeyPress = [this](char16_t& key) { edtNumber1KeyPress(key); };
    edtNumber2.OnKeyPress = [this](char16_t& key) { edtNumber2KeyPress(key); };
    edtNumber3.OnKeyPress = [this](char16_t& key) { edtNumber3KeyPress(key); };
    edtNumber4.OnKeyPress = [this](char16_t& key) { edtNumber4KeyPress(key); };

    struct KindItem {
        ui::MenuItem* item;
        int kind;
    };
    // The kind numbers do not follow the menu order: M is 1, MR is 2, L is 3 and MRK is 4. Each
    // item stays disabled until AttachFoundationWindow gives a window to call.
    for (KindItem f : {KindItem{&KisoM1, 1}, KindItem{&KisoMR1, 2}, KindItem{&KisoL1, 3}, KindItem{&KisoMRK1, 4},
                       KindItem{&Shinso1, 5}, KindItem{&Shinso2, 6}, KindItem{&Kui1, 7}}) {
        f.item->SetEnabled(false);
        // The kind is captured by value for each item, so each click sets FoundationType to its
        // own number before the window opens.
        f.item->OnClick = [this, kind = f.kind] {
            FoundationType = kind;
            foundationWindow_();
        };
    }
    // The section items work the same way: a click stores SectionKind and then calls the attached
    // window.
    for (KindItem s : {KindItem{&Judan1, 1}, KindItem{&Oudan1, 2}, KindItem{&JudanSide1, 3}, KindItem{&Monorail1, 4}}) {
        s.item->SetEnabled(false);
        s.item->OnClick = [this, kind = s.kind] {
            SectionKind = kind;
            sectionWindow_();
        };
    }
}

void TfrmMain::AttachSectionWindow(std::function<void()> showModal) {
    sectionWindow_ = std::move(showModal);
    for (ui::MenuItem* item : {&Judan1, &Oudan1, &JudanSide1, &Monorail1}) {
        // The items are enabled exactly when the function is non-empty, so attaching an empty
        // function disables them again.
        item->SetEnabled(static_cast<bool>(sectionWindow_));
    }
}

void TfrmMain::AttachFoundationWindow(std::function<void()> showModal) {
    foundationWindow_ = std::move(showModal);
    for (ui::MenuItem* item : {&KisoM1, &KisoMR1, &KisoL1, &KisoMRK1, &Shinso1, &Shinso2, &Kui1}) {
        item->SetEnabled(static_cast<bool>(foundationWindow_));
    }
}

void TfrmMain::Hide() {
    Form::Hide();
}

// Back from a window opened over it, the buttons are those of the mode it was left
// in: the intersection mode's リセット, which the foundation window drops, too.
void TfrmMain::Show() {
    Form::Show();
    // SetButton_Select runs after the base Show, so the buttons of the current mode come back each
    // time the window reappears.
    SetButton_Select();
}

cadlink::WindowPlacement TfrmMain::Placement() const {
    // The fields are given as top, left, height, width, the same order FormClose saves them in.
    return {Top(), Left(), Height(), Width()};
}

void TfrmMain::HideResetButton() {
    cmdReset.Hide();
}

// The window opens where it was left; the CAD is looked for only after that, so
// its message box cannot keep the window from appearing.
void TfrmMain::FormCreate() {
    cadlink::WindowPlacement w = cadlink::MainWindowSettings::Load(App().Services().profile).window;
    // The saved placement is read before CheckCadRunning, so a message from the CAD check comes
    // after the window is placed.
    SetBounds(w.left, w.top, w.width, w.height);
    cad_.CheckCadRunning();

    cmdQuit.SetTop(160);
    Label1.SetCaption(u"");
    Label1.SetVisible(true);
    // With cmdQuit at top 160, Label1 sits at top 130, starting halfway across the window.
    Label1.SetTop(cmdQuit.Top() - 30);
    Label1.SetLeft(Width() / 2);
    Label1.SetFontColor(ui::clBlue);
    Label1.SetFontSize(10);

    // Millimetres are the preselected unit.
    butSelect2.SetChecked(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&butSelect3), static_cast<ui::Control*>(&butSelect4),
                           static_cast<ui::Control*>(&edtNumber1), static_cast<ui::Control*>(&edtNumber2),
                           static_cast<ui::Control*>(&edtNumber3), static_cast<ui::Control*>(&edtNumber4),
                           static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&cmdSend),
                           static_cast<ui::Control*>(&cmdReset)}) {
        c->SetVisible(false);
    }
    SetToolItemsEnabled(false);
    // Tanten1 is outside SetToolItemsEnabled, so it is disabled separately until a file is read.
    Tanten1.SetEnabled(false);
    SetSaveItemsEnabled(false);
    for (ui::MenuItem* item : {&Warikomi1, &AutoWarikomi1, &Kouten1}) {
        item->SetEnabled(false);
    }
    // A new window starts with nothing to ask about on closing.
    SurveyList.Modified = false;
}

// Stations added by the intersection calculation exist nowhere else. "Yes" closes
// only when they were really saved: a cancelled or failed save keeps the window.
void TfrmMain::FormCloseQuery(bool& canClose) {
    canClose = MayDropAdditions();
}

// Yes saves under a new name first, No drops the additions, Cancel keeps them; a
// save that is cancelled or refused keeps them too.
bool TfrmMain::MayDropAdditions() {
    // With no additions there is no question, and closing or opening goes ahead.
    if (!SurveyList.Modified) {
        return true;
    }
    platform::MessageAnswer answer =
        App().MessageBox(u"交点計算でDATAが更新されています。\r\n   保存しますか？", u"確認",
                         platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
    if (answer == platform::MessageAnswer::Cancel) {
        return false;
    }
    if (answer == platform::MessageAnswer::Yes) {
        // Yes leads to the save dialog. A cancelled dialog or a SIMA refusal returns false, which
        // keeps the window open or the list unreplaced.
        return SaveAs1Click();
    }
    // Only No reaches here: the additions are dropped without saving.
    return true;
}

void TfrmMain::FormClose(ui::CloseAction&) {
    cadlink::MainWindowSettings settings;
    // Only the window placement is filled in before the save to the profile.
    settings.window = {Top(), Left(), Height(), Width()};
    settings.Save(App().Services().profile);
}

// The items that opening a file, Set_Send_Tanten and cmdCancel enable again.
void TfrmMain::SetToolItemsEnabled(bool enabled) {
    // Tanten1 and the save items are not set here; the callers set them on their own.
    CircleRect1.SetEnabled(enabled);
    LinePoly1.SetEnabled(enabled);
    Warikomi1.SetEnabled(enabled);
    AutoWarikomi1.SetEnabled(enabled);
    Kouten1.SetEnabled(enabled);
}

void TfrmMain::SetSaveItemsEnabled(bool enabled) {
    Save1.SetEnabled(enabled);
    SaveAs1.SetEnabled(enabled);
}

cadlink::PlotContext TfrmMain::Context() const {
    // The context is returned by value, so a later change to PlotKind needs a new Context call, as
    // Get_Danmen_Kouten does around MakePlotLayer.
    return {PlotKind, SectionKind, UnitMode, SavedLayer};
}

}  // namespace fieldplot
