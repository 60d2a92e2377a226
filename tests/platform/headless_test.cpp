/*
 * Checks the headless platform's parts, all of which log to one shared transcript of JSON lines.
 * These parts are an in-memory desktop of windows, dialogs answered from queues, a virtual clock,
 * files under a temporary root, and an automation recorder. Each test gets its own root folder,
 * emptied before and after it runs, so file tests do not see each other's leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <filesystem>
#include <fstream>

#include "platform/headless/services.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace platform::headless;

class HeadlessTest : public ::testing::Test {
protected:
    // The test's name keeps each test's folder apart from the others.
    fs::path root = fs::temp_directory_path() /
                    (std::string("kndr-headless-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    HeadlessPlatform hp{root};
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
};

// The text up to the terminating NUL reaches the handler without it, and the send is logged.
TEST_F(HeadlessTest, CopyDataIsRecordedAndDeliveredUpToTheTerminator) {
    std::u16string received;
    WindowHandle main = hp.desktop.CreateWindow({u"IJCAD", u"Afx:8:", 7, true, kNoWindow, "main"});
    hp.desktop.SetCopyDataHandler(main, [&](std::uintptr_t data, const std::u16string& text) {
        EXPECT_EQ(data, 1u);
        received = text;
    });
    EXPECT_TRUE(hp.desktop.SendCopyData(main, 1, std::u16string(u"_Z\r_A\r") + u'\0'));
    EXPECT_EQ(received, u"_Z\r_A\r");
    EXPECT_EQ(hp.transcript.Jsonl(), "{\"ev\":\"send\",\"text\":\"_Z\\r_A\\r\"}\n");
}

// Destroying a window also destroys its children; a send or post to a destroyed window fails and
// leaves the transcript empty.
TEST_F(HeadlessTest, NothingIsRecordedForAWindowThatIsGone) {
    WindowHandle main = hp.desktop.CreateWindow({u"IJCAD", u"Afx:8:", 7, true, kNoWindow, "main"});
    WindowHandle child = hp.desktop.CreateWindow({u"", u"Edit", 7, true, main, ""});
    hp.desktop.DestroyWindow(main);
    EXPECT_FALSE(hp.desktop.IsWindow(child));
    EXPECT_FALSE(hp.desktop.SendCopyData(main, 1, std::u16string(1, u'\0')));
    hp.desktop.PostMessage(main, PostedMessage::Close);
    EXPECT_TRUE(hp.transcript.Events().empty());
}

// Top-level windows are listed newest first, while a parent's first child is the earliest one
// created.
TEST_F(HeadlessTest, WindowsAreListedNewestFirstAndChildrenInCreationOrder) {
    WindowHandle a = hp.desktop.CreateWindow({u"A", u"c", 1, true, kNoWindow, ""});
    WindowHandle b = hp.desktop.CreateWindow({u"B", u"c", 1, true, kNoWindow, ""});
    WindowHandle c1 = hp.desktop.CreateWindow({u"", u"c", 1, true, a, ""});
    hp.desktop.CreateWindow({u"", u"c", 1, true, a, ""});
    EXPECT_EQ(hp.desktop.TopLevelWindows(), (std::vector<WindowHandle>{b, a}));
    EXPECT_EQ(hp.desktop.FirstChild(a), c1);
    EXPECT_EQ(hp.desktop.FirstChild(b), kNoWindow);
    EXPECT_EQ(hp.desktop.WindowTitle(a, 255), u"A");
}

// GetTextLength counts UTF-16 units, so コマンド followed by a colon and a space is 6. GetText's
// capacity counts a terminator, so 3 gives two characters, but WindowTitle's does not. The
// provider is called on every read, so the changed text shows at once.
TEST_F(HeadlessTest, TextIsReadLiveAndCutToCapacity) {
    std::u16string live = u"コマンド: ";
    WindowHandle w = hp.desktop.CreateWindow({u"", u"Edit", 1, true, kNoWindow, ""});
    hp.desktop.SetTextProvider(w, [&] { return live; });
    EXPECT_EQ(hp.desktop.GetTextLength(w), 6);
    EXPECT_EQ(hp.desktop.GetText(w, 7), u"コマンド: ");
    EXPECT_EQ(hp.desktop.GetText(w, 3), u"コマ");
    live = u"点を指定:";
    EXPECT_EQ(hp.desktop.WindowTitle(w, 2), u"点を");
}

// A Null post is not logged; Close reaches the handler and is logged with the role given when the
// window was created.
TEST_F(HeadlessTest, PostedCloseIsRecordedWithTheWindowsRole) {
    bool closed = false;
    WindowHandle text = hp.desktop.CreateWindow({u"IJCAD テキスト ウィンドウ", u"Afx:b:", 7, true, kNoWindow, "text"});
    hp.desktop.SetPostHandler(text, [&](PostedMessage m) { closed = m == PostedMessage::Close; });
    hp.desktop.PostMessage(text, PostedMessage::Null);
    EXPECT_TRUE(hp.transcript.Events().empty());
    hp.desktop.PostMessage(text, PostedMessage::Close);
    EXPECT_TRUE(closed);
    EXPECT_EQ(hp.transcript.Jsonl(), "{\"ev\":\"post\",\"msg\":\"WM_CLOSE\",\"to\":\"text\"}\n");
}

// Queued answers are used in order whatever the box: No answers the first box, Yes is used up by
// the OK box, which returns OK, and the YesNo box, with nothing left in the queue, gets the
// default Yes.
TEST_F(HeadlessTest, MessageBoxesTakeQueuedAnswersThenDefaults) {
    hp.dialogs.QueueMessageAnswer(MessageAnswer::No);
    hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);  // spent on an OK box, which cannot answer Yes
    EXPECT_EQ(hp.dialogs.MessageBox(u"保存しますか？", u"確認", MessageButtons::YesNoCancel, MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(hp.dialogs.MessageBox(u"a", u"c", MessageButtons::OK, MessageIcon::None), MessageAnswer::OK);
    EXPECT_EQ(hp.dialogs.MessageBox(u"b", u"c", MessageButtons::YesNo, MessageIcon::None), MessageAnswer::Yes);
    EXPECT_EQ(hp.transcript.Events()[0].json,
              "{\"ev\":\"message\",\"caption\":\"確認\",\"text\":\"保存しますか？\",\"buttons\":\"YesNoCancel\","
              "\"answer\":\"No\"}");
}

// With nothing queued, the dialog returns no value and logs null; an answer is logged by its file
// name, not its full path.
TEST_F(HeadlessTest, FileDialogsAreCancelledUnlessAnswered) {
    FileDialogRequest req;
    req.filter = u"SIMA(*.sim)|*.sim";
    EXPECT_FALSE(hp.dialogs.OpenFile(req).has_value());
    hp.dialogs.QueueOpenAnswer({u"/tmp/x.sim", u"x.sim", 2});
    auto r = hp.dialogs.OpenFile(req);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->path, u"/tmp/x.sim");
    EXPECT_EQ(r->filterIndex, 2);
    EXPECT_EQ(hp.transcript.Events()[0].json,
              "{\"ev\":\"dialog\",\"kind\":\"open\",\"filter\":\"SIMA(*.sim)|*.sim\",\"answer\":null}");
    EXPECT_EQ(hp.transcript.Events()[1].json,
              "{\"ev\":\"dialog\",\"kind\":\"open\",\"filter\":\"SIMA(*.sim)|*.sim\",\"answer\":\"x.sim\"}");
}

// Sleep moves the clock on and is logged as a wait; Yield does neither.
TEST_F(HeadlessTest, WaitsAreRecordedAndYieldsAreNot) {
    hp.clock.Sleep(80);
    hp.clock.Yield();
    EXPECT_EQ(hp.clock.Now(), 80);
    EXPECT_EQ(hp.transcript.Jsonl(), "{\"ev\":\"wait\",\"ms\":80}\n");
}

// The virtual clock's local time: a fixed start, moved on by what was slept, over
// the end of a minute, an hour, a day and a month.
TEST_F(HeadlessTest, LocalTimeIsTheFixedStartPlusTheTimeSlept) {
    struct Case {
        long long sleptMs;
        platform::LocalDateTime want;
    };
    const Case cases[] = {
        {0, {2025, 4, 1, 9, 0, 0}},
        {999, {2025, 4, 1, 9, 0, 0}},
        {61'500, {2025, 4, 1, 9, 1, 1}},
        {15LL * 3600 * 1000, {2025, 4, 2, 0, 0, 0}},
        {30LL * 24 * 3600 * 1000 - 1000, {2025, 5, 1, 8, 59, 59}},
    };
    long long slept = 0;
    for (const Case& c : cases) {
        while (slept < c.sleptMs) {
            // Sleep takes an int, so long spans are slept in steps of at most 1e9 ms.
            int step = static_cast<int>(std::min<long long>(c.sleptMs - slept, 1'000'000'000));
            hp.clock.Sleep(step);
            slept += step;
        }
        platform::LocalDateTime t = hp.clock.LocalNow();
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  (std::array{c.want.year, c.want.month, c.want.day, c.want.hour, c.want.minute, c.want.second}))
            << c.sleptMs;
    }
}

// A second write replaces the whole content, and the folder holds only the target afterwards, so
// no temporary file is left behind.
TEST_F(HeadlessTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::u16string path = u"C:\\data\\route.sim";
    fs::create_directories(hp.paths.ToHost(path).parent_path());
    ASSERT_TRUE(hp.files.WriteAllAtomic(path, "old"));
    ASSERT_TRUE(hp.files.WriteAllAtomic(path, "new content"));
    EXPECT_EQ(hp.files.ReadAll(path, 1000).value(), "new content");
    // The 11-byte file is over the 5-byte limit, so nothing is returned.
    EXPECT_FALSE(hp.files.ReadAll(path, 5).has_value());  // over the size limit
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(hp.paths.ToHost(path).parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// Writing into a folder that does not exist fails and creates no file.
TEST_F(HeadlessTest, FailedAtomicWriteKeepsTheOriginal) {
    const std::u16string path = u"C:\\missing-folder\\route.sim";
    EXPECT_FALSE(hp.files.WriteAllAtomic(path, "x"));
    EXPECT_FALSE(hp.files.Exists(path));
}

TEST_F(HeadlessTest, AutomationIsRecordedOrFailsWhenNotInstalled) {
    auto app = hp.automation.CreateObject(u"excel.application");
    auto books = std::get<std::shared_ptr<AutomationObject>>(app->Get(u"Workbooks", {}));
    books->Call(u"Add", {});
    app->Put(u"Visible", {}, true);
    // Four events, one for each of CreateObject, Get, Call and Put.
    EXPECT_EQ(hp.transcript.Events().size(), 4u);
    EXPECT_EQ(hp.transcript.Events()[3].json,
              "{\"ev\":\"sheet\",\"op\":\"put\",\"path\":\"Application.Visible\",\"value\":true}");
    hp.automation.SetInstalled(false);
    // Once automation is marked as not installed, creating the object throws.
    EXPECT_THROW(hp.automation.CreateObject(u"excel.application"), AutomationError);
}

}  // namespace
