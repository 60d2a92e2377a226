/*
 * Checks that EncodeBmp writes a 32 × 32 uncompressed BMP with the right header fields, file size
 * and pixel offset, in both the 16-colour form and the 24-bit form. It also checks that every
 * pixel reads back as the colour the raster holds. U32 and U16 read little-endian header fields.
 * PixelOf decodes one pixel the way a viewer would: rows stored bottom-up, each padded to 4 bytes,
 * colours in blue-green-red order.
 */
#include "oudan/pictures/bmp.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/text.h"

namespace oudan::pictures {
namespace {

// The top byte is widened to 32 bits before the shift by 24, so a byte of 0x80 or more never goes
// through a signed int shift.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
           (static_cast<std::uint8_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

// Reads the colour of pixel (x, y), row 0 at the top, as a program showing the file would.
Rgb PixelOf(const std::string& bmp, int x, int y) {
    const std::uint32_t offset = U32(bmp, 10);
    const int width = static_cast<int>(U32(bmp, 18));
    const int height = static_cast<int>(U32(bmp, 22));
    const int bits = U16(bmp, 28);
    // Each row is padded to a multiple of 4 bytes: 32 pixels at 4 bits gives (128 + 31) / 32 × 4 =
    // 16 bytes, and at 24 bits gives (768 + 31) / 32 × 4 = 96 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // Rows are stored bottom-up, so with a height of 32, y = 0 is the file's row 31.
    const std::size_t row = offset + stride * static_cast<std::size_t>(height - 1 - y);
    if (bits == 24) {
        const std::size_t at = row + static_cast<std::size_t>(x) * 3;
        // Pixels are stored blue, green, red, so the bytes are read back in reverse into Rgb.
        return {static_cast<std::uint8_t>(bmp[at + 2]), static_cast<std::uint8_t>(bmp[at + 1]),
                static_cast<std::uint8_t>(bmp[at])};
    }
    const auto byte = static_cast<std::uint8_t>(bmp[row + static_cast<std::size_t>(x / 2)]);
    // Two pixels share a byte: an even x takes the high nibble, an odd x the low one.
    const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    // The palette follows the 14 + 40 header bytes, with 4 bytes per entry, so index 3 starts at
    // byte 66.
    const std::size_t entry = 54 + static_cast<std::size_t>(index) * 4;
    return {static_cast<std::uint8_t>(bmp[entry + 2]), static_cast<std::uint8_t>(bmp[entry + 1]),
            static_cast<std::uint8_t>(bmp[entry])};
}

// One encoded form: the picture pattern to draw, and the bit depth, file size and pixel offset the
// encoding must have.
struct FormatCase {
    int pattern;
    int bits;
    std::size_t fileSize;
    std::uint32_t pixelOffset;
};

class BmpFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BmpFormatTest, HeaderDescribesA32By32Picture) {
    const std::string bmp = EncodeBmp(WirePicture(GetParam().pattern, false));
    ASSERT_EQ(bmp.size(), GetParam().fileSize);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(U32(bmp, 2), GetParam().fileSize);
    EXPECT_EQ(U32(bmp, 10), GetParam().pixelOffset);
    EXPECT_EQ(U32(bmp, 14), 40u);  // the plain info header every Windows version reads
    EXPECT_EQ(U32(bmp, 18), 32u);
    EXPECT_EQ(U32(bmp, 22), 32u);
    EXPECT_EQ(U16(bmp, 26), 1);
    EXPECT_EQ(U16(bmp, 28), GetParam().bits);
    EXPECT_EQ(U32(bmp, 30), 0u);  // uncompressed
}

// 16 colours: 14 + 40 header bytes, a 64-byte palette, 32 rows of 16 bytes.
// 24 bits: no palette, 32 rows of 96 bytes.
INSTANTIATE_TEST_SUITE_P(Pictures,
                         BmpFormatTest,
                         ::testing::Values(FormatCase{5, 4, 14 + 40 + 64 + 32 * 16, 118},
                                           FormatCase{23, 24, 14 + 40 + 32 * 96, 54}));

TEST(BmpTest, EveryPixelReadsBackAsDrawn) {
    for (const ButtonPicture& p :
         {WirePicture(14, false), WirePicture(14, true), WirePicture(23, true), HousePicture(3, false)}) {
        const std::string bmp = EncodeBmp(p);
        for (int y = 0; y < kPictureSize; ++y) {
            for (int x = 0; x < kPictureSize; ++x) {
                // Even a 24-bit file is compared against Palette16, because the raster holds
                // palette indices whatever depth it is written in.
                ASSERT_EQ(PixelOf(bmp, x, y), Palette16()[p.raster.At(x, y)])
                    << platform::ToUtf8(p.name) << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace oudan::pictures
