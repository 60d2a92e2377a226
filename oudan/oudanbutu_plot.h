// TOudanbutuPlot, the one window of KndrOudan2025: draws wires on a pole (24
// arrangements, with or without the pole) or a house (4 shapes, with or without an
// antenna) into a cross-section drawing at the points the user picks, sized by the
// section's vertical scale.
//
//   oudanbutu_plot.cpp          creation, settings, layout, closing
//   oudanbutu_plot_select.cpp   mode and option buttons, caption colours, picture buttons
//   oudanbutu_plot_keys.cpp     the key rules of 縮尺, 高さ and アンテナの高さ
//   oudanbutu_plot_draw.cpp     プロット: checks, picks, roof, the symbols' sends
#pragma once
#include <array>
#include <memory>

#include "cadlink/connection.h"
#include "cadlink/drawable.h"
#include "forms/settings_menu.h"
#include "oudan/shapes.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/container.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace oudan {

// The program's title (the window's own caption says 2025).
inline constexpr char16_t kApplicationTitle[] = u"KNDR横断物プロット2023";
inline constexpr char16_t kFormCaption[] = u"KNDR横断物プロット2025";

class TOudanbutuPlot : public ui::Form {
  public:
    explicit TOudanbutuPlot(ui::Application& app);
    ~TOudanbutuPlot() override;

    // After a selection: the previous button back to its normal picture, the newly
    // selected one to its selected picture.
    void SBButtonColor_Densen();
    void SBButtonColor_House();

    // --- state
    int WirePattern = 0;  // 0 none, 1 … 24
    int OldWirePattern = 0;
    int HousePattern = 0;  // 0 none, 1 … 4
    int OldHousePattern = 0;
    int Scale = 0;            // S of 縮尺 縦 = １：S, as of the last plot
    double VerticalUnit = 0;  // drawing units per metre of height, 2000000 / S
    Pt BasePoint;             // foot of the pole, or the first foot of the house
    Pt SecondPoint;           // the other foot of the house

    // --- controls
    ui::RadioButton rdoDensen{*this, u"rdoDensen"};
    ui::GroupBox GroupBox1{*this, u"GroupBox1"};
    ui::RadioButton rdoHasira1{GroupBox1, u"rdoHasira1"};
    ui::RadioButton rdoHasira2{GroupBox1, u"rdoHasira2"};
    ui::RadioButton rdoHous{*this, u"rdoHous"};
    ui::GroupBox GroupBox2{*this, u"GroupBox2"};
    ui::RadioButton rdoAnteOK{GroupBox2, u"rdoAnteOK"};
    ui::RadioButton rdoAnteNO{GroupBox2, u"rdoAnteNO"};
    ui::Label Label3{GroupBox2, u"Label3"};
    ui::Edit Antena{GroupBox2, u"Antena"};
    ui::Label Label1{*this, u"Label1"};
    ui::Edit ScaleH{*this, u"ScaleH"};
    ui::Label Label2{*this, u"Label2"};
    ui::Edit Takasa{*this, u"Takasa"};
    ui::Button butPlot{*this, u"butPlot"};
    ui::Button Quit{*this, u"Quit"};
    forms::SettingsSystemMenu SettingsMenu{*this};
    // The picture buttons in the order of their numbers: SBDen1 … SBDen24 in
    // GroupBox1, SBHouse1 … SBHouse4 in GroupBox2.
    std::array<std::unique_ptr<ui::SpeedButton>, 24> SPButton;
    std::array<std::unique_ptr<ui::SpeedButton>, 4> SBButHous;

  private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose(ui::CloseAction& action);

    void rdoDensenClick();
    void rdoHousClick();
    void rdoHasira1Click();
    void rdoHasira2Click();
    void rdoAnteOKClick();
    void rdoAnteNOClick();
    void GroupBox1Click();
    void GroupBox2Click();
    void Set_CaptionColor();

    // Every picture button has its handler; they share the selection by number.
    void SBDenClick(int number);
    void SBHouseClick(int number);
    void SBDen1Click() { SBDenClick(1); }
    void SBDen2Click() { SBDenClick(2); }
    void SBDen2Clickzz() { SBDenClick(3); }  // the handler of SBDen3
    void SBDen4Click() { SBDenClick(4); }
    void SBDen5Click() { SBDenClick(5); }
    void SBDen6Click() { SBDenClick(6); }
    void SBDen7Click() { SBDenClick(7); }
    void SBDen8Click() { SBDenClick(8); }
    void SBDen9Click() { SBDenClick(9); }
    void SBDen10Click() { SBDenClick(10); }
    void SBDen11Click() { SBDenClick(11); }
    void SBDen12Click() { SBDenClick(12); }
    void SBDen13Click() { SBDenClick(13); }
    void SBDen14Click() { SBDenClick(14); }
    void SBDen15Click() { SBDenClick(15); }
    void SBDen16Click() { SBDenClick(16); }
    void SBDen17Click() { SBDenClick(17); }
    void SBDen18Click() { SBDenClick(18); }
    void SBDen19Click() { SBDenClick(19); }
    void SBDen20Click() { SBDenClick(20); }
    void SBDen21Click() { SBDenClick(21); }
    void SBDen22Click() { SBDenClick(22); }
    void SBDen23Click() { SBDenClick(23); }
    void SBDen24Click() { SBDenClick(24); }
    void SBHouse1Click() { SBHouseClick(1); }
    void SBHouse2Click() { SBHouseClick(2); }
    void SBHouse3Click() { SBHouseClick(3); }
    void SBHouse4Click() { SBHouseClick(4); }

    void ScaleHKeyPress(char16_t& key);
    void TakasaKeyPress(char16_t& key);
    void AntenaKeyPress(char16_t& key);

    void butPlotClick();
    void QuitClick();
    void DrawWirePattern(double e);
    void DrawHouse(double antennaOffset, double eave, double ridge);
    // Says which value the CAD cannot take and gives its box the focus.
    void Refuse(const cadlink::DrawableCheck& check);

    void CreatePictureButtons();
    void PlacePictureButtons();

    cadlink::CadLink cad_;
};

}  // namespace oudan
