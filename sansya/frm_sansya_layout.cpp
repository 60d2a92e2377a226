// The proportional layout of the three pages, the line-type lists, and the tabs the
// window draws itself. Sizes are fractions of the window's or the page control's
// size, rounded to the nearest pixel (halves to even); fixed sizes are pixels.
#include <cmath>
#include <vector>

#include "platform/whole_number.h"
#include "sansya/frm_sansya.h"

namespace sansya {

namespace {

// A fraction of a window size is a pixel of that window: it always fits an int.
// Halves go to the even neighbour, as they always did here.
int Scale(int size, double fraction) {
    // std::nearbyint rounds in the current rounding mode, which by default gives the
    // halves-to-even result: Scale(25, 0.5) is 12.5 and gives 12, while Scale(27, 0.5) is 13.5 and
    // gives 14. Should TruncatedWhole yield no value, the size becomes 0.
    return platform::TruncatedWhole<int>(std::nearbyint(size * fraction)).value_or(0);
}

// The chord list is shown in ComboBox1; the height list, next, is shown in ComboBox2.
const std::vector<std::u16string> kBaseLinetypes{u"CENTER",  u"CENTER2",  u"CENTERX2",
                                                 u"DASHDOT", u"DASHDOT2", u"DASHDOTX2"};
const std::vector<std::u16string> kHeightLinetypes{u"DASHED", u"DASHED2", u"DASHEDX2",
                                                   u"HIDDEN", u"HIDDEN2", u"HIDDENX2"};
const std::vector<std::u16string> kBaseWidths{u"ByLayer", u"ByBlock", u"0.09", u"0.13", u"0.18", u"0.20"};
// Both table line-type lists use these two entries: ComboBox4 for the frame and ComboBox6 for the
// inner rules.
const std::vector<std::u16string> kTableLinetypes{u"ByLayer", u"Continuous"};
// The frame widths run up to 0.40. The rule widths below stop at 0.25 and are shown in ComboBox7.
const std::vector<std::u16string> kFrameWidths{u"ByLayer", u"ByBlock", u"0.09", u"0.13", u"0.18",
                                               u"0.20",    u"0.25",    u"0.30", u"0.35", u"0.40"};
const std::vector<std::u16string> kRuleWidths{u"ByLayer", u"ByBlock", u"0.09", u"0.13", u"0.18", u"0.20", u"0.25"};

// Fills a list afresh. What the user chose (or typed) stays chosen: an item by its
// position, a typed text as the text.
void Refill(ui::ComboBox& box, const std::vector<std::u16string>& items) {
    // The index and text are read before SetItems replaces the items. An index of -1, or one past
    // the new list's end (7 in a six-item list), is not restored, so the typed text is used
    // instead. An empty text leaves the box as SetItems left it.
    int index = box.ItemIndex();
    std::u16string typed = box.Text();
    box.SetItems(items);
    if (index >= 0 && index < static_cast<int>(items.size())) {
        box.SetItemIndex(index);
    } else if (!typed.empty()) {
        box.SetText(typed);
    }
}

// A caption and its edit or list on one row.
void Row(ui::Label& caption, int captionLeft, ui::Control& field, int fieldLeft, int top, int width, int height) {
    // Only the caption's position is set, 4 pixels below the field's top. The caption keeps its
    // own size.
    caption.SetLeft(captionLeft);
    caption.SetTop(top + 4);
    field.SetBounds(fieldLeft, top, width, height);
}

}  // namespace

// The page control sits 2% in and 1.2% down, at 92% by 91% of the window. A 600×500 window gives
// bounds of 12, 6, 552, 455. The three pages are laid out from the page control's size as read
// back, and then the lists are refilled.
void TfrmSansya::FormResize() {
    const int wf = Width();
    const int hf = Height();
    PageControl1.SetBounds(Scale(wf, 0.02), Scale(hf, 0.012), Scale(wf, 0.92), Scale(hf, 0.91));
    const int w = PageControl1.Width();
    const int h = PageControl1.Height();
    LayOutWorkPage(w, h);
    LayOutSettingsPage(w, h);
    Linetype_Setting();
}

void TfrmSansya::LayOutWorkPage(int w, int h) {
    // Button1 and butKeisan share these sizes. With a page of 552×455 they are 232 (from 231.84)
    // by 36 (from 36.4). butReset and butQuit keep the height but have their own width of 30%.
    const int buttonWidth = Scale(w, 0.42);
    const int buttonHeight = Scale(h, 0.08);
    Button1.SetBounds(Scale(w, 0.26), Scale(h, 0.03), buttonWidth, buttonHeight);

    GroupBox7.SetBounds(Scale(w, 0.04), Scale(h, 0.14), Scale(w, 0.9), Scale(h, 0.24));
    const int gw = GroupBox7.Width();
    const int gh = GroupBox7.Height();
    // grpDirect takes the right half of GroupBox7. rdoAuto and rdo2hen stay in the left 42%.
    grpDirect.SetBounds(Scale(gw, 0.47), Scale(gh, 0.18), Scale(gw, 0.48), Scale(gh, 0.72));
    rdoAuto.SetBounds(10, Scale(gh, 0.3), Scale(gw, 0.42), 18);
    rdo2hen.SetBounds(10, Scale(gh, 0.6), Scale(gw, 0.42), 18);
    const int dw = grpDirect.Width();
    const int dh = grpDirect.Height();
    rdoRight.SetBounds(8, Scale(dh, 0.15), dw - 12, 18);
    rdoUp.SetBounds(8, Scale(dh, 0.43), dw - 12, 18);
    rdoLeft.SetBounds(8, Scale(dh, 0.71), dw - 12, 18);

    butKeisan.SetBounds(Scale(w, 0.06), Scale(h, 0.42), buttonWidth, buttonHeight);
    const int noLeft = Scale(w, 0.68);
    const int noTop = Scale(h, 0.42);
    // The NO edit and its scroll bar share a height of 85% of a button's: 36 gives 31 (from 30.6).
    // The bar sits right after the edit's 38 pixels, and the 25-pixel label sits just before the
    // edit. AutoSize is turned off so that these fixed bounds hold.
    const int noHeight = Scale(buttonHeight, 0.85);
    edtNo.SetBounds(noLeft, noTop, 38, noHeight);
    ScrollBar1.SetBounds(noLeft + 38, noTop, 22, noHeight);
    lblNo.SetAutoSize(false);
    lblNo.SetBounds(noLeft - 25, noTop + 4, 25, 16);

    grpTable.SetBounds(Scale(w, 0.04), Scale(h, 0.54), Scale(w, 0.9), Scale(h, 0.24));
    const int tw = grpTable.Width();
    const int th = grpTable.Height();
    Row(lblStartNo, Scale(tw, 0.06), edtStartNo, Scale(tw, 0.35), Scale(th, 0.25), 41, 24);
    Row(lblEndNo, Scale(tw, 0.06), edtEndNo, Scale(tw, 0.35), Scale(th, 0.52), 41, 24);
    butTablePlot.SetBounds(Scale(tw, 0.63), Scale(th, 0.30), 80, 43);

    butReset.SetBounds(Scale(w, 0.13), Scale(h, 0.82), Scale(w, 0.3), buttonHeight);
    butQuit.SetBounds(Scale(w, 0.58), Scale(h, 0.82), Scale(w, 0.3), buttonHeight);
}

void TfrmSansya::LayOutSettingsPage(int w, int h) {
    // The three digits groups are each 29% of the page wide and stand in a row, 8 pixels apart.
    // With w = 552, each is 160 wide and their lefts are 13, 181 and 349.
    const int gw = Scale(w, 0.29);
    const int gh = Scale(h, 0.34);
    int left = Scale(w, 0.023);
    struct DigitsGroup {
        ui::GroupBox* box;
        ui::Edit* edit;
        ui::ScrollBar* bar;
        ui::RadioButton* radios[3];
    };
    // Each DigitsGroup is copied, but it holds only pointers, so the form's own controls are the
    // ones placed.
    for (DigitsGroup g : {DigitsGroup{&grpLength, &edtL, &ScrollBar2, {&radSuteL, &radSisyaL, &radAgeL}},
                          DigitsGroup{&grpArea, &edtA, &ScrollBar3, {&radSuteA, &radSisyaA, &radAgeA}},
                          DigitsGroup{&grpFinal, &edtE, &ScrollBar4, {&radSuteE, &radSisyaE, &radAgeE}}}) {
        g.box->SetBounds(left, Scale(h, 0.01), gw, gh);
        const int editTop = Scale(gh, 0.15);
        const int editHeight = Scale(gh, 0.18);
        const int editWidth = Scale(gw, 0.45);
        g.edit->SetBounds(8, editTop, editWidth, editHeight);
        g.bar->SetBounds(43, editTop - 1, Scale(editWidth, 0.6), editHeight + 2);
        // The three rounding choices stand at 42%, 60% and 78% of the group's height.
        const double radioTops[3] = {0.42, 0.6, 0.78};
        for (int i = 0; i < 3; ++i) {
            g.radios[i]->SetBounds(8, Scale(gh, radioTops[i]), gw - 12, 18);
        }
        left += gw + 8;
    }

    grpLabels.SetBounds(Scale(w, 0.023), Scale(h, 0.37), Scale(w, 0.93), Scale(h, 0.27));
    const int lw = grpLabels.Width();
    const int lh = grpLabels.Height();
    // The label-size group splits into two columns at half its width. Right-hand captions start at
    // half + 4 and their fields at half + 70.
    const int half = Scale(lw, 0.5);
    Row(lblMojiH, 8, edtMojiH, 70, Scale(lh, 0.22), 45, 21);
    Row(lblNoMojiH, half + 4, edtNoMojiH, half + 70, Scale(lh, 0.22), 45, 21);
    Row(lblNoArc, 8, edtNoArc, 70, Scale(lh, 0.58), 45, 21);
    Row(lblDist, half + 4, edtDist, half + 70, Scale(lh, 0.58), 45, 20);

    grpTableSize.SetBounds(Scale(w, 0.023), Scale(h, 0.66), Scale(w, 0.93), Scale(h, 0.265));
    const int sw = grpTableSize.Width();
    const int sh = grpTableSize.Height();
    Row(lblTxtMojiH, 8, edtTxtMojiH, 56, Scale(sh, 0.22), 43, 21);
    Row(lblTxtLine, Scale(sw, 0.5) + 4, edtTxtLine, Scale(sw, 0.5) + 56, Scale(sh, 0.22), 43, 21);
    Row(lblW, 8, edtW, 56, Scale(sh, 0.58), 165, 21);
}

// Fills the seven lists (keeping the choices) and places the page's controls.
void TfrmSansya::Linetype_Setting() {
    // The lists are refilled on every resize, so the position or text of each choice survives each
    // new fill.
    Refill(ComboBox1, kBaseLinetypes);
    Refill(ComboBox2, kHeightLinetypes);
    Refill(ComboBox3, kBaseWidths);
    Refill(ComboBox4, kTableLinetypes);
    Refill(ComboBox5, kFrameWidths);
    Refill(ComboBox6, kTableLinetypes);
    Refill(ComboBox7, kRuleWidths);
    // The page control already has its new bounds from FormResize, so this page follows them.
    LayOutLinetypePage(PageControl1.Width(), PageControl1.Height());
}

void TfrmSansya::LayOutLinetypePage(int w, int h) {
    // The table-lines group is placed under this one, 9 pixels below its bottom, at 7 + bh + 9.
    grpBaseLines.SetBounds(5, 7, Scale(w, 0.93), Scale(h, 0.53));
    const int bw = grpBaseLines.Width();
    const int bh = grpBaseLines.Height();
    const int listWidth = Scale(bw, 0.4);
    grpLinetypes.SetBounds(10, 24, Scale(bw, 0.9), Scale(bh, 0.67));
    const int lh = grpLinetypes.Height();
    Row(lblComboBox1, 30, ComboBox1, 110, Scale(lh, 0.12), listWidth, 21);
    Row(lblEditTeihen, 30, EditTeihen, 110, Scale(lh, 0.33), listWidth, 21);
    Row(lblComboBox2, 30, ComboBox2, 110, Scale(lh, 0.54), listWidth, 21);
    Row(lblEditSuisen, 30, EditSuisen, 110, Scale(lh, 0.75), listWidth, 21);
    // The width list's row comes after grpLinetypes: its top is 8 pixels past that group's
    // 24-pixel top plus its height.
    Row(lblComboBox3, 40, ComboBox3, 120, 24 + grpLinetypes.Height() + 8, listWidth, 21);

    grpTableLines.SetBounds(5, 7 + bh + 9, Scale(w, 0.93), Scale(h, 0.36));
    const int th = grpTableLines.Height();
    Row(lblComboBox4, 40, ComboBox4, 120, Scale(th, 0.14), listWidth, 21);
    Row(lblComboBox5, 40, ComboBox5, 120, Scale(th, 0.34), listWidth, 21);
    Row(lblComboBox6, 12, ComboBox6, 120, Scale(th, 0.54), listWidth, 21);
    Row(lblComboBox7, 40, ComboBox7, 120, Scale(th, 0.74), listWidth, 21);
}

// Silver tabs, the active one lime, the caption 4 pixels in from the corner.
void TfrmSansya::PageControl1DrawTab(int index, const ui::Rect& rect, bool active) {
    ui::Canvas& canvas = PageControl1.Canvas();
    // The brush colour is set before FillRect so that the fill uses it. A tab whose index has no
    // page is filled but gets no caption.
    canvas.Brush().Color = active ? ui::clLime : ui::clSilver;
    canvas.FillRect(rect);
    if (ui::TabSheet* page = PageControl1.Page(index)) {
        canvas.TextOut(rect.Left + 4, rect.Top + 4, page->Caption());
    }
}

}  // namespace sansya
