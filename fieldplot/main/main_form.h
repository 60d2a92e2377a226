// TfrmMain, the main window of Kandoria2025: the survey file, the plotting modes
// and the action button that drives the host CAD.
//
// One small set of controls serves every mode (PlotKind) with other captions; the
// layout is recomputed as fractions of the window size at every mode change and
// resize. The handlers are split by concern:
//   main_form.cpp    design, creation, closing, menu states
//   main_layout.cpp  FormResize, SetButton_Select, the places of the inputs
//   main_modes.cpp   frmMain_Set and the radio buttons
//   main_menu.cpp    mode menu items, help, cmdCancel, cmdReset
//   main_files.cpp   Open1Click, Save1Click, SaveAs1Click
//   main_keys.cpp    Enter in the four boxes
//   main_send.cpp    cmdSendClick and the plotting actions
//   main_calc.cpp    interpolation between two stations, intersection
//   main_network.cpp  the automatic interpolation network
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadlink/connection.h"
#include "cadlink/labels.h"
#include "cadlink/long_action.h"
#include "fieldplot/levels/interpolation.h"
#include "fieldplot/levels/network.h"
#include "fieldplot/session/application_title.h"
#include "fieldplot/session/field_session.h"
#include "fieldplot/session/parent_window.h"
#include "fieldplot/survey/survey_list.h"
#include "forms/settings_menu.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/container.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"

namespace fieldplot {

// The main window is the ParentWindow of the section and foundation windows.
class TfrmMain : public ui::Form, public ParentWindow {
public:
    // The window makes its own link to the CAD from the application's services; it
    // keeps its share of the session the tool made for all its windows.
    TfrmMain(ui::Application& app, std::shared_ptr<FieldSession> session);

    // --- the state the three windows share; the handlers name its parts as their own
    const std::shared_ptr<FieldSession> Session;
    fieldplot::SurveyList& SurveyList{Session->SurveyList};
    int& PlotKind{Session->PlotKind};
    int& UnitMode{Session->UnitMode};
    int& SectionKind{Session->SectionKind};
    int& FoundationType{Session->FoundationType};

    // --- state of the window alone
    std::vector<int> Selection;  // stations typed for lines and interpolation, in order
    int BaseLine1 = 0;
    int BaseLine2 = 0;
    int CrossStation1 = 0;
    int CrossStation2 = 0;
    std::u16string SavedLayer;
    std::u16string SavedColor;
    InterpolationResults Interpolation;  // the levels of the last pair

    // The section and foundation windows open from the menus. Their items stay
    // disabled until the window is attached: `showModal` opens it for the kind just
    // set in SectionKind or FoundationType.
    void AttachSectionWindow(std::function<void()> showModal);
    void AttachFoundationWindow(std::function<void()> showModal);

    // --- what those windows ask of it (ParentWindow)
    void Hide() override;
    void Show() override;
    [[nodiscard]] cadlink::WindowPlacement Placement() const override;
    void HideResetButton() override;

    // --- handlers
    void FormCreate();
    void FormResize();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);
    void frmMain_Set();
    void SetButton_Select();
    void Open1Click();
    void Save1Click();
    // False when the user cancelled the dialog.
    bool SaveAs1Click();
    void Tanten1Click();
    void CircleRect1Click();
    void LinePoly1Click();
    void Warikomi1Click();
    void AutoWarikomi1Click();
    void Kouten1Click();
    void HelpIndex1Click();
    void cmdSendClick();
    void cmdCancelClick();
    void cmdResetClick();
    void butSelect1Click();
    void butSelect2Click();
    void butSelect3Click();
    void butSelect4Click();
    void edtNumber1KeyPress(char16_t& key);
    void edtNumber2KeyPress(char16_t& key);
    void edtNumber3KeyPress(char16_t& key);
    void edtNumber4KeyPress(char16_t& key);
    void Set_Send_Tanten();
    void Set_Send_Circle(double diameter, int k);
    void Set_Send_Rectang(double side, int k);
    void PlotStationChain();
    // Draws the marks of the pair Warikomi_Chk accepted (Interpolation).
    void Warikomi_PointToPoint();
    // False when the two stations lie on one spot: the two-point mode says so, and
    // both boxes are emptied. Otherwise Interpolation holds the pair's levels.
    bool Warikomi_Chk(int number1, int number2);
    // Whether an interpolation of `marks` marks (none: not countable) may run; asks
    // the user above the limit for asking, refuses above the upper one (told). The
    // minutes count the closing steps' waits too.
    bool AcceptMarkRun(std::optional<std::int64_t> marks);
    // Asks before a long action: `what` it will do and the minutes of its waits; true
    // to go on (and true at once for an action that is not long).
    bool AcceptLongAction(const std::u16string& what, long long waitMs);
    // False, told, when a station's ground height is one no drawn text can show;
    // otherwise the question of a long plot.
    bool AcceptStationsPlot();
    // False, told, when the crossing's ground height is one no drawn text can show;
    // the surveyed line is then emptied for another.
    bool AcceptKouten();
    void Get_Danmen_Kouten();

