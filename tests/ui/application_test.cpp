/*
 * Tests ui::Application in a headless test::Session. Message boxes take answers queued in advance
 * and are recorded as JSON lines in the session transcript. Guard runs a handler, stops it at the
 * first exception and shows that exception as an error box, while a DriverError passes through
 * unchanged. Run shows the main form and keeps calling ModalPump until the application is
 * terminated, and a destroyed form leaves the application's list.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/automation.h"
#include "platform/conversion.h"
#include "tests/ui/test_form.h"

namespace ui {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

TEST(Application, MessageBoxesTakeTheScriptedAnswers) {
    test::Session s;
    // The queued Cancel answers the first box; the second box has no queued answer and returns OK.
    s.platform.dialogs.QueueMessageAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(s.app.MessageBox(u"交点計算でDATAが更新されています。\r\n   保存しますか？", u"確認",
                               MessageButtons::YesNoCancel, MessageIcon::Question),
              MessageAnswer::Cancel);
    EXPECT_EQ(s.app.MessageBox(u"縮尺を入力して下さい。"), MessageAnswer::OK);
    const auto& events = s.platform.transcript.Events();
    ASSERT_EQ(events.size(), 2u);
    // Each event is one JSON object whose text keeps \r\n in escaped form.
    EXPECT_EQ(events[0].json,
              "{\"ev\":\"message\",\"caption\":\"確認\",\"text\":\"交点計算でDATAが更新されています。\\r\\n   "
              "保存しますか？\",\"buttons\":\"YesNoCancel\",\"answer\":\"Cancel\"}");
    EXPECT_EQ(events[1].json,
              "{\"ev\":\"message\",\"caption\":\"テスト\",\"text\":\"縮尺を入力して下さい。\",\"buttons\":\"OK\","
              "\"answer\":\"OK\"}")
        << "without a caption the box carries the application title";
}

TEST(Application, AConversionErrorEscapingAHandlerShowsTheDefaultErrorBox) {
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    form.Show();
    // StrToFloat throws on "1.2.3"; the click runs the handler under the guard, so exactly one
    // error event is recorded.
    form.cmdSend.OnClick = [&] { (void)platform::StrToFloat(form.edtNumber1.Text()); };
    form.edtNumber1.SetText(u"1.2.3");
    Click(form.cmdSend);
    EXPECT_EQ(s.platform.transcript.Jsonl(), "{\"ev\":\"error\",\"text\":\"'1.2.3' は有効な数値ではありません。\"}\n");
}

struct ErrorCase {
    const char* what;
    std::function<void()> raise;
    std::u16string shown;
};

class GuardTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(GuardTest, ShowsTheMessageOfTheException) {
    test::Session s;
    bool after = false;
    s.app.Guard([&] {
        GetParam().raise();
        after = true;
    });
    // The flag stays false, which shows the handler stopped at the throw.
    EXPECT_FALSE(after);
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{GetParam().shown}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, GuardTest,
    ::testing::Values(
        ErrorCase{"conversion", [] { (void)platform::StrToInt(u"12a"); }, u"'12a' は有効な整数値ではありません。"},
        ErrorCase{"automation", [] { throw platform::AutomationError(u"無効なクラス文字列です"); },
                  u"無効なクラス文字列です"},
        ErrorCase{"other, read as UTF-8", [] { throw std::runtime_error("範囲外です"); }, u"範囲外です"},
        // an internal check speaks to developers: the user gets a Japanese text instead
        ErrorCase{"internal English text", [] { throw std::out_of_range("SurveyList: index beyond the capacity"); },
                  u"内部エラーのため、操作を中止しました。\r\n入力を確かめて、もう一度操作して下さい。"},
        ErrorCase{"out of memory", [] { throw std::bad_alloc(); },
                  u"内部エラーのため、操作を中止しました。\r\n入力を確かめて、もう一度操作して下さい。"}));

TEST(Application, ADriverErrorPassesThroughTheGuard) {
    test::Session s;
    // A DriverError reaches the test itself and shows no error box.
    EXPECT_THROW(s.app.Guard([] { throw DriverError("no control"); }), DriverError);
    EXPECT_TRUE(s.Errors().empty());
}

TEST(Application, NothingHappensWithoutAnException) {
    test::Session s;
    int runs = 0;
    s.app.Guard([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(s.platform.transcript.Events().empty());
}

TEST(Application, RunShowsTheMainFormAndPumpsUntilTheEnd) {
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    int turns = 0;
    // The pump runs once per turn; on the second turn it picks the quit item of the active form,
    // which ends Run.
    s.app.ModalPump = [&] {
        ++turns;
        if (turns == 2) {
            Menu(ActiveForm(s.app), u"終了(&Q)");
        }
        return true;
    };
    s.app.Run();
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_FALSE(form.Visible());
}

TEST(Application, FormsUnregisterWhenDestroyed) {
    test::Session s;
    {
        // The form is destroyed at the end of this block, which removes it from the application's
        // form list.
        Form temporary(s.app, u"frmTemp");
        temporary.Show();
        EXPECT_EQ(s.app.ActiveForm(), &temporary);
    }
    EXPECT_TRUE(s.app.Forms().empty());
    EXPECT_EQ(s.app.ActiveForm(), nullptr);
    // The free function ActiveForm throws a DriverError when no form is active.
    EXPECT_THROW((void)ActiveForm(s.app), DriverError);
}

}  // namespace
}  // namespace ui
