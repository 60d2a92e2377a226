// TfrmKiso: the page flow (Next, Back), the legs on page 2, the shape and view
// options, and the checks that "プロット" makes before the plot run.
#include "cadlink/cad_number.h"
#include "cadlink/drawable.h"
#include "fieldplot/foundation/drawing_check.h"
#include "fieldplot/foundation/kiso_form.h"
#include "platform/conversion.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

// A stored value as its box shows it: "0.000", or nothing for 0 (tower values).
std::u16string TowerText(double value) {
    return value == 0 ? std::u16string() : cadlink::FormatFixed3(value);
}

// Marks a page as being filled for as long as it lives.
class Filling {
  public:
    explicit Filling(bool& flag) : flag_(flag) { flag_ = true; }
    ~Filling() { flag_ = false; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void TfrmKiso::cmdNextClick() {
    if (Page == 3) {
        PlotClick();
        return;
    }
    LeavePage();
    GoToPage(Page + 1);
}

void TfrmKiso::cmdBackClick() {
    if (Page == 1) {
        return;
    }
    LeavePage();
    GoToPage(Page - 1);
}

// What the page shows is stored before the page changes; a box that holds no
// number ends the change there, keeping what was read before it.
void TfrmKiso::LeavePage() {
    if (Page == 1) {
        double* tower[] = {&Input.BendWidth, &Input.RootOpening, &Input.TowerHeight};
        double* kept[] = {&session_.BendWidth, &session_.RootOpening, &session_.TowerHeight};
        for (int box = 1; box <= 3; ++box) {
            if (!Box(box).Text().empty()) {
                *tower[box - 1] = platform::StrToFloat(Box(box).Text());
                *kept[box - 1] = *tower[box - 1];
            }
        }
    } else if (Page == 2) {
        Collect_Leg();
    } else if (!Edit1.Text().empty()) {
        Input.Scale = platform::StrToFloat(Edit1.Text());
    }
    StorePageSize();
}

void TfrmKiso::GoToPage(int page) {
    Page = page;
    for (int box = 12; box <= kBoxCount; ++box) {
        Box(box).Hide();
    }
    if (Page >= 2) {
        SetShapeOptions();
    }
    TakePageSize();
    Layout();
    if (Page == 1) {
        Edit1.SetText(TowerText(Input.BendWidth));
        Edit2.SetText(TowerText(Input.RootOpening));
        Edit3.SetText(TowerText(Input.TowerHeight));
    } else if (Page == 2) {
        Fill_Leg();
    } else {
        // The stored view comes back as it was; a click on its option would also
        // choose that view's first pair, which is no choice the user made.
        const Filling filling(filling_);
        Edit1.SetText(cadlink::CadNumber(Input.Scale));
        ShowViewKind(Input.ViewKind);
        optCA.SetChecked(true);
        ui::RadioButton* face[] = {&optCD, &optBA, &optBC, &optAD};
        face[CurrentLeg - 1]->SetChecked(true);
    }
    Invalidate();
    if (Page == 3) {
        cmdNext.SetFocus();
    } else {
        Edit1.SetFocus();
    }
}

// Every shown box that holds text becomes the current leg's value of its row.
void TfrmKiso::Collect_Leg() {
    for (int box = 1; box <= TypeBoxes(); ++box) {
        const std::u16string& text = Box(box).Text();
        if (text.empty()) {
            continue;
        }
        BoxValue(Input, CurrentLeg, box) = platform::StrToFloat(text);
        Entered[static_cast<size_t>(box - 1)] = true;
        if (box == 2) {
            KatatsugiEntered[static_cast<size_t>(CurrentLeg)] = true;
        } else if (box == 3) {
            PostTsugiEntered[static_cast<size_t>(CurrentLeg)] = true;
        }
    }
}

// A leg's own values; from box 4 on a value of 0 shows the previous leg's, so that
// Enter takes over the neighbour's dimensions (leg a shows its own 0). Rows that no
// leg has been given yet stay empty. Checking the leg's button is no leg change: the
// boxes still show another leg, or page 3, and are not collected.
void TfrmKiso::Fill_Leg() {
    const Filling filling(filling_);
    ui::RadioButton* legs[] = {&optLegA, &optLegB, &optLegC, &optLegD};
    legs[CurrentLeg - 1]->SetChecked(true);
    for (int box = 1; box <= TypeBoxes(); ++box) {
        double value = BoxValue(Input, CurrentLeg, box);
        if (box >= 4 && value == 0 && CurrentLeg > 1) {
            value = BoxValue(Input, CurrentLeg - 1, box);
        }
        Box(box).SetText(Entered[static_cast<size_t>(box - 1)] ? cadlink::FormatFixed3(value) : u"");
    }
}

void TfrmKiso::ChangeLeg(int leg) {
    Collect_Leg();
    CurrentLeg = leg;
    Fill_Leg();
    Edit1.SetFocus();
}

void TfrmKiso::optLegClick(int leg) {
    if (Page == 2 && !filling_) {
        ChangeLeg(leg);
    }
}

void TfrmKiso::SetShapeOptions() {
    optRound.SetChecked(Input.PillarShape == 1);
    optSquare.SetChecked(Input.PillarShape == 2);
    optRound.SetFontColor(Input.PillarShape == 1 ? ui::clLime : ui::clWindowText);
    optSquare.SetFontColor(Input.PillarShape == 2 ? ui::clLime : ui::clWindowText);
}

void TfrmKiso::optShapeClick(int shape) {
    Input.PillarShape = shape;
    SetShapeOptions();
    Edit1.SetFocus();
}

void TfrmKiso::optRootClick() {
    Edit1.SetFocus();
}

// A click on a view option also chooses the view's first pair of legs.
void TfrmKiso::optViewClick(int viewKind) {
    if (filling_) {
        return;
    }
    ShowViewKind(viewKind);
    if (viewKind == 2) {
        optCA.SetChecked(true);
    } else if (viewKind == 3) {
        optCD.SetChecked(true);
    }
    if (Edit1.CanFocus()) {
        Edit1.SetFocus();
    }
}

// The section choices are offered only as far as the section drawings are there.
void TfrmKiso::ShowViewKind(int viewKind) {
    Input.ViewKind = viewKind;
    optPlan.SetChecked(viewKind == 1);
    optDiagonal.SetChecked(viewKind == 2);
    optFace.SetChecked(viewKind == 3);
    const bool sections = session_.Sections.Complete();
    optDiagonal.SetEnabled(sections);
    optFace.SetEnabled(sections);
    for (ui::RadioButton* o : {&optCA, &optBD}) {
        o->SetEnabled(viewKind == 2);
    }
    for (ui::RadioButton* o : {&optCD, &optBA, &optBC, &optAD}) {
        o->SetEnabled(viewKind == 3);
    }
}

bool TfrmKiso::CheckInput() {
    if (Input.BendWidth == 0 || Input.RootOpening == 0 || Input.TowerHeight == 0) {
        ShowMessage(u"鉄塔条件を正しく入力して下さい。");
        return false;
    }
    for (int box = 1; box <= TypeBoxes(); ++box) {
        if (!Entered[static_cast<size_t>(box - 1)]) {
            ShowMessage(u"基礎条件を正しく入力して下さい。");
            return false;
        }
    }
    for (int leg = 1; leg <= kLegCount; ++leg) {
        if (!KatatsugiEntered[static_cast<size_t>(leg)] || !PostTsugiEntered[static_cast<size_t>(leg)]) {
            ShowMessage(u"基礎条件を正しく入力して下さい。");
            CurrentLeg = leg;
            return false;
        }
    }
    const double scale = platform::StrToFloat(Edit1.Text());
    if (scale == 0) {
        ShowMessage(u"縮尺を正しく入力して下さい。");
        return false;
    }
    Input.Scale = scale;
    // Dimensions that leave a leg's geometry undefined would draw from infinities.
    for (int leg = 1; leg <= kLegCount; ++leg) {
        if (std::u16string problem = LegGeometryProblem(Input, leg); !problem.empty()) {
            ShowMessage(problem);
            CurrentLeg = leg;
            return false;
        }
    }
    // No dimension from box 4 on may be 0, as Enter refuses it; a leg that shows
    // "0.000" (left empty) and was left by its button or "Next" would draw a slab
    // collapsed to a line.
    for (int leg = 1; leg <= kLegCount; ++leg) {
        for (int box = 4; box <= TypeBoxes(); ++box) {
            if (BoxValue(Input, leg, box) == 0) {
                ShowMessage(u"基礎条件を正しく入力して下さい。");
                CurrentLeg = leg;
                return false;
            }
        }
    }
    // Numbers the CAD cannot take are refused before the insertion point is asked for.
    if (DrawingProblem problem = CheckDrawable(Input); !problem.message.empty()) {
        ShowMessage(problem.message);
        if (problem.leg != 0) {
            CurrentLeg = problem.leg;
        }
        return false;
    }
    return true;
}

// The window stays on page 3 whatever the outcome, a box without a number included.
void TfrmKiso::PlotClick() {
    auto stayOnPage3 = [this] {
        Invalidate();
        if (cmdNext.CanFocus()) {
            cmdNext.SetFocus();
        }
    };
    try {
        if (CheckInput()) {
            Input.RootOpeningAtFL = optFL.Checked();
            if (Input.ViewKind == 2) {
                Input.SectionChoice = optCA.Checked() ? 1 : 2;
            } else if (Input.ViewKind == 3) {
                Input.SectionChoice = optCD.Checked() ? 3 : optBA.Checked() ? 4 : optBC.Checked() ? 5 : 6;
            }
            // At the picked point a coordinate may still go beyond what the CAD takes;
            // a larger scale is what brings it back.
            const std::u16string caption = Caption();
            cadlink::LongActionWindow window;
            window.ask = [this](const std::u16string& question) {
                return App().MessageBox(question, u"確認", platform::MessageButtons::YesNo,
                                        platform::MessageIcon::Question) == platform::MessageAnswer::Yes;
            };
            // The wizard has no busy label: its caption tells how far the drawing is.
            window.show = [this, &caption](const std::u16string& text) {
                SetCaption(caption + u"　作図中 " + text);
                Repaint();
            };
            std::u16string stopMessage;
            const bool drawable = PlotFoundation(cad_, Input, session_.Point, session_.Sections, window, &stopMessage);
            SetCaption(caption);
            if (!drawable) {
                ShowMessage(cadlink::UndrawableMessage(u"縮尺"));
            } else if (!stopMessage.empty()) {
                ShowMessage(stopMessage);
            }
        }
    } catch (...) {
        stayOnPage3();
        throw;
    }
    stayOnPage3();
}

}  // namespace fieldplot
