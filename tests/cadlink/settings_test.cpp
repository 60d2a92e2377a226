/*
 * Tests how window places, tool values and triangle options are loaded from and saved to the
 * settings file through the platform profile. SettingsTest puts a headless platform over a temp
 * root. Its Put and Get helpers write and read raw keys of SettingsFile, so a test can plant
 * stored values or check what a Save wrote. FileExists and FileText read the host file directly.
 * The parameterised suites run unusable stored window values through every window, out-of-range
 * decimal counts, and triangle option values whose conversion throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cadlink/settings_file.h"
#include "cadlink/triangle_options.h"
#include "cadlink/window_settings.h"
#include "fake_cad.h"
#include "platform/conversion.h"
#include "platform/headless/services.h"
#include "platform/text.h"

namespace cadlink {
namespace {

using platform::headless::HeadlessPlatform;
using testing::TempRoot;

class SettingsTest : public ::testing::Test {
  protected:
    TempRoot root;
    HeadlessPlatform platform{root.Path()};
    // Bound to the platform's profile; platform is declared above, so it is built before this
    // reference is taken.
    platform::Profile& profile = platform.profile;

    // The ASSERT fails the test if the profile cannot write; in a void helper it returns only from
    // the helper.
    void Put(const char16_t* section, const char16_t* key, const char16_t* value) {
        ASSERT_TRUE(profile.WriteString(SettingsFile, section, key, value));
    }
    std::u16string Get(const char16_t* section, const char16_t* key) {
        // The "<missing>" default lets a test tell a key that was never written from one written
        // as an empty string.
        return profile.ReadString(SettingsFile, section, key, u"<missing>");
    }
    // ToHost maps the profile-relative SettingsFile to its real path, so the check sees the actual
    // file on disk.
    bool FileExists() const { return std::filesystem::exists(platform.paths.ToHost(SettingsFile)); }
    std::string FileText() const {
        std::ifstream in(platform.paths.ToHost(SettingsFile), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(SettingsTest, DefaultsWithoutAFile) {
    ASSERT_FALSE(FileExists());
    // WindowPlacement is ordered top, left, height, width, matching the Top, Left, Height and
    // Width keys checked in MainWindowWrittenOnClose.
    EXPECT_EQ(MainWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 241, 454}));
    EXPECT_EQ(CorrectionWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 439, 283}));
    EXPECT_EQ(TriangleWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 530, 300}));
    EXPECT_EQ(RegisteredWordsWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 366, 338}));
    EXPECT_EQ(SectionWindowSettings::Load(profile, 1).window, (WindowPlacement{0, 0, 392, 567}));

    CrossingToolSettings crossing = CrossingToolSettings::Load(profile);
    EXPECT_EQ(crossing.window, (WindowPlacement{0, 0, 328, 429}));
    EXPECT_EQ(crossing.scale, u"");
    FlagToolSettings flag = FlagToolSettings::Load(profile);
    EXPECT_EQ(flag.window, (WindowPlacement{0, 0, 372, 534}));
    EXPECT_EQ(flag.strH + flag.angle + flag.strR, u"");
    for (const auto& word : RegisteredWords::Load(profile).words) {
        EXPECT_EQ(word, u"");
    }

    FoundationWindowSettings kiso = FoundationWindowSettings::Load(profile);
    EXPECT_EQ(kiso.top, 0);
    EXPECT_EQ(kiso.left, 0);
    EXPECT_EQ(kiso.page1, (WindowSize{444, 386}));
    EXPECT_EQ(kiso.page2A, (WindowSize{540, 470}));
    EXPECT_EQ(kiso.page2B, (WindowSize{680, 470}));
    EXPECT_EQ(kiso.page3, (WindowSize{530, 470}));

    TriangleOptions o = TriangleOptions::Load(profile);
    EXPECT_EQ(o.edtL + u"|" + o.edtA + u"|" + o.edtE, u"2|2|1");
    EXPECT_EQ(o.LL, 2);
    EXPECT_EQ(o.AA, 2);
    EXPECT_EQ(o.LastA, 2);
    EXPECT_EQ(o.SN, 2);
    EXPECT_EQ(o.edtMojiH + u"|" + o.edtDist + u"|" + o.edtNoMojiH + u"|" + o.edtNoArc + u"|" + o.edtTxtMojiH + u"|" +
                  o.edtTxtLine + u"|" + o.edtW + u"|" + o.edtTeiS + u"|" + o.edtSuiS,
              u"500|60|500|500|500|900|1600,3000,3000,3500|1|300");
    EXPECT_EQ((std::vector<int>{o.comb1, o.comb2, o.comb3, o.comb4, o.comb5, o.comb6, o.comb7}),
              (std::vector<int>{1, 1, 3, 1, 6, 1, 3}));
    // Every Load above fell back on its defaults without writing them, so the file still does not
    // exist.
    EXPECT_FALSE(FileExists());  // reading creates nothing
}

TEST_F(SettingsTest, MainWindowWrittenOnClose) {
    // Saving the defaults straight after loading them creates the file with the [frmMain] section
    // and all four keys.
    MainWindowSettings::Load(profile).Save(profile);
    ASSERT_TRUE(FileExists());
    std::string text = FileText();
    EXPECT_NE(text.find("[frmMain]"), std::string::npos);
    for (const char* line : {"Top=0", "Left=0", "Height=241", "Width=454"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(SettingsTest, WindowPlacementReadsBack) {
    MainWindowSettings main;
    main.window = {120, -8, 300, 640};
    main.Save(profile);
    EXPECT_EQ(MainWindowSettings::Load(profile).window, (WindowPlacement{120, -8, 300, 640}));
    // Sections do not overlap.
    EXPECT_EQ(CorrectionWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 439, 283}));
}

TEST_F(SettingsTest, IntegerThatIsNoIntegerReadsAsDefault) {
    Put(u"frmMain", u"Top", u"abc");
    Put(u"frmMain", u"Left", u"");
    Put(u"frmMain", u"Height", u"12.5");
    Put(u"frmMain", u"Width", u" 700 ");
    // Each key falls back on its own. "abc", an empty value and "12.5" give the defaults 0, 0 and
    // 241, while " 700 " is read as 700 despite the blanks.
    EXPECT_EQ(MainWindowSettings::Load(profile).window, (WindowPlacement{0, 0, 241, 700}));
}

struct StoredWindowCase {
    const char* name;
    const char16_t* top;
    const char16_t* left;
    const char16_t* height;
    const char16_t* width;
    bool placeKept;
    bool sizeKept;
};

// Runs one stored case through every window section, comparing what Load returns with the case's
// expected keep or drop rules.
class StoredWindowTest : public SettingsTest, public ::testing::WithParamInterface<StoredWindowCase> {
  protected:
    // Writes the case into a section's four keys and loads it with `load`.
    template <typename Load>
    WindowPlacement Loaded(const char16_t* section, Load load) {
        // Writes the four keys into the named section only, then loads through the given Load
        // function, so each window reads its own section.
        const StoredWindowCase& c = GetParam();
        Put(section, u"Top", c.top);
        Put(section, u"Left", c.left);
        Put(section, u"Height", c.height);
        Put(section, u"Width", c.width);
        return load(profile).window;
    }
    // Place (top and left) and size (height and width) are each kept or replaced as a pair. For
    // example, "Minimised" keeps 36 by 160 but falls back to 0,0 for the place.
    WindowPlacement Expected(const WindowPlacement& defaults) const {
        const StoredWindowCase& c = GetParam();
        WindowPlacement p = defaults;
        if (c.placeKept) {
            p.top = platform::StrToInt(c.top);
            p.left = platform::StrToInt(c.left);
        }
        if (c.sizeKept) {
            p.height = platform::StrToInt(c.height);
            p.width = platform::StrToInt(c.width);
        }
        return p;
    }
};

// A stored size or place that cannot be a usable window gives the window's default
// (place and size each as a whole); a usable one is kept. Every window of the suite.
TEST_P(StoredWindowTest, EveryWindowTakesOnlyAUsableStoredPlaceAndSize) {
    // The same case is written into seven separate sections. Each result must match that window's
    // own defaults, which also shows that the sections are read independently.
    EXPECT_EQ(Loaded(u"frmMain", MainWindowSettings::Load), Expected({0, 0, 241, 454}));
    EXPECT_EQ(Loaded(u"frmCorrect", CorrectionWindowSettings::Load), Expected({0, 0, 439, 283}));
    EXPECT_EQ(Loaded(u"frmSansya", TriangleWindowSettings::Load), Expected({0, 0, 530, 300}));
    EXPECT_EQ(Loaded(u"frmRegist", RegisteredWordsWindowSettings::Load), Expected({0, 0, 366, 338}));
    EXPECT_EQ(Loaded(u"OudanbutuPlot", CrossingToolSettings::Load), Expected({0, 0, 328, 429}));
    EXPECT_EQ(Loaded(u"Hataage", FlagToolSettings::Load), Expected({0, 0, 372, 534}));
    EXPECT_EQ(Loaded(u"frmDanmen", [](platform::Profile& p) { return SectionWindowSettings::Load(p, 1); }),
              Expected({0, 0, 392, 567}));
}

// The foundation window: its place, and each page's size on its own.
TEST_P(StoredWindowTest, TheFoundationWindowTakesOnlyAUsableStoredPlaceAndSizes) {
    // The foundation window shares one Top and Left and keeps a height and width per page. Page 1
    // gets the case's values, page 3 gets the case's height with a fixed width of 500, and page 2
    // gets nothing.
    const StoredWindowCase& c = GetParam();
    Put(u"frmKiso", u"Top", c.top);
    Put(u"frmKiso", u"Left", c.left);
    Put(u"frmKiso", u"Height_1", c.height);
    Put(u"frmKiso", u"Width_1", c.width);
    Put(u"frmKiso", u"Height_3", c.height);
    Put(u"frmKiso", u"Width_3", u"500");
    FoundationWindowSettings s = FoundationWindowSettings::Load(profile);
    // Page 1 follows the same pair rules as the other windows, with the foundation defaults 444 by
    // 386.
    const WindowPlacement page1 = Expected({0, 0, 444, 386});
    EXPECT_EQ(s.top, page1.top);
    EXPECT_EQ(s.left, page1.left);
    EXPECT_EQ(s.page1, (WindowSize{page1.height, page1.width}));
    // With the width fixed at 500, only the height decides page 3. Taking "usable" here as 1 to
    // 16384, "0" and "-1" fall back to 530 by 470, while "36" is kept as 36 by 500.
    const bool heightUsable = platform::StrToInt(c.height) >= 1 && platform::StrToInt(c.height) <= 16384;
    const WindowSize page3 = heightUsable ? WindowSize{platform::StrToInt(c.height), 500} : WindowSize{530, 470};
    EXPECT_EQ(s.page3, page3);
    // Page 2A had no keys written, so it keeps its 540 by 470 default.
    EXPECT_EQ(s.page2A, (WindowSize{540, 470}));
}

// "OnePixel" shows a size of 1 is usable. "HugeSize" drops only the size and "Minimised" (-32000)
// drops only the place. "FarOff" and "FarAbove" drop the place for a left of 2000000000 or a top
// of -16384.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    StoredWindowTest,
    ::testing::Values(StoredWindowCase{"Usable", u"120", u"-8", u"300", u"640", true, true},
                      StoredWindowCase{"ZeroSize", u"10", u"20", u"0", u"0", true, false},
                      StoredWindowCase{"NegativeWidth", u"10", u"20", u"300", u"-640", true, false},
                      StoredWindowCase{"NegativeHeight", u"10", u"20", u"-1", u"640", true, false},
                      StoredWindowCase{"OnePixel", u"10", u"20", u"1", u"1", true, true},
                      StoredWindowCase{"HugeSize", u"10", u"20", u"300", u"2000000000", true, false},
                      StoredWindowCase{"Minimised", u"-32000", u"-32000", u"36", u"160", false, true},
                      StoredWindowCase{"FarOff", u"20", u"2000000000", u"300", u"640", false, true},
                      StoredWindowCase{"FarAbove", u"-16384", u"0", u"300", u"640", false, true}),
    [](const ::testing::TestParamInfo<StoredWindowCase>& info) { return std::string(info.param.name); });

// An absent key gives the default passed in; once written, -42 reads back, and an empty string
// reads back empty rather than as the default.
TEST_F(SettingsTest, SettingsSectionTypedAccess) {
    SettingsSection section(profile, u"frmTest");
    EXPECT_EQ(section.ReadInteger(u"N", 7), 7);
    EXPECT_EQ(section.ReadString(u"S", u"既定"), u"既定");
    section.WriteInteger(u"N", -42);
    section.WriteString(u"S", u"");
    EXPECT_EQ(section.ReadInteger(u"N", 7), -42);
    EXPECT_EQ(section.ReadString(u"S", u"既定"), u"");  // present but empty stays empty
}

// Saved as maximised, -8, -8, 1040, 1936 is stored as -3, -3, 1030, 1921: top and left move in by
// 5, height drops by 10 and width by 15. Saved otherwise, it is stored unchanged.
TEST_F(SettingsTest, MaximisedSectionWindowIsStoredInside) {
    SectionWindowSettings s;
    s.window = {-8, -8, 1040, 1936};
    s.scale = u"500";
    s.Save(profile, 1, true);
    EXPECT_EQ(SectionWindowSettings::Load(profile, 1).window, (WindowPlacement{-3, -3, 1030, 1921}));
    s.Save(profile, 1, false);
    EXPECT_EQ(SectionWindowSettings::Load(profile, 1).window, (WindowPlacement{-8, -8, 1040, 1936}));
}

// Kind 2 reads and writes edtScale2 (default "1") and leaves the other scale keys alone. Kinds 1
// and 3 both read edtScale1, kind 4 reads edtScale4, and kind 0 reads an empty scale.
TEST_F(SettingsTest, SectionWindowTouchesOnlyTheScaleOfItsKind) {
    Put(u"frmDanmen", u"edtScale1", u"250");
    Put(u"frmDanmen", u"edtScale4", u"20");
    SectionWindowSettings cross = SectionWindowSettings::Load(profile, 2);
    EXPECT_EQ(cross.scale, u"1");  // default of edtScale2
    cross.scale = u"5";
    cross.Save(profile, 2, false);
    EXPECT_EQ(Get(u"frmDanmen", u"edtScale2"), u"5");
    EXPECT_EQ(Get(u"frmDanmen", u"edtScale1"), u"250");
    EXPECT_EQ(Get(u"frmDanmen", u"edtScale4"), u"20");

    EXPECT_EQ(SectionWindowSettings::Load(profile, 1).scale, u"250");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 3).scale, u"250");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 4).scale, u"20");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 0).scale, u"");
}

TEST_F(SettingsTest, SectionScaleDefaults) {
    // Kinds 1 and 3 default to 200 and kinds 2 and 4 to 1, matching the shared edtScale1 and the
    // separate edtScale2 and edtScale4 above.
    EXPECT_EQ(SectionWindowSettings::Load(profile, 1).scale, u"200");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 3).scale, u"200");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 2).scale, u"1");
    EXPECT_EQ(SectionWindowSettings::Load(profile, 4).scale, u"1");
}

// Kind 5 writes none of the scale keys, yet its Save still writes the window, here the default
// height of 392.
TEST_F(SettingsTest, PendingMonorailTableWritesNoScale) {
    SectionWindowSettings s;
    s.scale = u"99";
    s.Save(profile, 5, false);
    for (const char16_t* key : {u"edtScale1", u"edtScale2", u"edtScale4"}) {
        EXPECT_EQ(Get(u"frmDanmen", key), u"<missing>") << platform::ToUtf8(key);
    }
    EXPECT_EQ(Get(u"frmDanmen", u"Height"), u"392");
}

// For page 2, subpages 1 to 4 map to page2A and 5 to 7 to page2B, with nullptr outside that range.
// Pages 1 and 3 ignore the subpage, and page 4 gives nullptr.
TEST_F(SettingsTest, FoundationPagesKeepTheirSizes) {
    FoundationWindowSettings s;
    EXPECT_EQ(s.SizeForPage(1, 0), &s.page1);
    EXPECT_EQ(s.SizeForPage(2, 1), &s.page2A);
    EXPECT_EQ(s.SizeForPage(2, 4), &s.page2A);
    EXPECT_EQ(s.SizeForPage(2, 5), &s.page2B);
    EXPECT_EQ(s.SizeForPage(2, 7), &s.page2B);
    EXPECT_EQ(s.SizeForPage(2, 0), nullptr);
    EXPECT_EQ(s.SizeForPage(2, 8), nullptr);
    EXPECT_EQ(s.SizeForPage(3, 9), &s.page3);
    EXPECT_EQ(s.SizeForPage(4, 1), nullptr);

    s.top = 10;
    s.left = 20;
    *s.SizeForPage(2, 6) = {700, 480};
    s.Save(profile);
    FoundationWindowSettings back = FoundationWindowSettings::Load(profile);
    EXPECT_EQ(back.top, 10);
    EXPECT_EQ(back.left, 20);
    EXPECT_EQ(back.page1, (WindowSize{444, 386}));
    EXPECT_EQ(back.page2A, (WindowSize{540, 470}));
    EXPECT_EQ(back.page2B, (WindowSize{700, 480}));
    EXPECT_EQ(Get(u"frmKiso", u"Height_2B"), u"700");
    EXPECT_EQ(Get(u"frmKiso", u"Width_3"), u"470");
}

// The crossing scale is stored under Scale in OudanbutuPlot. The flag tool's window and its three
// texts read back together.
TEST_F(SettingsTest, ToolValuesReadBack) {
    CrossingToolSettings crossing;
    crossing.scale = u"100";
    crossing.Save(profile);
    EXPECT_EQ(CrossingToolSettings::Load(profile).scale, u"100");
    EXPECT_EQ(Get(u"OudanbutuPlot", u"Scale"), u"100");

    FlagToolSettings flag;
    flag.window = {1, 2, 3, 4};
    flag.strH = u"350";
    flag.angle = u"45";
    flag.strR = u"1000";
    flag.Save(profile);
    FlagToolSettings back = FlagToolSettings::Load(profile);
    EXPECT_EQ(back.window, (WindowPlacement{1, 2, 3, 4}));
    EXPECT_EQ(back.strH + u"|" + back.angle + u"|" + back.strR, u"350|45|1000");

    // Word index n is stored under key Reg(n + 1), so words[0] becomes Reg1 and words[6] becomes
    // Reg7.
    RegisteredWords words;
    words.words[0] = u"鉄塔";
    words.words[6] = u"電線";
    words.Save(profile);
    EXPECT_EQ(Get(u"frmRegist", u"Reg1"), u"鉄塔");
    EXPECT_EQ(Get(u"frmRegist", u"Reg7"), u"電線");
    EXPECT_EQ(RegisteredWords::Load(profile).words, words.words);
    // Saving the registered-words window writes its place to frmRegist without overwriting the
    // stored words.
    RegisteredWordsWindowSettings{}.Save(profile);
    EXPECT_EQ(RegisteredWords::Load(profile).words, words.words);  // the window's place leaves the words
}

// Every option is stored in the Set section under its member's name, and numbers such as comb5 and
// LL are written as plain integer text.
TEST_F(SettingsTest, TriangleOptionsReadBack) {
    TriangleOptions o;
    o.edtL = u"3";
    o.LL = 1;
    o.AA = 3;
    o.LastA = 1;
    o.SN = 3;
    o.edtW = u"1000,2000,2000,2500";
    o.comb5 = 4;
    o.edtSuiS = u"150";
    o.Save(profile);
    TriangleOptions back = TriangleOptions::Load(profile);
    EXPECT_EQ(back.edtL, u"3");
    EXPECT_EQ((std::vector<int>{back.LL, back.AA, back.LastA, back.SN}), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(back.edtW, u"1000,2000,2000,2500");
    EXPECT_EQ(back.comb5, 4);
    EXPECT_EQ(back.edtSuiS, u"150");
    EXPECT_EQ(Get(u"Set", u"comb5"), u"4");
    EXPECT_EQ(Get(u"Set", u"LL"), u"1");
}

// comb5 "-1" and comb3 "" fall back to 6 and 3, while comb1 "0" stays 0. edtTeiS and edtSuiS "0"
// become 1 and 300, while edtMojiH "0" stays. edtL "" becomes 2, and LL, AA and SN fall back to 2
// from "0" or "".
TEST_F(SettingsTest, TriangleOptionsUnsetValues) {
    Put(u"Set", u"comb5", u"-1");
    Put(u"Set", u"comb3", u"");
    Put(u"Set", u"comb1", u"0");
    Put(u"Set", u"edtTeiS", u"0");
    Put(u"Set", u"edtSuiS", u"0");
    Put(u"Set", u"edtMojiH", u"0");  // only the scales treat 0 as unset
    Put(u"Set", u"edtL", u"");
    Put(u"Set", u"LL", u"0");
    Put(u"Set", u"AA", u"");
    Put(u"Set", u"SN", u"0");
    TriangleOptions o = TriangleOptions::Load(profile);
    EXPECT_EQ(o.comb5, 6);
    EXPECT_EQ(o.comb3, 3);
    EXPECT_EQ(o.comb1, 0);
    EXPECT_EQ(o.edtTeiS, u"1");
    EXPECT_EQ(o.edtSuiS, u"300");
    EXPECT_EQ(o.edtMojiH, u"0");
    EXPECT_EQ(o.edtL, u"2");
    EXPECT_EQ(o.LL, 2);  // "四捨"
    EXPECT_EQ(o.AA, 2);
    EXPECT_EQ(o.SN, 2);  // "右から"
}

struct StoredDecimalsCase {
    const char16_t* value;
    const char16_t* read;
};

// Writes one stored value into the edtL, edtA and edtE keys at once and checks how each is read.
class TriangleOptionsDecimalsTest : public SettingsTest, public ::testing::WithParamInterface<StoredDecimalsCase> {};

// Decimals an older or edited file holds beyond what a drawn number can mean (0 … 4)
// read as the defaults, each box on its own.
TEST_P(TriangleOptionsDecimalsTest, BeyondZeroToFourReadsAsTheDefault) {
    // An empty read means the value must fall back: to 2 for edtL and edtA and to 1 for edtE.
    const std::u16string read = GetParam().read;
    for (const char16_t* key : {u"edtL", u"edtA", u"edtE"}) {
        Put(u"Set", key, GetParam().value);
    }
    const TriangleOptions o = TriangleOptions::Load(profile);
    EXPECT_EQ(o.edtL, read.empty() ? u"2" : read);
    EXPECT_EQ(o.edtA, read.empty() ? u"2" : read);
    EXPECT_EQ(o.edtE, read.empty() ? u"1" : read);
}

// Only 0 through 4 are kept. Values above 4, negatives, non-numbers and a 20-digit number that no
// int can hold all read as the default.
INSTANTIATE_TEST_SUITE_P(Values,
                         TriangleOptionsDecimalsTest,
                         ::testing::Values(StoredDecimalsCase{u"0", u"0"},
                                           StoredDecimalsCase{u"4", u"4"},
                                           StoredDecimalsCase{u"5", u""},
                                           StoredDecimalsCase{u"100", u""},
                                           StoredDecimalsCase{u"308", u""},
                                           StoredDecimalsCase{u"400", u""},
                                           StoredDecimalsCase{u"-1", u""},
                                           StoredDecimalsCase{u"abc", u""},
                                           StoredDecimalsCase{u"99999999999999999999", u""}));

struct BadValueCase {
    const char16_t* key;
    const char16_t* value;
};

// Unlike the window keys, which fall back on a bad integer, these option keys make Load throw.
class TriangleOptionsBadValueTest : public SettingsTest, public ::testing::WithParamInterface<BadValueCase> {};

// A non-integer such as "x", "1.5", "右", "abc" or "-1.0" in one of these integer keys makes the
// whole Load throw ConversionError; the (void) discards the result, which is never built.
TEST_P(TriangleOptionsBadValueTest, RaisesTheConversionError) {
    Put(u"Set", GetParam().key, GetParam().value);
    EXPECT_THROW((void)TriangleOptions::Load(profile), platform::ConversionError);
}

INSTANTIATE_TEST_SUITE_P(Values,
                         TriangleOptionsBadValueTest,
                         ::testing::Values(BadValueCase{u"LL", u"x"},
                                           BadValueCase{u"LastA", u"1.5"},
                                           BadValueCase{u"SN", u"右"},
                                           BadValueCase{u"comb2", u"abc"},
                                           BadValueCase{u"comb7", u"-1.0"}));

}  // namespace
}  // namespace cadlink
