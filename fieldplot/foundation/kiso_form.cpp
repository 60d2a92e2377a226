// TfrmKiso: design, creation, activation, closing and the "frmKiso" settings.
#include <memory>

#include "fieldplot/foundation/kiso_form.h"
#include "fieldplot/foundation/section_views.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

// Gives the caption text for types 1 … 7; any other type gets an empty suffix.
const char16_t* CaptionSuffix(int type) {
    static constexpr const char16_t* kSuffixes[] = {u"（Ｍ基礎）",         u"（ＭＲ基礎）",       u"（Ｌ基礎）",
                                                    u"（ＭＲＫ基礎）",     u"（深礎基礎（１））", u"（深礎基礎（２））",
                                                    u"（１本杭基礎）"};
    return type >= 1 && type <= 7 ? kSuffixes[type - 1] : u"";
}

}  // namespace

TfrmKiso::TfrmKiso(ui::Application& app, const FieldSession& field, ParentWindow& main, FoundationSession& session)
    : Form(app, u"frmKiso"), field_(field), main_(main), session_(session), cad_(app.Services(), app.Title()) {
    // Index 0 holds a null, so box numbers 1 … 15 index boxes_ directly.
    boxes_ = {nullptr, &Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,
              &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
    Design();
    Wire();
}

void TfrmKiso::Design() {
    SetStayOnTop(true);
    SetColor(ui::clGray);
    lblUnit.SetCaption(u"（入力単位：ｍ）");
    lblUnit.SetParentColor(true);
    lblUnit.SetFontColor(ui::clWhite);
    grpRoot.SetCaption(u"根開きの位置");
    optPillarTop.SetCaption(u"柱体天端");
    optFL.SetCaption(u"FL");
    optPillarTop.SetChecked(true);
    grpLeg.SetCaption(u"入力脚");
    int leg = 0;
    for (ui::RadioButton* o : {&optLegA, &optLegB, &optLegC, &optLegD}) {
        // ++leg numbers optLegA … optLegD as 1 … 4, the leg numbers used by FoundationInput.
        o->SetCaption(LegName(++leg));
        o->SetColor(ui::clWhite);
    }
    optLegA.SetChecked(true);
    grpShape.SetCaption(u"柱体形状");
    optRound.SetCaption(u"丸");
    optSquare.SetCaption(u"四角");
    optPlan.SetCaption(u"平     面     図");
    optDiagonal.SetCaption(u"対 角 断 面 図");
    optFace.SetCaption(u"面  断   面  図");
    for (ui::RadioButton* o : {&optPlan, &optDiagonal, &optFace}) {
        o->SetParentColor(true);
        o->SetFontColor(ui::clYellow);
        o->SetFontSize(12);
    }
    optPlan.SetChecked(true);
    optCA.SetCaption(u"c脚 - a脚");
    optBD.SetCaption(u"b脚 - d脚");
    optCD.SetCaption(u"c脚 - d脚");
    optBA.SetCaption(u"b脚 - a脚");
    optBC.SetCaption(u"b脚 - c脚");
    optAD.SetCaption(u"a脚 - d脚");
    for (ui::RadioButton* o : {&optCA, &optBD, &optCD, &optBA, &optBC, &optAD}) {
        o->SetFontSize(12);
    }
    cmdBack.SetCaption(u"Back");
    cmdNext.SetCaption(u"Next");
    cmdEnd.SetCaption(u"終了");
    for (int box = 1; box <= kBoxCount; ++box) {
        Box(box).SetColor(ui::clCream);
    }
}

void TfrmKiso::Wire() {
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FormResize(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    cmdNext.OnClick = [this] { cmdNextClick(); };
    cmdBack.OnClick = [this] { cmdBackClick(); };
    cmdEnd.OnClick = [this] { Close(); };
    int leg = 0;
    for (ui::RadioButton* o : {&optLegA, &optLegB, &optLegC, &optLegD}) {
        // Each lambda keeps its own copy l of the leg number, so every button reports its own leg,
        // not the loop variable's last value.
        o->OnClick = [this, l = ++leg] { optLegClick(l); };
    }
    optRound.OnClick = [this] { optShapeClick(1); };
    optSquare.OnClick = [this] { optShapeClick(2); };
    optPillarTop.OnClick = [this] { optRootClick(); };
    optFL.OnClick = [this] { optRootClick(); };
    optPlan.OnClick = [this] { optViewClick(1); };
    optDiagonal.OnClick = [this] { optViewClick(2); };
    optFace.OnClick = [this] { optViewClick(3); };
    for (int box = 1; box <= kBoxCount; ++box) {
        // box is captured by value, so each box reports its own number to EditKeyPress.
        Box(box).OnKeyPress = [this, box](char16_t& key) { EditKeyPress(box, key); };
    }
}

// The tower values of the previous opening stay (their boxes start empty); every
// foundation value starts at zero.
void TfrmKiso::FormCreate() {
    // The main window stays hidden while this form is open; FormClose shows it again.
    main_.Hide();
    for (int box = 1; box <= kBoxCount; ++box) {
        Box(box).SetText(u"");
    }
    // The type comes from the field session. BendWidth, RootOpening and TowerHeight come from the
    // FoundationSession shared by every opening made through one opener.
    Input = FoundationInput{};
    Input.FoundationType = field_.FoundationType;
    Input.BendWidth = session_.BendWidth;
    Input.RootOpening = session_.RootOpening;
    Input.TowerHeight = session_.TowerHeight;
    SetCaption(std::u16string(u"鉄塔基礎作図") + CaptionSuffix(Input.FoundationType));
    Page = 1;
    CurrentLeg = 1;
    Entered.fill(false);
    KatatsugiEntered.fill(false);
    PostTsugiEntered.fill(false);
    // The main window's placement goes to the profile before the foundation window's own settings
    // are loaded.
    cadlink::MainWindowSettings mainSettings;
    mainSettings.window = main_.Placement();
    mainSettings.Save(App().Services().profile);
    main_.HideResetButton();
    // Applies the stored position and the page-1 size, then lays the controls out for that size.
    LoadSettings(true);
    Layout();
}

// The window keeps its place and size while it is open: the stored ones are
// applied once, when it is made. Every return to the window looks for the CAD.
void TfrmKiso::FormActivate() {
    cad_.CheckCadRunning();
}

void TfrmKiso::LoadSettings(bool sizeOfPageOne) {
    // Replaces PageSizes as a whole, stored position included.
    PageSizes = cadlink::FoundationWindowSettings::Load(App().Services().profile);
    if (sizeOfPageOne) {
        SetBounds(PageSizes.left, PageSizes.top, PageSizes.page1.width, PageSizes.page1.height);
    }
}

void TfrmKiso::StorePageSize() {
    // A null result leaves nothing stored for this page and type.
    if (cadlink::WindowSize* size = PageSizes.SizeForPage(Page, Input.FoundationType); size != nullptr) {
        *size = {Height(), Width()};
    }
}

void TfrmKiso::TakePageSize() {
    // Only the size changes; the window keeps its current position.
    if (cadlink::WindowSize* size = PageSizes.SizeForPage(Page, Input.FoundationType); size != nullptr) {
        SetBounds(Left(), Top(), size->width, size->height);
    }
}

void TfrmKiso::FormClose(ui::CloseAction&) {
    // The size is stored under the current page before Page is reset, because StorePageSize looks
    // it up by Page.
    StorePageSize();
    Page = 1;
    PageSizes.top = Top();
    PageSizes.left = Left();
    // The page sizes and position are saved to the profile, then the main window is shown again.
    PageSizes.Save(App().Services().profile);
    main_.Show();
}

void TfrmKiso::FormResize() {
    // Every resize lays the controls out again and repaints.
    Layout();
    Invalidate();
}

void TfrmKiso::ShowMessage(const std::u16string& text) {
    App().MessageBox(text);
}

void ShowFoundationWindow(ui::Application& app,
                          const FieldSession& field,
                          ParentWindow& main,
                          FoundationSession& session) {
    // The form is owned here and destroyed when this function returns.
    auto form = std::make_unique<TfrmKiso>(app, field, main, session);
    form->Create();
    form->ShowModal();
}

std::function<void()> FoundationWindowOpener(ui::Application& app,
                                             std::shared_ptr<const FieldSession> field,
                                             ParentWindow& main) {
    auto session = std::make_shared<FoundationSession>();
    // Sections are filled once per opener. The session is shared by copies of the returned
    // function, so tower values carry over between openings.
    session->Sections = FoundationSections();
    // app and main are captured by reference, so they must outlive the returned function; field
    // and session are kept alive by their shared pointers.
    return [&app, field, &main, session] { ShowFoundationWindow(app, *field, main, *session); };
}

}  // namespace fieldplot
