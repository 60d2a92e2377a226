// How foundation pieces become sends: as few texts as 255 characters allow, each
// after its pause.
#include "fieldplot/foundation/send_batch.h"

#include <gtest/gtest.h>

#include "foundation_fixture.h"

namespace {

using Trace = std::vector<std::u16string>;

TEST(SendBatch, ShortPiecesGoInOneSend) {
    foundation_test::RunFixture f;
    fieldplot::CommandPieces pieces;
    fieldplot::AppendCircle(pieces, 1, 2, 3);
    fieldplot::AppendRectangle(pieces, -1.5, 2, 3, -4);
    fieldplot::AppendLine(pieces, 0, 0, 10, 0);
    fieldplot::SendBatch(f.link, pieces);
    EXPECT_EQ(f.Trace(), (Trace{u"<wait 80>", u"_CIRCLE\r1,2\rD\r3\r_RECTANG\r-1.5,2\r3,-4\r_Line\r0,0\r10,0\r\r"}));
}

// The piece that would make the text 256 characters long opens the next send, even
// inside a command.
TEST(SendBatch, SplitsBeforeThePieceThatPassesTheLimit) {
    foundation_test::RunFixture f;
    const std::u16string fifty(49, u'x');
    fieldplot::CommandPieces pieces(5, fifty + u"\r");  // 250 characters
    pieces.push_back(u"12345\r");                       // 256
    pieces.push_back(u"y\r");
    fieldplot::SendBatch(f.link, pieces, 40);
    std::u16string first;
    for (int i = 0; i < 5; ++i) {
        first += fifty + u"\r";
    }
    EXPECT_EQ(f.Trace(), (Trace{u"<wait 40>", first, u"<wait 40>", u"12345\ry\r"}));
}

TEST(SendBatch, ExactlyTheLimitStaysOneSend) {
    foundation_test::RunFixture f;
    fieldplot::CommandPieces pieces{std::u16string(250, u'a'), u"bbbbb"};
    fieldplot::SendBatch(f.link, pieces);
    EXPECT_EQ(f.Trace(), (Trace{u"<wait 80>", std::u16string(250, u'a') + u"bbbbb"}));
}

// Sends that follow the one before at once record no wait at all.
TEST(SendBatch, NoPauseWaitsNot) {
    foundation_test::RunFixture f;
    const std::u16string long_piece(200, u'z');
    fieldplot::SendBatch(f.link, {long_piece, long_piece}, fieldplot::kNoPause);
    fieldplot::PausedSend(f.link, u"x\r", fieldplot::kNoPause);
    EXPECT_EQ(f.Trace(), (Trace{long_piece, long_piece, u"x\r"}));
}

TEST(SendBatch, NothingToSendSendsNothing) {
    foundation_test::RunFixture f;
    fieldplot::SendBatch(f.link, {});
    EXPECT_TRUE(f.Trace().empty());
}

}  // namespace
