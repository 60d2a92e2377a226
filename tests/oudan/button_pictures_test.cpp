#include "oudan/pictures/button_pictures.h"

#include <gtest/gtest.h>

#include "oudan/pictures/picture_names.h"
#include "platform/text.h"

namespace oudan::pictures {
namespace {

std::string Name(const std::u16string& name) {
    return platform::ToUtf8(name);
}

int DifferingPixels(const Raster& a, const Raster& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            n += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return n;
}

TEST(ButtonPicturesTest, The56NamesOfTheResources) {
    const std::vector<std::u16string> names = ButtonPictureNames();
    ASSERT_EQ(names.size(), 56u);
    EXPECT_EQ(names.front(), u"1_1");
    EXPECT_EQ(names[1], u"1_2");
    EXPECT_EQ(names[47], u"24_2");
    EXPECT_EQ(names[48], u"H01_1");
    EXPECT_EQ(names.back(), u"H04_2");
}

TEST(ButtonPicturesTest, EveryNameFindsItsPicture) {
    for (const std::u16string& name : ButtonPictureNames()) {
        const std::optional<ButtonPicture> p = FindButtonPicture(name);
        ASSERT_TRUE(p.has_value()) << Name(name);
        EXPECT_EQ(p->name, name);
        EXPECT_EQ(p->raster.Width(), 32);
        EXPECT_EQ(p->raster.Height(), 32);
    }
}

TEST(ButtonPicturesTest, OtherNamesFindNothing) {
    for (const char16_t* name : {u"", u"0_1", u"25_1", u"5_3", u"5", u"H05_1", u"H1_1", u"h01_1", u"05_1"}) {
        EXPECT_FALSE(FindButtonPicture(name).has_value()) << Name(name);
    }
}

// 16 colours, except the pair of arrangement 23.
TEST(ButtonPicturesTest, ColourDepth) {
    for (const std::u16string& name : ButtonPictureNames()) {
        const bool is23 = name == u"23_1" || name == u"23_2";
        EXPECT_EQ(FindButtonPicture(name)->bitsPerPixel, is23 ? 24 : 4) << Name(name);
    }
}

// A selected button must stand out: most of what the button shows changes.
TEST(ButtonPicturesTest, SelectedLooksClearlyDifferent) {
    for (int n = 1; n <= 24; ++n) {
        EXPECT_GT(DifferingPixels(WirePicture(n, false).raster, WirePicture(n, true).raster), 24 * 24 / 2) << n;
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_GT(DifferingPixels(HousePicture(n, false).raster, HousePicture(n, true).raster), 24 * 24 / 2) << n;
    }
}

// No two buttons look alike.
TEST(ButtonPicturesTest, EveryArrangementHasItsOwnPicture) {
    std::vector<ButtonPicture> all;
    for (int n = 1; n <= 24; ++n) {
        all.push_back(WirePicture(n, false));
    }
    for (int n = 1; n <= 4; ++n) {
        all.push_back(HousePicture(n, false));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_GT(DifferingPixels(all[i].raster, all[j].raster), 0)
                << Name(all[i].name) << " " << Name(all[j].name);
        }
    }
}

// A 24-pixel wire button shows the middle of its picture: every symbol stays within
// the middle 22 × 22 pixels, so nothing of it is cut off.
TEST(ButtonPicturesTest, SymbolsStayInTheMiddle) {
    for (const std::u16string& name : ButtonPictureNames()) {
        const ButtonPicture p = *FindButtonPicture(name);
        const std::uint8_t background = p.raster.At(16, 27);  // below every symbol's foot
        int drawn = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool middle = x >= 5 && x < 27 && y >= 5 && y < 27;
                const bool symbol = p.raster.At(x, y) != background && p.raster.At(x, y) != kSilver;
                if (symbol) {
                    ++drawn;
                    EXPECT_TRUE(middle) << Name(name) << " has a symbol pixel at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(drawn, 20) << Name(name);
    }
}

// A button that takes its picture's bottom-left pixel as transparent keeps the
// selected picture's dark square.
TEST(ButtonPicturesTest, CornersAreButtonFace) {
    for (const std::u16string& name : ButtonPictureNames()) {
        const ButtonPicture p = *FindButtonPicture(name);
        EXPECT_EQ(p.raster.At(0, 31), kSilver) << Name(name);
        EXPECT_EQ(p.raster.At(31, 0), kSilver) << Name(name);
    }
}

// The pictures are the symbols the tool draws: four wires in a row for 16, two rows of
// two for 19, touching the pole.
TEST(ButtonPicturesTest, WirePicturesShowTheirWires) {
    auto wireColumns = [](int pattern) {
        const Raster r = WirePicture(pattern, false).raster;
        int left = 32;
        int right = -1;
        int top = 32;
        int bottom = -1;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (r.At(x, y) == kBlue) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return std::array<int, 4>{left, right, top, bottom};
    };
    const auto four = wireColumns(16);  // 8 radii wide, 2 high
    const auto two = wireColumns(8);
    EXPECT_NEAR((four[1] - four[0]) / static_cast<double>(two[1] - two[0]), 2.0, 0.25);
    EXPECT_EQ(four[3] - four[2], two[3] - two[2]);
    const auto rows = wireColumns(19);  // two rows of two
    EXPECT_NEAR((rows[3] - rows[2]) / static_cast<double>(two[3] - two[2]), 2.0, 0.25);
}

}  // namespace
}  // namespace oudan::pictures
