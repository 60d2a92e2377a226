// The window's life: the designer's initial state, creation with the saved
// position and scale, the proportional layout, and saving on close.
#include "oudan/oudanbutu_plot.h"

#include <cmath>
#include <string>

#include "cadlink/window_settings.h"
#include "oudan/pictures/picture_names.h"
#include "platform/text.h"
#include "platform/whole_number.h"

namespace oudan {

namespace {

// The wire buttons' places in GroupBox1, by number: four rows of six, the first row
// 1, 2, 3, 22, 23, 24, then 4 … 9, 10 … 15 and 16 … 21.
struct GridPlace {
    int row;
    int column;
};

GridPlace WireButtonPlace(int number) {
    if (number <= 3) {
        return {0, number - 1};
    }
    if (number >= 22) {
        return {0, number - 19};
    }
    return {(number - 4) / 6 + 1, (number - 4) % 6};
}

constexpr int kWireButtonSize = 24;
constexpr int kEditHeight = 21;
constexpr int kRadioHeight = 17;

// A fraction of a window size is a pixel of that window: it always fits an int.
int Portion(double fraction, int whole) {
    return platform::RoundedWhole<int>(fraction * whole).value_or(0);
}

std::u16string Numbered(const char16_t* prefix, int n) {
    return prefix + platform::FromUtf8(std::to_string(n));
}

}  // namespace

TOudanbutuPlot::TOudanbutuPlot(ui::Application& app) : Form(app, u"OudanbutuPlot"), cad_(app.Services(), app.Title()) {
    SetCaption(kFormCaption);
    SetStayOnTop(true);

    // What the form designer holds: captions and the initial checks.
    rdoDensen.SetCaption(u"電  線");
    rdoDensen.SetChecked(true);
    rdoHous.SetCaption(u"家  屋");
    GroupBox1.SetCaption(u"配置パターン");
    rdoHasira1.SetCaption(u"柱有り");
    rdoHasira1.SetChecked(true);
    rdoHasira2.SetCaption(u"柱無し");
    GroupBox2.SetCaption(u"パターン");
    rdoAnteOK.SetCaption(u"アンテナ有り");
    rdoAnteNO.SetCaption(u"アンテナ無し");
    rdoAnteNO.SetChecked(true);
    Label3.SetCaption(u"高さ=");
    Label1.SetCaption(u"縮尺 縦 = １：");
    Label2.SetCaption(u"高さ =");
    butPlot.SetCaption(u"プロット");
    Quit.SetCaption(u"終了");
    CreatePictureButtons();

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnResize = [this] { FormResize(); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    rdoDensen.OnClick = [this] { rdoDensenClick(); };
    rdoHous.OnClick = [this] { rdoHousClick(); };
    rdoHasira1.OnClick = [this] { rdoHasira1Click(); };
    rdoHasira2.OnClick = [this] { rdoHasira2Click(); };
    rdoAnteOK.OnClick = [this] { rdoAnteOKClick(); };
    rdoAnteNO.OnClick = [this] { rdoAnteNOClick(); };
    GroupBox1.OnClick = [this] { GroupBox1Click(); };
    GroupBox2.OnClick = [this] { GroupBox2Click(); };
    ScaleH.OnKeyPress = [this](char16_t& key) { ScaleHKeyPress(key); };
    Takasa.OnKeyPress = [this](char16_t& key) { TakasaKeyPress(key); };
    Antena.OnKeyPress = [this](char16_t& key) { AntenaKeyPress(key); };
    butPlot.OnClick = [this] { butPlotClick(); };
    Quit.OnClick = [this] { QuitClick(); };
}

TOudanbutuPlot::~TOudanbutuPlot() = default;

void TOudanbutuPlot::CreatePictureButtons() {
    using Handler = void (TOudanbutuPlot::*)();
    // SBDen3 keeps the handler name it was given: SBDen2Clickzz.
    static constexpr std::array<Handler, 24> kWireButtonHandlers = {
        &TOudanbutuPlot::SBDen1Click,  &TOudanbutuPlot::SBDen2Click,  &TOudanbutuPlot::SBDen2Clickzz,
        &TOudanbutuPlot::SBDen4Click,  &TOudanbutuPlot::SBDen5Click,  &TOudanbutuPlot::SBDen6Click,
        &TOudanbutuPlot::SBDen7Click,  &TOudanbutuPlot::SBDen8Click,  &TOudanbutuPlot::SBDen9Click,
        &TOudanbutuPlot::SBDen10Click, &TOudanbutuPlot::SBDen11Click, &TOudanbutuPlot::SBDen12Click,
        &TOudanbutuPlot::SBDen13Click, &TOudanbutuPlot::SBDen14Click, &TOudanbutuPlot::SBDen15Click,
        &TOudanbutuPlot::SBDen16Click, &TOudanbutuPlot::SBDen17Click, &TOudanbutuPlot::SBDen18Click,
        &TOudanbutuPlot::SBDen19Click, &TOudanbutuPlot::SBDen20Click, &TOudanbutuPlot::SBDen21Click,
        &TOudanbutuPlot::SBDen22Click, &TOudanbutuPlot::SBDen23Click, &TOudanbutuPlot::SBDen24Click,
    };
    static constexpr std::array<Handler, 4> kHouseButtonHandlers = {
        &TOudanbutuPlot::SBHouse1Click,
        &TOudanbutuPlot::SBHouse2Click,
        &TOudanbutuPlot::SBHouse3Click,
        &TOudanbutuPlot::SBHouse4Click,
    };
    for (int n = 1; n <= static_cast<int>(SPButton.size()); ++n) {
        auto& button = SPButton[static_cast<std::size_t>(n - 1)];
        button = std::make_unique<ui::SpeedButton>(GroupBox1, Numbered(u"SBDen", n));
        button->SetGlyph(WirePictureName(n, false));
        button->SetFlat(true);
        button->OnClick = [this, handler = kWireButtonHandlers[static_cast<std::size_t>(n - 1)]] {
            (this->*handler)();
        };
    }
    for (int n = 1; n <= static_cast<int>(SBButHous.size()); ++n) {
        auto& button = SBButHous[static_cast<std::size_t>(n - 1)];
        button = std::make_unique<ui::SpeedButton>(GroupBox2, Numbered(u"SBHouse", n));
        button->SetGlyph(HousePictureName(n, false));
        button->SetFlat(true);
        button->OnClick = [this, handler = kHouseButtonHandlers[static_cast<std::size_t>(n - 1)]] {
            (this->*handler)();
        };
    }
}

// The settings path is the suite's one fixed file. A missing IJCAD is reported but
// the window opens all the same.
void TOudanbutuPlot::FormCreate() {
    const cadlink::CrossingToolSettings settings = cadlink::CrossingToolSettings::Load(App().Services().profile);
    SetBounds(settings.window.left, settings.window.top, settings.window.width, settings.window.height);
    ScaleH.SetText(settings.scale);

    cad_.CheckCadRunning();

    WirePattern = OldWirePattern = 0;
    HousePattern = OldHousePattern = 0;
    rdoDensen.SetChecked(true);
    Set_CaptionColor();
    GroupBox1.SetEnabled(true);
    GroupBox2.SetEnabled(false);
    FormResize();
}

void TOudanbutuPlot::FormShow() {
    Takasa.SetFocus();
}

// Everything in proportion to the client area; the picture buttons as they must
// stand (PlacePictureButtons).
void TOudanbutuPlot::FormResize() {
    const int w = ClientWidth();
    const int h = ClientHeight();
    rdoDensen.SetBounds(Portion(0.03, w), Portion(0.02, h), Portion(0.25, w), kRadioHeight);
    rdoHous.SetBounds(Portion(0.65, w), Portion(0.02, h), Portion(0.25, w), kRadioHeight);
    GroupBox1.SetBounds(Portion(0.02, w), Portion(0.10, h), Portion(0.60, w), Portion(0.63, h));
    GroupBox2.SetBounds(Portion(0.64, w), Portion(0.10, h), Portion(0.34, w), Portion(0.63, h));

    const int w1 = GroupBox1.Width();
    const int h1 = GroupBox1.Height();
    rdoHasira1.SetBounds(Portion(0.06, w1), Portion(0.10, h1), Portion(0.30, w1), kRadioHeight);
    rdoHasira2.SetBounds(Portion(0.40, w1), Portion(0.10, h1), Portion(0.30, w1), kRadioHeight);

    // The antenna controls between the antenna options and the house buttons.
    const int w2 = GroupBox2.Width();
    const int h2 = GroupBox2.Height();
    rdoAnteOK.SetBounds(Portion(0.06, w2), Portion(0.10, h2), Portion(0.90, w2), kRadioHeight);
    rdoAnteNO.SetBounds(Portion(0.06, w2), Portion(0.24, h2), Portion(0.90, w2), kRadioHeight);
    Label3.SetLeft(Portion(0.06, w2));
    Label3.SetTop(Portion(0.43, h2));
    Antena.SetBounds(Portion(0.35, w2), Portion(0.40, h2), Portion(0.50, w2), kEditHeight);

    const int row = Portion(0.78, h);
    Label1.SetLeft(Portion(0.03, w));
    Label1.SetTop(row + 3);
    ScaleH.SetBounds(Portion(0.25, w), row, Portion(0.12, w), kEditHeight);
    Label2.SetLeft(Portion(0.42, w));
    Label2.SetTop(row + 3);
    Takasa.SetBounds(Portion(0.52, w), row, Portion(0.12, w), kEditHeight);
    butPlot.SetBounds(Portion(0.66, w), Portion(0.77, h), Portion(0.15, w), Portion(0.10, h));
    Quit.SetBounds(Portion(0.83, w), Portion(0.77, h), Portion(0.15, w), Portion(0.10, h));
    PlacePictureButtons();
}

// Wire buttons 24 pixels square, a column 0.14 of the group box's width and a row
// 0.16 of its height apart. House buttons in one row at 0.7 of their box's height,
// 0.21 of its height high and of its width wide, 0.2 of its width apart.
void TOudanbutuPlot::PlacePictureButtons() {
    const int w1 = GroupBox1.Width();
    const int h1 = GroupBox1.Height();
    for (int n = 1; n <= static_cast<int>(SPButton.size()); ++n) {
        const GridPlace place = WireButtonPlace(n);
        SPButton[static_cast<std::size_t>(n - 1)]->SetBounds(Portion(0.06 + 0.14 * place.column, w1),
                                                             Portion(0.27 + 0.16 * place.row, h1), kWireButtonSize,
                                                             kWireButtonSize);
    }
    const int w2 = GroupBox2.Width();
    const int h2 = GroupBox2.Height();
    for (int n = 1; n <= static_cast<int>(SBButHous.size()); ++n) {
        SBButHous[static_cast<std::size_t>(n - 1)]->SetBounds(Portion(0.08 + 0.2 * (n - 1), w2), Portion(0.70, h2),
                                                              Portion(0.21, w2), Portion(0.21, h2));
    }
}

// Closing by 終了 or by the close box keeps the position and the scale; the
// selections, heights and the antenna value are not kept.
void TOudanbutuPlot::FormClose(ui::CloseAction&) {
    cadlink::CrossingToolSettings settings;
    settings.window = {Top(), Left(), Height(), Width()};
    settings.scale = ScaleH.Text();
    settings.Save(App().Services().profile);
}

void TOudanbutuPlot::QuitClick() {
    Close();
}

}  // namespace oudan
