/*
 * Checks the bytes EncodeIco writes for a list of Canvas pictures: the 6-byte file header, one
 * 16-byte directory entry per picture giving its size, colour depth, byte count and offset, and
 * then each picture's bitmap header, bottom-up BGRA pixels and 1-bit transparency mask. Read16 and
 * Read32 read little-endian fields out of the encoded string.
 */
#include "delivery/icons/ico_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace delivery::icons {
namespace {

// The loop starts at the highest byte, at+3, and shifts each lower byte in after it, so the bytes
// 01 02 00 00 read as 0x0201 = 513.
std::uint32_t Read32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(s[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

unsigned Read16(const std::string& s, std::size_t at) {
    return static_cast<std::uint8_t>(s[at]) | (static_cast<unsigned>(static_cast<std::uint8_t>(s[at + 1])) << 8);
}

TEST(IcoFileTest, DirectoryNamesEveryPictureWithItsSizeAndPlace) {
    const std::string ico = EncodeIco({Canvas(16), Canvas(32), Canvas(48)});
    EXPECT_EQ(Read16(ico, 0), 0u);
    EXPECT_EQ(Read16(ico, 2), 1u);  // icon, not cursor
    ASSERT_EQ(Read16(ico, 4), 3u);
    // The pictures follow the 6-byte header and three 16-byte entries, so the first one starts at
    // 54.
    std::size_t expected_offset = 6 + 3 * 16;
    const int sizes[] = {16, 32, 48};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t entry = 6 + i * 16;
        const auto size = static_cast<std::uint32_t>(sizes[i]);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry]), size);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry + 1]), size);
        EXPECT_EQ(Read16(ico, entry + 6), 32u);  // bits per pixel
        // For 16 px this is 40 + 1024 + 1*4*16 = 1128 bytes, for 32 px 4264 and for 48 px 9640.
        // The offsets are therefore 54, 1182 and 5446, and the file is 15086 bytes long.
        const std::uint32_t bytes = Read32(ico, entry + 8);
        // header, BGRA pixels, mask rows of whole 32-bit words
        EXPECT_EQ(bytes, 40 + size * size * 4 + (size + 31) / 32 * 4 * size);
        EXPECT_EQ(Read32(ico, entry + 12), expected_offset);
        // The bitmap header's height field is at offset 8 of the picture, and for 16 px it must
        // read 32.
        EXPECT_EQ(Read32(ico, expected_offset + 8), size * 2);  // colour and mask heights together
        expected_offset += bytes;
    }
    EXPECT_EQ(ico.size(), expected_offset);
}

TEST(IcoFileTest, PixelsAreBottomUpBgraAndTheMaskMarksTransparency) {
    Canvas picture(16);
    picture.Rect(0, 0, 2, 2, Colour{10, 20, 30, 255});  // top-left pixel, 2 design units = 1 pixel
    const std::string ico = EncodeIco({picture});
    // The only picture starts after the 6-byte header, one 16-byte entry and its 40-byte bitmap
    // header, at 62.
    const std::size_t image = 6 + 16 + 40;
    // The top row is stored last, after rows 0 to 14 of 16 pixels at 4 bytes each: 62 + 960 =
    // 1022.
    const std::size_t top_row = image + 15 * 16 * 4;  // rows are stored bottom-up
    // The bytes are stored blue first, so Colour{10, 20, 30} reads as 30, 20, 10, 255.
    EXPECT_EQ(static_cast<std::uint8_t>(ico[top_row + 0]), 30);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[top_row + 1]), 20);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[top_row + 2]), 10);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[top_row + 3]), 255);
    const std::size_t mask = image + 16 * 16 * 4;
    // Each 16-pixel mask row is padded to one 4-byte word, and the top row is the 16th stored.
    const std::size_t top_mask = mask + 15 * 4;
    EXPECT_EQ(static_cast<std::uint8_t>(ico[top_mask]), 0x7F);  // first pixel opaque, the rest clear
    EXPECT_EQ(static_cast<std::uint8_t>(ico[mask]), 0xFF);      // bottom row all clear
}

}  // namespace
}  // namespace delivery::icons