    // --- controls
    ui::MainMenu MainMenu1{*this, u"MainMenu1"};
    ui::MenuItem File1{MainMenu1, u"File1"};
    ui::MenuItem Open1{File1, u"Open1"};
    ui::MenuItem N1{File1, u"N1"};
    ui::MenuItem Save1{File1, u"Save1"};
    ui::MenuItem SaveAs1{File1, u"SaveAs1"};
    ui::MenuItem N2{File1, u"N2"};
    ui::MenuItem Quit1{File1, u"Quit1"};
    ui::MenuItem Tool1{MainMenu1, u"Tool1"};
    ui::MenuItem Tanten1{Tool1, u"Tanten1"};
    ui::MenuItem N3{Tool1, u"N3"};
    ui::MenuItem CircleRect1{Tool1, u"CircleRect1"};
    ui::MenuItem LinePoly1{Tool1, u"LinePoly1"};
    ui::MenuItem N4{Tool1, u"N4"};
    ui::MenuItem Warikomi1{Tool1, u"Warikomi1"};
    ui::MenuItem AutoWarikomi1{Tool1, u"AutoWarikomi1"};
    ui::MenuItem N10{Tool1, u"N10"};
    ui::MenuItem Settings1{Tool1, u"Settings1"};
    ui::MenuItem Kiso1{MainMenu1, u"Kiso1"};
    ui::MenuItem KisoM1{Kiso1, u"KisoM1"};
    ui::MenuItem KisoL1{Kiso1, u"KisoL1"};
    ui::MenuItem KisoMR1{Kiso1, u"KisoMR1"};
    ui::MenuItem KisoMRK1{Kiso1, u"KisoMRK1"};
    ui::MenuItem N5{Kiso1, u"N5"};
    ui::MenuItem Shinso1{Kiso1, u"Shinso1"};
    ui::MenuItem Shinso2{Kiso1, u"Shinso2"};
    ui::MenuItem N6{Kiso1, u"N6"};
    ui::MenuItem Kui1{Kiso1, u"Kui1"};
    ui::MenuItem Danmen1{MainMenu1, u"Danmen1"};
    ui::MenuItem Kouten1{Danmen1, u"Kouten1"};
    ui::MenuItem N7{Danmen1, u"N7"};
    ui::MenuItem Oudan1{Danmen1, u"Oudan1"};
    ui::MenuItem N8{Danmen1, u"N8"};
    ui::MenuItem Judan1{Danmen1, u"Judan1"};
    ui::MenuItem JudanSide1{Danmen1, u"JudanSide1"};
    ui::MenuItem N9{Danmen1, u"N9"};
    ui::MenuItem Monorail1{Danmen1, u"Monorail1"};
    ui::MenuItem Help1{MainMenu1, u"Help1"};
    ui::MenuItem HelpIndex1{Help1, u"HelpIndex1"};
    // The title bar's menu: "設定(&S)..." as in the tool menu
    forms::SettingsSystemMenu SettingsMenu{*this};

