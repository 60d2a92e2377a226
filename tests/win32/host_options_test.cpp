// The host program's command line and the scenario files it takes answers from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cadhost/app/options.h"
#include "cadhost/app/script_file.h"
#include "scenario/scenario.h"

namespace {

namespace fs = std::filesystem;
using cadhost::app::HostOptions;
using cadhost::app::OptionsError;
using cadhost::app::ParseHostOptions;

// Each of --record, --picks and --script takes the next argument as its file path, kept exactly as
// given, backslashes included. With no arguments the picks path stays empty.
TEST(HostOptions, EachOptionTakesAFile) {
    HostOptions o = ParseHostOptions({u"--record", u"r.jsonl", u"--picks", u"C:\\p.scn", u"--script", u"s.scn"});
    EXPECT_EQ(o.recordFile, u"r.jsonl");
    EXPECT_EQ(o.picksFile, u"C:\\p.scn");
    EXPECT_EQ(o.scriptFile, u"s.scn");
    EXPECT_TRUE(ParseHostOptions({}).picksFile.empty());
}

// With no arguments the timing equals a default-constructed TimingOptions. Options may come in any
// order and mix with --record. 600000 is accepted as a busy time, and --busy-ms 0 leaves
// dropWhileBusy false because the flag was not given.
TEST(HostOptions, TheCadsPaceIsInstantUnlessGiven) {
    EXPECT_EQ(ParseHostOptions({}).timing, cadhost::core::TimingOptions{});
    HostOptions o = ParseHostOptions({u"--busy-ms", u"150", u"--drop-while-busy", u"--record", u"r.jsonl"});
    EXPECT_EQ(o.timing.busyMs, 150);
    EXPECT_TRUE(o.timing.dropWhileBusy);
    EXPECT_EQ(o.recordFile, u"r.jsonl");
    EXPECT_EQ(ParseHostOptions({u"--busy-ms", u"600000"}).timing.busyMs, 600000);
    EXPECT_FALSE(ParseHostOptions({u"--busy-ms", u"0"}).timing.dropWhileBusy);
}

TEST(HostOptions, UnknownOrIncompleteOptionsAreRefusedInJapanese) {
    // Each case must throw an OptionsError whose message holds the usage word: a flag without its
    // value, an empty path, an unknown flag, a bare argument, and busy times that are negative,
    // fractional, above 600000, not a number, or beyond the range of a double.
    const std::vector<std::vector<std::u16string>> bad = {
        {u"--picks"},         {u"--picks", u""},         {u"--verbose"},           {u"picks.scn"},
        {u"--busy-ms"},       {u"--busy-ms", u"-1"},     {u"--busy-ms", u"1.5"},   {u"--busy-ms", u"600001"},
        {u"--busy-ms", u"x"}, {u"--busy-ms", u"1e400"}};
    for (const auto& args : bad) {
        try {
            (void)ParseHostOptions(args);
            // Reached only when parsing returned normally; the argument count tells which case was
            // accepted.
            ADD_FAILURE() << "accepted " << args.size() << " arguments";
        } catch (const OptionsError& e) {
            EXPECT_NE(e.Message().find(u"使い方"), std::u16string::npos);
        }
    }
}

class ScriptFile : public testing::Test {
protected:
    // Every call overwrites the same temporary file in binary mode, so the UTF-8 text and its line
    // ends reach the loader unchanged. The stream is a temporary, so it is flushed and closed
    // before the path is returned.
    fs::path Write(const std::string& text) {
        fs::path p = fs::temp_directory_path() / "kndr-host-script.scn";
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

// The tool's own scenario file can be handed to the host: only its picks,
// selections and typed lines are taken, in order.
TEST_F(ScriptFile, PicksAndSelectionsAreQueuedInOrder) {
    fs::path p = Write(
        "tool KndrHataage2025\n"
        "click 高圧\n"
        "pick 10000,20000.5\n"
        "pick cancel\n"
        "select 3 1  2\n"
        "cad _LINE\\r0,0\\r1,1\\r\\r\n"
        "cad off\n");
    cadhost::core::ScriptedPicks picks;
    cadhost::app::LoadPicks(p, picks);
    // Two picks (a point and a cancel) and one selection are queued, and the tool, click and cad
    // lines add no answers. The doubled space in the select line is tolerated.
    EXPECT_EQ(picks.PendingPicks(), 2u);
    EXPECT_EQ(picks.PendingSelections(), 1u);
    auto first = picks.NextPick();
    EXPECT_EQ(first.kind, cadhost::core::PickAnswer::Kind::Point);
    EXPECT_DOUBLE_EQ(first.point.x, 10000);
    EXPECT_DOUBLE_EQ(first.point.y, 20000.5);
    EXPECT_EQ(picks.NextPick().kind, cadhost::core::PickAnswer::Kind::Cancel);
    EXPECT_EQ(picks.NextSelection().numbers, (std::vector<int>{3, 1, 2}));

    // Typed input is read separately from the same file. Only the cad line with text is kept, with
    // each \r escape turned into a carriage return; "cad off" adds nothing.
    auto typed = cadhost::app::LoadTypedInput(p);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0], u"_LINE\r0,0\r1,1\r\r");
}

TEST_F(ScriptFile, MalformedAnswersNameTheirLine) {
    // A semicolon in place of the comma, a coordinate that is not a number, a selection that is
    // not a number, and a select with no numbers after a comment line each throw ScenarioError.
    const char* bad[] = {"pick 1;2\n", "pick x,2\n", "select a\n", "# c\nselect  \n"};
    for (const char* text : bad) {
        fs::path p = Write(text);
        cadhost::core::ScriptedPicks picks;
        EXPECT_THROW(cadhost::app::LoadPicks(p, picks), scenario::ScenarioError) << text;
    }
    // A file that does not exist throws the same ScenarioError rather than loading nothing.
    cadhost::core::ScriptedPicks picks;
    EXPECT_THROW(cadhost::app::LoadPicks(fs::temp_directory_path() / "kndr-no-such.scn", picks),
                 scenario::ScenarioError);
}

}  // namespace
