/*
 * Checks the naming helpers the Win32 layer uses to publish controls to outside drivers. ControlId
 * maps a name to a fixed id inside a range, and IdAllocator hands those ids out, moving past taken
 * ones. Property names are built for controls, menu items and captions, and cell requests pack a
 * column, a row and flags into one unsigned value. ShownCaptionLines is compared with the text a
 * control would draw.
 */
#include "ui/win32/remote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace {

using ui::win32::ControlId;
using ui::win32::IdAllocator;

TEST(ControlId, IsStableAndInTheNamedRange) {
    // Covers ASCII, digits, non-ASCII and a one-letter name; each must map to the same id on every
    // call. Distinctness is checked only for the two similar names below.
    for (const char16_t* name : {u"edtNumber1", u"butPlot", u"lbl116", u"高圧", u"x"}) {
        const int id = ControlId(name);
        EXPECT_EQ(id, ControlId(name));
        EXPECT_GE(id, ui::win32::kFirstId);
        EXPECT_LE(id, ui::win32::kLastId);
    }
    EXPECT_NE(ControlId(u"edtNumber1"), ControlId(u"edtNumber2"));
}

TEST(IdAllocator, ANameGetsItsOwnIdWhenFree) {
    IdAllocator ids;
    EXPECT_EQ(ids.Take(u"txtMoji"), ControlId(u"txtMoji"));
    EXPECT_EQ(ids.Take(u"txtKakudo"), ControlId(u"txtKakudo"));
}

TEST(IdAllocator, ATakenIdMovesOnAndComesBackWhenReleased) {
    IdAllocator ids;
    // A second control with the same name takes the next id. Once the first is released, the
    // name's own id is free again and is handed out first.
    const int first = ids.Take(u"butReg");
    const int second = ids.Take(u"butReg");  // two controls of one name
    EXPECT_EQ(second, first + 1);
    ids.Release(first);
    EXPECT_EQ(ids.Take(u"butReg"), first);
}

TEST(IdAllocator, ProbingWrapsAtTheEndOfTheRange) {
    // A name whose own id is the last of the range: its second control wraps to the first.
    std::u16string name;
    // Tries names "n0", "n1" and so on, and stops at the first whose own id is kLastId.
    for (int i = 0; name.empty(); ++i) {
        std::u16string candidate = u"n";
        for (char c : std::to_string(i)) {
            candidate += static_cast<char16_t>(c);
        }
        if (ControlId(candidate) == ui::win32::kLastId) {
            name = candidate;
        }
    }
    IdAllocator ids;
    EXPECT_EQ(ids.Take(name), ui::win32::kLastId);
    // The next id after kLastId would leave the range, so probing continues from kFirstId.
    EXPECT_EQ(ids.Take(name), ui::win32::kFirstId);
}

TEST(IdAllocator, UnnamedControlsCountUpInTheirOwnRange) {
    IdAllocator ids;
    // An empty name bypasses the named ids and counts up from kFirstAnonymousId.
    EXPECT_EQ(ids.Take(u""), ui::win32::kFirstAnonymousId);
    EXPECT_EQ(ids.Take(u""), ui::win32::kFirstAnonymousId + 1);
}

TEST(RemoteNames, PropertiesNameControlsMenuItemsAndCaptions) {
    EXPECT_EQ(ui::win32::ControlProperty(u"edtNumber1"), u"KndrCtl:edtNumber1");
    EXPECT_EQ(ui::win32::MenuItemProperty(u"mnuOpen"), u"KndrItem:mnuOpen");
    // A caption is known with and without its accelerator marks.
    EXPECT_EQ(ui::win32::MenuCaptionProperty(u"開く(&O)"), u"KndrMenu:開く(O)");
    EXPECT_EQ(ui::win32::MenuCaptionProperty(u"開く(O)"), u"KndrMenu:開く(O)");
    // A doubled mark stands for one literal "&", not for an accelerator.
    EXPECT_EQ(ui::win32::MenuCaptionProperty(u"A&&B"), u"KndrMenu:A&B");
}

TEST(RemoteNames, CellRequestsCarryColumnRowAndFlags) {
    // Column 3 and row 17 unpack unchanged from the request; the kCellClear bit is set and
    // kCellEnd is not.
    const unsigned request = ui::win32::CellRequest(3, 17, ui::win32::kCellClear);
    EXPECT_EQ(ui::win32::CellRequestCol(request), 3);
    EXPECT_EQ(ui::win32::CellRequestRow(request), 17);
    EXPECT_NE(request & ui::win32::kCellClear, 0u);
    EXPECT_EQ(request & ui::win32::kCellEnd, 0u);
}

// What a control shows of its caption, to be measured: marks take no room, "&&" is
// one "&", each line on its own.
TEST(RemoteNames, ShownCaptionLinesAreWhatTheControlDraws) {
    // An empty caption still gives one empty line, a trailing lone "&" shows nothing, and CR LF
    // splits the caption into two lines.
    struct Case {
        std::u16string caption;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases{
        {u"", {u""}},
        {u"閉じる", {u"閉じる"}},
        {u"開く(&O)", {u"開く(O)"}},
        {u"A&&B", {u"A&B"}},
        {u"末尾&", {u"末尾"}},
        {u"一行目\r\n二行目", {u"一行目", u"二行目"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::win32::ShownCaptionLines(c.caption), c.lines) << platform::ToUtf8(c.caption);
    }
}

}  // namespace
