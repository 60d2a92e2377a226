/*
 * Tests the headless INI profile service against files under a per-test temporary root, onto which
 * a PathMap maps the Windows-style path. Each test starts and ends with that root removed, so it
 * sees either no file or only what its own writes made. FileBytes reads the mapped file back raw
 * for byte-level checks. The tests cover defaults for a missing file, the order and CP932 encoding
 * of a newly created file, case-blind names, trimmed and unquoted values, section scoping, and a
 * UTF-16 file staying UTF-16 when written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "platform/headless/services.h"

namespace {

namespace fs = std::filesystem;
// The Windows path every test reads and writes; paths.ToHost turns it into a file under root.
const std::u16string kFile = u"C:\\Users\\Public\\Documents\\Kandoria2025.ini";

class IniProfileTest : public ::testing::Test {
protected:
    // The random seed and the test name make the root differ per test and per run, so removing it
    // in SetUp and TearDown touches only this test's files.
    fs::path root = fs::temp_directory_path() / ("kndr-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::headless::PathMap paths{root};
    platform::headless::IniProfile profile{paths};

    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    std::string FileBytes() {
        std::ifstream in(paths.ToHost(kFile), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(IniProfileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(profile.ReadString(kFile, u"frmMain", u"Top", u"0"), u"0");
}

TEST_F(IniProfileTest, WriteCreatesFileAndSectionInSystemCodePage) {
    ASSERT_TRUE(profile.WriteString(kFile, u"Hataage", u"strH", u"2.5"));
    ASSERT_TRUE(profile.WriteString(kFile, u"frmRegist", u"Reg1", u"鉄塔"));
    ASSERT_TRUE(profile.WriteString(kFile, u"Hataage", u"Angle", u"90"));
    // Lines end in CRLF, sections and keys appear in the order first written, Angle joins the
    // existing Hataage section instead of opening a new one, and the non-ASCII value is stored as
    // its CP932 bytes.
    EXPECT_EQ(FileBytes(), "[Hataage]\r\nstrH=2.5\r\nAngle=90\r\n[frmRegist]\r\nReg1=" +
                               platform::EncodeCp932(u"鉄塔") + "\r\n");
    EXPECT_EQ(profile.ReadString(kFile, u"frmRegist", u"Reg1", u""), u"鉄塔");
}

TEST_F(IniProfileTest, NamesMatchWithoutCaseAndValuesAreTrimmedAndUnquoted) {
    ASSERT_TRUE(profile.WriteString(kFile, u"Set", u"edtW", u"1600,3000"));
    // Differently cased section and key names reach the same entry and overwrite it, and the read
    // returns the value without its surrounding blanks.
    ASSERT_TRUE(profile.WriteString(kFile, u"SET", u"EDTW", u"  1,2  "));
    EXPECT_EQ(profile.ReadString(kFile, u"set", u"edtw", u""), u"1,2");
    // A value written inside double quotes reads back without them.
    ASSERT_TRUE(profile.WriteString(kFile, u"Set", u"q", u"\"a b\""));
    EXPECT_EQ(profile.ReadString(kFile, u"Set", u"q", u""), u"a b");
}

TEST_F(IniProfileTest, KeyOfAnotherSectionIsNotRead) {
    ASSERT_TRUE(profile.WriteString(kFile, u"frmMain", u"Top", u"10"));
    EXPECT_EQ(profile.ReadString(kFile, u"frmDanmen", u"Top", u"0"), u"0");
}

TEST_F(IniProfileTest, Utf16FileStaysUtf16) {
    fs::create_directories(paths.ToHost(kFile).parent_path());
    {
        std::ofstream out(paths.ToHost(kFile), std::ios::binary);
        // Each code unit is put low byte first, so the file is UTF-16LE starting with the byte
        // order mark FF FE.
        const char16_t text[] = u"\uFEFF[frmRegist]\r\nReg1=高圧線\r\n";
        for (char16_t c : std::u16string_view(text)) {
            out.put(static_cast<char>(c & 0xFF));
            out.put(static_cast<char>(c >> 8));
        }
    }
    EXPECT_EQ(profile.ReadString(kFile, u"frmRegist", u"Reg1", u""), u"高圧線");
    ASSERT_TRUE(profile.WriteString(kFile, u"frmRegist", u"Reg2", u"電柱"));
    // The file still begins with the UTF-16LE byte order mark after the write, so the write kept
    // its encoding.
    EXPECT_EQ(FileBytes().substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(profile.ReadString(kFile, u"frmRegist", u"Reg2", u""), u"電柱");
}

}  // namespace
