// TfrmKiso, the foundation window of Kandoria2025: a wizard of three pages — the
// tower conditions, the dimensions of the four legs a … d, and the drawing kind
// with its scale — whose "プロット" starts the plot run.
//
// The window is made anew for every menu choice and released when it closes; what
// outlives it is kept in FoundationSession. The handlers are split by concern:
//   kiso_form.cpp    design, creation, activation, closing, the settings
//   kiso_pages.cpp   Next and Back, the legs, the options, the checks of "プロット"
//   kiso_keys.cpp    the key rules and Enter in the fifteen boxes
//   kiso_layout.cpp  the places of the controls per page, at every resize
//   kiso_sketch*.cpp the explanatory sketches on the window's canvas
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "cadlink/connection.h"
#include "cadlink/window_settings.h"
#include "fieldplot/foundation/foundation_input.h"
#include "fieldplot/foundation/kiso_boxes.h"
#include "fieldplot/foundation/plot_run.h"
#include "fieldplot/foundation/section_views.h"
#include "fieldplot/session/field_session.h"
#include "fieldplot/session/parent_window.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/container.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fieldplot {

// What the program keeps between two openings of the window: the tower conditions
// (their boxes start empty all the same), the last insertion point, and the section
// drawings the plot run hands over to.
struct FoundationSession {
    double BendWidth = 0;
    double RootOpening = 0;
    double TowerHeight = 0;
    InsertionPoint Point;
    SectionViews Sections{PlotStubLines, PlotSectionPad, PlotSectionDeep, PlotSectionPile};
};

class TfrmKiso : public ui::Form {
  public:
    // FoundationType is taken from `field`; the main window steps aside while the
    // window is open and comes back when it closes.
    TfrmKiso(ui::Application& app, const FieldSession& field, ParentWindow& main, FoundationSession& session);

    // --- state of the window
    FoundationInput Input;
    int Page = 1;
    int CurrentLeg = 1;
    std::array<bool, kBoxCount> Entered{};               // per page-2 box, any leg
    std::array<bool, kLegCount + 1> KatatsugiEntered{};  // per leg 1 … 4
    std::array<bool, kLegCount + 1> PostTsugiEntered{};
    cadlink::FoundationWindowSettings PageSizes;

    // --- handlers
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormPaint();
    void FormClose(ui::CloseAction& action);
    void cmdNextClick();
    void cmdBackClick();
    void optLegClick(int leg);
    void optShapeClick(int shape);
    void optRootClick();
    void optViewClick(int viewKind);
    void EditKeyPress(int box, char16_t& key);

    // --- controls
    ui::Edit Edit1{*this, u"Edit1"};
    ui::Edit Edit2{*this, u"Edit2"};
    ui::Edit Edit3{*this, u"Edit3"};
    ui::Edit Edit4{*this, u"Edit4"};
    ui::Edit Edit5{*this, u"Edit5"};
    ui::Edit Edit6{*this, u"Edit6"};
    ui::Edit Edit7{*this, u"Edit7"};
    ui::Edit Edit8{*this, u"Edit8"};
    ui::Edit Edit9{*this, u"Edit9"};
    ui::Edit Edit10{*this, u"Edit10"};
    ui::Edit Edit11{*this, u"Edit11"};
    ui::Edit Edit12{*this, u"Edit12"};
    ui::Edit Edit13{*this, u"Edit13"};
    ui::Edit Edit14{*this, u"Edit14"};
    ui::Edit Edit15{*this, u"Edit15"};
    ui::Label lblUnit{*this, u"lblUnit"};
    ui::GroupBox grpRoot{*this, u"grpRoot"};
    ui::RadioButton optPillarTop{grpRoot, u"optPillarTop"};
    ui::RadioButton optFL{grpRoot, u"optFL"};
    ui::GroupBox grpLeg{*this, u"grpLeg"};
    ui::RadioButton optLegA{grpLeg, u"optLegA"};
    ui::RadioButton optLegB{grpLeg, u"optLegB"};
    ui::RadioButton optLegC{grpLeg, u"optLegC"};
    ui::RadioButton optLegD{grpLeg, u"optLegD"};
    ui::GroupBox grpShape{*this, u"grpShape"};
    ui::RadioButton optRound{grpShape, u"optRound"};
    ui::RadioButton optSquare{grpShape, u"optSquare"};
    ui::RadioButton optPlan{*this, u"optPlan"};
    ui::RadioButton optDiagonal{*this, u"optDiagonal"};
    ui::RadioButton optFace{*this, u"optFace"};
    ui::GroupBox grpDiagonal{*this, u"grpDiagonal"};
    ui::RadioButton optCA{grpDiagonal, u"optCA"};
    ui::RadioButton optBD{grpDiagonal, u"optBD"};
    ui::GroupBox grpFace{*this, u"grpFace"};
    ui::RadioButton optCD{grpFace, u"optCD"};
    ui::RadioButton optBA{grpFace, u"optBA"};
    ui::RadioButton optBC{grpFace, u"optBC"};
    ui::RadioButton optAD{grpFace, u"optAD"};
    ui::Button cmdBack{*this, u"cmdBack"};
    ui::Button cmdNext{*this, u"cmdNext"};
    ui::Button cmdEnd{*this, u"cmdEnd"};

    // Box 1 … 15.
    [[nodiscard]] ui::Edit& Box(int box) { return *boxes_.at(static_cast<size_t>(box)); }

  private:
    void Design();
    void Wire();
    void LoadSettings(bool sizeOfPageOne);
    void StorePageSize();
    void TakePageSize();
    void GoToPage(int page);
    void LeavePage();
    void Collect_Leg();
    void Fill_Leg();
    void ChangeLeg(int leg);
    void SetShapeOptions();
    void ShowViewKind(int viewKind);
    void PlotClick();
    [[nodiscard]] bool CheckInput();
    [[nodiscard]] int TypeBoxes() const { return BoxCount(Input.FoundationType); }
    void ShowMessage(const std::u16string& text);
    // Layouts (kiso_layout.cpp).
    void Layout();
    void LayoutPage1();
    void LayoutPage2();
    void LayoutPage3();
    void ShowOnly(int page);
    // Sketches (kiso_sketch*.cpp).
    void DrawBoxLabels(int firstBox, int lastBox, int page);
    void SketchPage1();
    void SketchPage2();
    void SketchPage3();

    const FieldSession& field_;
    ParentWindow& main_;
    FoundationSession& session_;
    cadlink::CadLink cad_;
    std::array<ui::Edit*, kBoxCount + 1> boxes_{};
    // Set while a page is filled: the click handlers of the options that filling
    // checks (as every control set by code runs its handler) do nothing then.
    bool filling_ = false;
};

// Opens the window modally for the FoundationType of `field` and releases it when
// it closes.
void ShowFoundationWindow(ui::Application& app,
                          const FieldSession& field,
                          ParentWindow& main,
                          FoundationSession& session);
// What the main window's foundation items run; one FoundationSession serves every
// opening while the program runs.
std::function<void()> FoundationWindowOpener(ui::Application& app,
                                             std::shared_ptr<const FieldSession> field,
                                             ParentWindow& main);

}  // namespace fieldplot