    ui::Label Label1{*this, u"Label1"};
    ui::Label Label2{*this, u"Label2"};
    ui::Label Label3{*this, u"Label3"};
    ui::Label Label4{*this, u"Label4"};
    ui::Edit edtNumber1{*this, u"edtNumber1"};
    ui::Edit edtNumber2{*this, u"edtNumber2"};
    ui::Edit edtNumber3{*this, u"edtNumber3"};
    ui::Edit edtNumber4{*this, u"edtNumber4"};
    ui::GroupBox PlotSelect{*this, u"PlotSelect"};
    ui::CheckBox chkName{PlotSelect, u"chkName"};
    ui::CheckBox chkJiban{PlotSelect, u"chkJiban"};
    ui::GroupBox GroupBox1{PlotSelect, u"GroupBox1"};
    ui::RadioButton butSelect1{GroupBox1, u"butSelect1"};
    ui::RadioButton butSelect2{GroupBox1, u"butSelect2"};
    ui::RadioButton butSelect3{GroupBox1, u"butSelect3"};
    ui::RadioButton butSelect4{GroupBox1, u"butSelect4"};
    ui::Button cmdSend{*this, u"cmdSend"};
    ui::Button cmdCancel{*this, u"cmdCancel"};
    ui::Button cmdReset{*this, u"cmdReset"};
    ui::Button cmdQuit{*this, u"cmdQuit"};

private:
    void Design();
    void Wire();
    void PlaceInputs();
    // The option group of the current mode (main_modes.cpp): two check boxes with
    // the unit pair m / mm, or the pair of shapes or lines with the captions of
    // its first showing.
    void ShowChecksAndUnits(const std::u16string& title, const std::u16string& first, bool firstChecked,
                            const std::u16string& second, bool secondChecked);
    void ShowPairOptions(bool withName);
    void ShowFreshPair(const std::u16string& title, const std::u16string& first, const std::u16string& second);
    [[nodiscard]] cadlink::PlotContext Context() const;
    // The items of the actions that work on the stations, enabled once a file is read.
    void SetToolItemsEnabled(bool enabled);
    void SetSaveItemsEnabled(bool enabled);
    // Stations gathered by the modes and the boxes they were typed in: they name
    // entries of the file they were typed for, and go when another file is opened.
    void ForgetGathered();
    // Before the list is given up (closing, opening another file): when the
    // intersection added stations since the last save, asks whether to save them.
    // False when the user keeps them (Cancel, or a save that did not happen).
    bool MayDropAdditions();
    // True (and the user told) when the list cannot be written as SIMA.
    bool RefuseSima();
    // "「name」の測点は有りません" with the box emptied and focused; false when found.
    bool RejectUnknown(int index, ui::Edit& box, const std::u16string& name);
    void ShowMissingStation(const std::u16string& name);
    // The stations named in the boxes, looked up again when the action button is
    // pressed: an empty box or an unknown name is reported, that box emptied and
    // focused, and the action abandoned (false).
    bool TakeStations(std::initializer_list<ui::Edit*> boxes, std::vector<int>& indices);
    bool RejectSameSpot(int a, int b, ui::Edit& first, ui::Edit& second);
    [[nodiscard]] bool CalcInputsReady();
    // The network as the check before the first send found it: its edges in the order
    // they were added, and their marks in all.
    struct NetworkRun {
        std::vector<TTri> edges;
        std::int64_t marks = 0;
    };
    // Every check and question of the action of the current mode, before its first
    // send; false when the action ends there (refused, declined, nothing to draw).
    bool AcceptAction(NetworkRun& network);
    bool AcceptShapeSize();
    // The pair of PlotKind 8, checked and its marks accepted; refused or declined, the
    // boxes are ready for another pair.
    bool AcceptPair();
    // The drawing of the current mode, between the capture and the restore.
    void SendByKind(const NetworkRun& network);
    // The closing steps of every action: the colour (of the kinds that set one) and
    // the layer captured before it, written into a plan where one is open.
    void RestoreSettings();
    // The fixed waits of RestoreSettings.
    [[nodiscard]] long long RestoreWaitMs();
    void WarikomiSend();
    void KoutenSend();
    // The automatic interpolation network (main_network.cpp): the exclusions, the
    // build and the count of its marks, asked for before the first send; false when
    // the action ends there, with nothing sent.
    bool AcceptNetwork(NetworkRun& network);
    void AutoWarikomiSend(const NetworkRun& network);
    size_t DrawNetworkEdge(int start, int end, cadlink::Progress& progress);
    void ShowNetworkEnd(size_t edges, size_t marks);
    // What the last action tells once its closing steps are done and it no longer
    // holds the Esc key: how far it came when stopped, or that the network is done.
    std::u16string endMessage_;
    [[nodiscard]] std::optional<std::int64_t> EdgeMarks(int start, int end) const;
    void ShowNetworkProgress(const std::u16string& text);

    cadlink::CadLink cad_;
    std::function<void()> sectionWindow_;
    std::function<void()> foundationWindow_;
};

}  // namespace fieldplot
