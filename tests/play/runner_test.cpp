// kndr-play end to end with a small test-only tool: a form that sends what is typed,
// asks for a point, opens a modal window and a message box.
#include "play/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cadlink/connection.h"
#include "cadlink/history.h"
#include "platform/text.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;

// A modal window whose one button, butOK captioned OK, ends ShowModal with mrOk.
class TestDialog : public ui::Form {
public:
    explicit TestDialog(ui::Application& app) : Form(app, u"frmDialog") {
        SetCaption(u"ダイアログ");
        ok.SetCaption(u"OK");
        ok.SetModalResult(ui::mrOk);
    }
    ui::Button ok{*this, u"butOK"};
};

// The test tool's main form: butSend sends the edit box text to the CAD, butPick asks for a point
// and draws it, butModal shows TestDialog and reports its result in a Yes/No box, and butExcel
// creates the spreadsheet automation object.
class TestForm : public ui::Form {
public:
    explicit TestForm(ui::Application& app) : Form(app, u"frmTest"), cad(app.Services(), u"テスト") {
        SetCaption(u"テスト");
        send.SetCaption(u"送信");
        send.OnClick = [this] { cad.SendCadCommand(edtCommand.Text()); };
        pick.SetCaption(u"点");
        pick.OnClick = [this] {
            double x = 0, y = 0;
            // PickPoint fills x and y, and its own sends appear before this one in the transcript.
            // The cast truncates x, so a pick of 42.5,7 is sent as _POINT 42,0,0.
            cadlink::PickPoint(cad, x, y);
            cad.SendCadCommand(u"_POINT\r" + platform::FromUtf8(std::to_string(static_cast<int>(x))) + u",0,0\r");
        };
        excel.SetCaption(u"Excel");
        // The created object is discarded; only the sheet or error event it leaves in the
        // transcript is checked.
        excel.OnClick = [this] { (void)App().Services().automation.CreateObject(u"excel.application"); };
        modal.SetCaption(u"開く");
        modal.OnClick = [this] {
            // ShowModal returns once the scenario clicks a dialog button, and its result chooses
            // the text of the message box.
            auto result = App().CreateForm<TestDialog>(App()).ShowModal();
            App().MessageBox(result == ui::mrOk ? u"OK" : u"取消", std::nullopt, platform::MessageButtons::YesNo);
        };
    }
    cadlink::CadLink cad;
    ui::Edit edtCommand{*this, u"edtCommand"};
    ui::Button send{*this, u"butSend"};
    ui::Button pick{*this, u"butPick"};
    ui::Button modal{*this, u"butModal"};
    ui::Button excel{*this, u"butExcel"};
};

// The only tool the runner knows: the line tool TestTool runs it, which titles the application and
// shows TestForm.
const play::ToolRegistry kTools = {{"TestTool", [](ui::Application& app) {
                                        app.SetTitle(u"テスト");
                                        app.CreateForm<TestForm>(app).Show();
                                    }}};

