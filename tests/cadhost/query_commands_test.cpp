// ID, LIST and COPYHIST as the tools read them back: points cut out after the
// last "点を指定:", listings split into tokens as a comma-text string list.
#include <gtest/gtest.h>

#include <algorithm>

#include "cadhost/core/text_util.h"
#include "platform/conversion.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using namespace core;

// An end longer than the text gives false before the compare is reached.
bool EndsWith(const std::u16string& text, std::u16string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Cuts after each found marker in turn, so it returns what follows the last occurrence, or the
// whole text when the marker never appears.
std::u16string After(const std::u16string& text, std::u16string_view marker) {
    std::u16string t = text;
    for (size_t at; (at = t.find(marker)) != std::u16string::npos;) {
        t = t.substr(at + marker.size());
    }
    return t;
}

// The point as a tool cuts it out: the text between "X =" and "Y =" (less the last
// character before "Y ="), the same for Y.
std::pair<double, double> ReadPickedPoint(const std::u16string& history) {
    // Example: for "点を指定:  X = 12.3456     Y = 78.9012     Z = 0.0000" the X part is " 12.3456
    // ", the 13 units after "X =" less the last blank. Y is cut the same way, between "Y =" and "Z
    // =".
    std::u16string t = After(history, u"点を指定:");
    size_t px = t.find(u"X ="), py = t.find(u"Y ="), pz = t.find(u"Z =");
    // A cancelled pick leaves "*キャンセル*" after the last marker, with none of the three labels. The
    // ConversionError thrown here is what the cancel test expects.
    if (px == std::u16string::npos || py == std::u16string::npos || pz == std::u16string::npos) {
        throw platform::ConversionError(u"not a point");
    }
    double x = platform::StrToFloat(t.substr(px + 3, py - px - 4));
    double y = platform::StrToFloat(t.substr(py + 3, pz - py - 4));
    return {x, y};
}

// Comma-text tokens: blanks and control characters separate, a comma ends a
// token, a leading double quote runs to the closing one.
std::vector<std::u16string> Tokens(const std::u16string& s) {
    // Example: a, "b c",d gives a, b c and d. A comma straight after another comma gives an empty
    // token, and an unclosed quote takes the rest of the string.
    std::vector<std::u16string> out;
    size_t i = 0;
    auto skip = [&] {
        // Every unit up to 32 counts as blank, which covers spaces, CR and LF; the Japanese labels
        // are all above it.
        while (i < s.size() && s[i] <= 32) {
            ++i;
        }
    };
    skip();
    while (i < s.size()) {
        std::u16string token;
        if (s[i] == u'"') {
            size_t close = s.find(u'"', i + 1);
            token = s.substr(i + 1, (close == std::u16string::npos ? s.size() : close) - i - 1);
            i = close == std::u16string::npos ? s.size() : close + 1;
        } else {
            while (i < s.size() && s[i] > 32 && s[i] != u',') {
                token += s[i++];
            }
        }
        out.push_back(token);
        skip();
        if (i < s.size() && s[i] == u',') {
            ++i;
            skip();
        }
    }
    return out;
}

TEST(QueryCommandsTest, IdReportsThePickedPointAfterThePrompt) {
    Host host;
    host.picks.QueuePoint(12.3456, 78.9012);
    host.Send(u"ID\r");
    EXPECT_TRUE(host.cad.IsIdle());  // the scripted pick answered at once
    std::u16string h = host.CopyHist();
    EXPECT_NE(h.find(u"点を指定:  X = 12.3456     Y = 78.9012     Z = 0.0000\r\n"), std::u16string::npos);
    auto [x, y] = ReadPickedPoint(h);
    EXPECT_DOUBLE_EQ(x, 12.3456);
    EXPECT_DOUBLE_EQ(y, 78.9012);
}

TEST(QueryCommandsTest, OnlyTheLastPickCounts) {
    Host host;
    // Each ID consumes one queued pick in order, and After finds the last marker, so only the
    // second point is read back.
    host.picks.QueuePoint(1, 2);
    host.picks.QueuePoint(-1000.5, 250);
    host.Send(u"ID\r");
    host.Send(u"ID\r");
    auto [x, y] = ReadPickedPoint(host.CopyHist());
    EXPECT_DOUBLE_EQ(x, -1000.5);
    EXPECT_DOUBLE_EQ(y, 250);
}

TEST(QueryCommandsTest, CancelledPickLeavesNoCoordinatesAfterTheLastPrompt) {
    Host host;
    host.picks.QueuePoint(1, 2);
    host.Send(u"ID\r");
    // The cancel is queued after the first ID ran. The second ID takes it, so its prompt holds the
    // history's last point marker.
    host.picks.QueueCancel();
    host.Send(u"ID\r");
    std::u16string h = host.CopyHist();
    EXPECT_NE(h.find(u"点を指定: *キャンセル*"), std::u16string::npos);
    EXPECT_THROW(ReadPickedPoint(h), platform::ConversionError);
    host.Send(u"ID\r");  // nothing queued: the user pressed Escape
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(QueryCommandsTest, TypedPointAnswersId) {
    Host host;
    // With no pick queued, the typed 5,6 answers ID's prompt.
    host.Send(u"ID\r5,6\r");
    auto [x, y] = ReadPickedPoint(host.CopyHist());
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST(QueryCommandsTest, CopyHistIncludesItsOwnCommandLine) {
    Host host;
    host.Send(u"_POINT\r1,1\r");
    std::u16string h = host.CopyHist();
    // The command line is put into the history before the copy is taken, so the copy already ends
    // with its own COPYHIST line.
    EXPECT_TRUE(EndsWith(h, u"\r\nコマンド: COPYHIST\r\n"));
}

// No prompt but ID's may end in "点を指定:", or a later command would hide the pick.
TEST(QueryCommandsTest, OnlyIdPromptsForAPointWithThePointMarker) {
    Host host;
    // These sends run the drawing, text, dimension and zoom commands with their options. Any of
    // their prompts ending in the marker would show up in the copy.
    host.Send(u"_POINT\r0,0\r_LINE\r0,0\r1,0\r2,2\rC\r_PLine\r0,0\r1,1\r2,0\rC\r_rectang\r0,0\r1,1\r");
    host.Send(u"_CIRCLE\r2P\r0,0\r1,0\r_CIRCLE\r3P\r0,0\r1,1\r2,0\r_arc\r0,0\r1,1\r2,0\r");
    host.Send(u"-TEXT\r0,0\r1\r\rA\r-TEXT\rJ\rBL\r0,0\r1\r0\rB\rDIMLINEAR\r0,0\r5,0\r2\r");
    host.Send(u"_Z\rW\r0,0\r9,9\r");
    std::u16string h = host.CopyHist();
    EXPECT_EQ(h.find(u"点を指定:"), std::u16string::npos) << U8(h);
}

TEST(QueryCommandsTest, ListShowsTheTextWindowAndListsAPolyline) {
    Host host;
    host.Send(u"_PLine\r0,0\r100,0\r100,50\r0,50\rC\r");
    // Selection 1 picks the polyline, the only object drawn.
    host.picks.QueueSelection({1});
    host.Send(u"LIST\r");
    EXPECT_EQ(host.textWindowShown, 1);
    EXPECT_TRUE(host.cad.IsIdle());
    std::u16string listing = After(host.CopyHist(), u"コマンド: LIST");
    // The listing is read as tokens from here on, so the layout of blanks and line ends does not
    // matter.
    auto t = Tokens(listing);
    // the count after the selection prompt
    auto sel = std::find(t.begin(), t.end(), u"オブジェクトを選択:");
    ASSERT_NE(sel, t.end());
    EXPECT_EQ(*(sel + 1), u"1");
    // the type name before "画層:"
    auto layer = std::find(t.begin(), t.end(), u"画層:");
    ASSERT_NE(layer, t.end());
    EXPECT_EQ(*(layer - 1), u"ポリライン");
    // the vertices: "点:", "X=…", "Y=…", "Z=…"
    std::vector<std::pair<std::u16string, std::u16string>> vertices;
    // Starting at 3 keeps j - 3 in range. Each vertex is the four tokens 点:, X=…, Y=…, Z=…, and
    // substr(2) drops the X= or Y= label.
    for (size_t j = 3; j < t.size(); ++j) {
        if (t[j].rfind(u"Z=", 0) == 0 && t[j - 3] == u"点:") {
            vertices.emplace_back(t[j - 2].substr(2), t[j - 1].substr(2));
        }
    }
    // Four typed points give four vertices; closing with C adds none.
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[1], (std::pair<std::u16string, std::u16string>{u"100.0000", u"0.0000"}));
    EXPECT_EQ(vertices[3], (std::pair<std::u16string, std::u16string>{u"0.0000", u"50.0000"}));
}

TEST(QueryCommandsTest, ListWritesLineEndsAsStartAndEndPoints) {
    Host host;
    host.Send(u"_LINE\r0,0\r30,0\r\r_LINE\r30,0\r0,40\r\r");
    host.picks.QueueSelection({1, 2});
    host.Send(u"LIST\r");
    // Enter is pressed until idle, so a listing that pauses between pages still runs to its end.
    while (!host.cad.IsIdle()) {
        host.Send(u"\r");
    }
    auto t = Tokens(After(host.CopyHist(), u"コマンド: LIST"));
    EXPECT_EQ(*(std::find(t.begin(), t.end(), u"オブジェクトを選択:") + 1), u"2");
    std::u16string ends;
    for (size_t j = 3; j < t.size(); ++j) {
        if (t[j].rfind(u"Z=", 0) == 0 && (t[j - 3] == u"始点:" || t[j - 3] == u"終点:")) {
            ends += u" " + t[j - 2].substr(2) + u" " + t[j - 1].substr(2);
        }
    }
    // The two lines list as start 0,0, end 30,0 and start 30,0, end 0,40, in selection order.
    EXPECT_EQ(ends, u" 0.0000 0.0000 30.0000 0.0000 30.0000 0.0000 0.0000 40.0000");
    int lines = static_cast<int>(std::count(t.begin(), t.end(), u"線分"));
    EXPECT_EQ(lines, 2);
}

TEST(QueryCommandsTest, LongListingPausesUntilEnter) {
    core::Limits limits;
    limits.listPageLines = 10;
    Host host(limits);
    host.Send(u"_PLine\r");
    for (int i = 0; i < 30; ++i) {
        // Vertex i is at i, i squared (for example 3,9), giving 30 vertices. The Enter after the
        // loop ends the polyline.
        host.Send(Ascii(std::to_string(i)) + u"," + Ascii(std::to_string(i * i)) + u"\r");
    }
    host.Send(u"\r");
    host.picks.QueueSelection({1});
    host.Send(u"LIST\r");
    // With 10 lines per page, the listing stops at the pause prompt, whose text is matched
    // exactly, trailing blanks included.
    EXPECT_EQ(host.cad.CommandLineText(), u"続けるには［Enter］キーを押してください:   ");
    // pages starts at 1 for the page shown before the first Enter, so at least three pages means
    // at least two pauses.
    int pages = 1;
    while (host.cad.CommandLineText() == u"続けるには［Enter］キーを押してください:   ") {
        host.Send(u"\r");
        ++pages;
    }
    EXPECT_EQ(host.cad.CommandLineText(), u"コマンド: ");
    EXPECT_GE(pages, 3);
    auto t = Tokens(After(host.CopyHist(), u"コマンド: LIST"));
    // All 30 vertices must be in the history, none lost at a page break.
    EXPECT_EQ(std::count(t.begin(), t.end(), u"点:"), 30);
}

TEST(QueryCommandsTest, ListOfNothingOrCancelledEndsQuietly) {
    Host host;
    host.Send(u"_POINT\r1,1\r");
    host.picks.QueueSelection({7});  // no such object
    host.Send(u"LIST\r");
    EXPECT_TRUE(host.cad.IsIdle());
    // An id with no object selects nothing, which is reported as zero found, and LIST ends without
    // waiting.
    EXPECT_NE(host.History().find(u"オブジェクトを選択: 0 個を検出"), std::u16string::npos);
    host.Send(u"LIST\r");  // nothing queued: cancelled
    EXPECT_TRUE(host.cad.IsIdle());
    EXPECT_TRUE(EndsWith(host.History(), u"\r\nオブジェクトを選択: *キャンセル*\r\n"));
}

TEST(QueryCommandsTest, ListListsEveryKindOfObject) {
    Host host;
    host.Send(
        u"_POINT\r1,2,3\r_CIRCLE\r0,0\r5\r_arc\r5,0\r0,5\r-5,0\r-TEXT\r0,0\r1\r\r文字\r"
        u"DIMLINEAR\r0,0\r10,0\rH\r5\r_rectang\r0,0\r1,1\r");
    host.picks.QueueSelection({1, 2, 3, 4, 5, 6});
    host.Send(u"LIST\r");
    while (!host.cad.IsIdle()) {
        host.Send(u"\r");
    }
    auto t = Tokens(After(host.CopyHist(), u"コマンド: LIST"));
    std::vector<std::u16string> types;
    // j starts at 1 so j - 1 is valid, and the type name is the token just before each layer
    // label.
    for (size_t j = 1; j + 1 < t.size(); ++j) {
        if (t[j] == u"画層:") {
            types.push_back(t[j - 1]);
        }
    }
    // The types come out one per object in selection order; the rectangle lists as a polyline and
    // the linear dimension as a rotated one.
    EXPECT_EQ(types, (std::vector<std::u16string>{u"点", u"円", u"円弧", u"文字", u"回転寸法", u"ポリライン"}));
}

}  // namespace
}  // namespace cadhost::test
