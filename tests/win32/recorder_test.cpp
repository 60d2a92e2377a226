// The host's record: what it received, as transcript lines, and its last drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cadhost/app/recorder.h"
#include "cadhost/core/interpreter.h"

namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes, so the UTF-8 of the JSON lines is compared unchanged.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(HostRecorder, WritesSendsPostsAndTypedKeysAsTranscriptLines) {
    fs::path file = fs::temp_directory_path() / "kndr-recorder.jsonl";
    {
        cadhost::app::Recorder r(file);
        ASSERT_TRUE(r.Active());
        ASSERT_TRUE(r.Ok());
        r.Send(u"_POINT\r1,2,0\r");
        r.Send(u"-TEXT\rJ\rBL\r0,0\r1\r0\r鉄塔 \"No.1\"\r");
        r.Post("WM_CLOSE", "text");
        r.Typed(u'a');
        r.Typed(u'\x1b');
        // Written as they come, not only at the end.
        EXPECT_EQ(Read(file).size() > 0, true);
    }
    EXPECT_EQ(Read(file),
              "{\"ev\":\"send\",\"text\":\"_POINT\\r1,2,0\\r\"}\n"
              "{\"ev\":\"send\",\"text\":\"-TEXT\\rJ\\rBL\\r0,0\\r1\\r0\\r鉄塔 \\\"No.1\\\"\\r\"}\n"
              "{\"ev\":\"post\",\"msg\":\"WM_CLOSE\",\"to\":\"text\"}\n"
              "{\"ev\":\"typed\",\"text\":\"a\"}\n"
              "{\"ev\":\"typed\",\"text\":\"\\u001b\"}\n");
}

// The SVG path is the record path with its extension replaced. Both drawing files keep the
// Japanese text, and the DXF carries the AC1024 header string.
TEST(HostRecorder, FinishWritesTheDrawingBesideTheRecord) {
    fs::path file = fs::temp_directory_path() / "kndr-recorder-drawing.jsonl";
    cadhost::core::ScriptedPicks picks;
    cadhost::core::Interpreter cad(picks);
    cad.Input(u"_LINE\r0,0\r100,50\r\r-TEXT\r10,10\r5\r0\r測点\r");
    cadhost::app::Recorder r(file);
    EXPECT_TRUE(r.Finish(cad.GetDrawing()));
    EXPECT_EQ(r.SvgPath(), fs::temp_directory_path() / "kndr-recorder-drawing.svg");
    std::string svg = Read(r.SvgPath());
    std::string dxf = Read(r.DxfPath());
    EXPECT_NE(svg.find("測点"), std::string::npos);
    EXPECT_NE(dxf.find("AC1024"), std::string::npos);
    EXPECT_NE(dxf.find("測点"), std::string::npos);
}

// With an empty path the recorder is inactive but still Ok. Send does nothing, and Finish writes
// nothing yet reports success.
TEST(HostRecorder, WithoutAFileNothingIsWritten) {
    cadhost::app::Recorder r{fs::path()};
    EXPECT_FALSE(r.Active());
    EXPECT_TRUE(r.Ok());
    r.Send(u"x");
    cadhost::core::ScriptedPicks picks;
    cadhost::core::Interpreter cad(picks);
    EXPECT_TRUE(r.Finish(cad.GetDrawing()));
}

// A path under folders that do not exist cannot be opened, which shows at once as Ok() returning
// false.
TEST(HostRecorder, AFileThatCannotBeMadeIsReported) {
    cadhost::app::Recorder r(fs::temp_directory_path() / "kndr-no-such-dir" / "x" / "r.jsonl");
    EXPECT_FALSE(r.Ok());
}

}  // namespace