class RunnerTest : public ::testing::Test {
protected:
    // Named after the test, so each test gets its own directory, emptied before and removed after.
    fs::path dir = fs::temp_directory_path() /
                   (std::string("kndr-runner-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the scenario to s.scn, plays it with kTools under dir/root, and returns the status
    // with standard output (the JSON transcript) and standard error captured.
    int Run(const std::string& scenario, std::string& out, std::string& err) {
        std::ofstream(dir / "s.scn", std::ios::binary) << scenario;
        play::RunOptions o;
        o.scenario = dir / "s.scn";
        o.root = dir / "root";
        std::ostringstream os, es;
        int rc = play::RunScenario(o, kTools, os, es);
        out = os.str();
        err = es.str();
        return rc;
    }
};

TEST_F(RunnerTest, TranscriptOfSendsPicksModalsAndState) {
    std::string out, err;
    // The cad line types into the CAD directly and leaves no send event. The pick and answer lines
    // come before the clicks that need them.
    int rc = Run(
        "tool TestTool\n"
        "cad _LINE\\r0,0\\r10,0\\r\\r\n"
        "set edtCommand _Z\\r_A\\r\n"
        "click 送信\n"
        "pick 42.5,7\n"
        "click butPick\n"
        "answer message No\n"
        "click 開く\n"
        "click OK\n"
        "dump edtCommand\n",
        out, err);
    EXPECT_EQ(rc, 0) << err;
    // Each event is one JSON line. The message text is OK because the dialog closed with mrOk. The
    // dump gives the edit box's text, flags, colors and bounds.
    EXPECT_EQ(out,
              "{\"ev\":\"send\",\"text\":\"_Z\\r_A\\r\"}\n"
              "{\"ev\":\"send\",\"text\":\"ID\\r\"}\n"
              "{\"ev\":\"send\",\"text\":\"COPYHIST\\r\"}\n"
              "{\"ev\":\"send\",\"text\":\"_POINT\\r42,0,0\\r\"}\n"
              "{\"ev\":\"message\",\"caption\":\"テスト\",\"text\":\"OK\",\"buttons\":\"YesNo\",\"answer\":\"No\"}\n"
              "{\"ev\":\"state\",\"name\":\"edtCommand\",\"text\":\"_Z\\r_A\\r\",\"visible\":true,\"enabled\":true,"
              "\"checked\":false,\"focused\":false,\"color\":\"clWindow\",\"font_color\":\"clWindowText\","
              "\"bounds\":[0,0,121,21]}\n");
}

// A tool that waits for a busy CAD to be idle (the pick's ID) gives the processor
// away meanwhile: the session's time runs on to the moment the CAD is free, and the
// tool sends and reads exactly what it does with an instant CAD.
TEST_F(RunnerTest, AToolWaitingForABusyCadWaitsUntilItIsFree) {
    // The same actions are played against an instant CAD and against one taking 150 ms per
    // command, and the two transcripts must be identical.
    const std::string actions = "tool TestTool\ncad _LINE\\r0,0\\r10,0\\r\\r\npick 42.5,7\nclick butPick\n";
    std::string instant, busy, err;
    ASSERT_EQ(Run(actions, instant, err), 0) << err;
    ASSERT_EQ(Run("host busy 150\n" + actions, busy, err), 0) << err;
    EXPECT_EQ(busy, instant);
    EXPECT_NE(busy.find("_POINT\\r42,0,0\\r"), std::string::npos) << busy;
}

TEST_F(RunnerTest, NoCadMeansNoSendsAndACancelledPickIsAnErrorBox) {
    std::string out, err;
    // With no point queued the pick is cancelled: its ID send still appears, an error event
    // follows, and no _POINT is sent. The last click is made with the CAD switched off.
    EXPECT_EQ(Run("tool TestTool\nclick butPick\ncad off\nclick 送信\n", out, err), 0) << err;
    EXPECT_NE(out.find("{\"ev\":\"send\",\"text\":\"ID\\r\"}"), std::string::npos);
    EXPECT_NE(out.find("{\"ev\":\"error\",\"text\":\"'"), std::string::npos);
    EXPECT_EQ(out.find("_POINT"), std::string::npos);
}

TEST_F(RunnerTest, ExcelOffMakesTheSpreadsheetProgramMissing) {
    std::string out, err;
    EXPECT_EQ(Run("tool TestTool\nclick butExcel\nexcel off\nclick butExcel\nexcel on\nclick butExcel\n", out, err), 0)
        << err;
    const std::string created = "{\"ev\":\"sheet\",\"op\":\"create\",\"progid\":\"excel.application\"}\n";
    // The first and last clicks create the object; the middle one, with excel off, yields an error
    // event in its place.
    EXPECT_EQ(out, created + "{\"ev\":\"error\",\"text\":\"無効なクラス文字列です\"}\n" + created);
}

TEST_F(RunnerTest, ScenarioFaultsStopWithTheLineAndStatusTwo) {
    // Each pair holds a faulty scenario and part of the standard error message, which names the
    // faulty line; the last case faults on a click made while the modal dialog is open.
    const std::pair<const char*, const char*> cases[] = {
        {"tool TestTool\nclick nothing\n", "line 2:"},
        {"tool Unknown\n", "line 1: unknown tool \"Unknown\" (known: TestTool)"},
        {"settings missing.ini\ntool TestTool\n", "line 1: settings file not found"},
        {"click butSend\n", "line 1: \"click\" needs a tool"},
        {"tool TestTool\npick 1;2\n", "line 2: a pick is X,Y or cancel"},
        {"tool TestTool\nfly away\n", "line 2: unknown action \"fly\""},
        {"excel maybe\n", "line 1: \"excel\" takes on or off"},
        {"host busy fast\n", "line 1: \"host\" takes: busy MS [drop]"},
        {"host busy 150 keep\n", "line 1: \"host\" takes: busy MS [drop]"},
        {"host busy -1\n", "line 1: \"host\" takes: busy MS [drop], MS from 0 to 600000"},
        {"host busy 600001\n", "line 1: \"host\" takes"},
        {"host idle 5\n", "line 1: \"host\" takes"},
        {"host busy\n", "line 1: \"host\" needs an argument"},
        {"tool TestTool\nclick 開く\nclick nothing\n", "line 3:"},
    };
    for (const auto& [scenario, message] : cases) {
        std::string out, err;
        // Every scenario fault ends the run with status 2.
        EXPECT_EQ(Run(scenario, out, err), 2) << scenario;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

TEST_F(RunnerTest, UnreadableScenarioIsStatusTwo) {
    play::RunOptions o;
    o.scenario = dir / "absent.scn";
    std::ostringstream os, es;
    EXPECT_EQ(play::RunScenario(o, kTools, os, es), 2);
    EXPECT_NE(es.str().find("cannot read the scenario"), std::string::npos);
}

TEST(RunnerArgumentsTest, OptionsAndUsage) {
    // The program name, the scenario path, then --svg and --root each take one value; a trailing
    // --svg without its value is refused with the usage text.
    const char* good[] = {"kndr-play", "a.scn", "--svg", "a.svg", "--root", "/tmp/r"};
    std::ostringstream err;
    auto o = play::ParseArguments(6, good, err);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->scenario, "a.scn");
    EXPECT_EQ(o->svg->string(), "a.svg");
    EXPECT_EQ(o->root->string(), "/tmp/r");
    const char* bad[] = {"kndr-play", "a.scn", "--svg"};
    EXPECT_FALSE(play::ParseArguments(3, bad, err).has_value());
    EXPECT_NE(err.str().find("usage: kndr-play"), std::string::npos);
}

}  // namespace
