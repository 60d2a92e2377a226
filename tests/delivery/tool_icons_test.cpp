/*
 * Checks the program icons that DrawIcon paints and the coverage blending of Canvas. At each size
 * in IconSizes, each of the four programs' icons must be mostly opaque, have a see-through corner
 * and differ from the others. An unknown program name must draw nothing.
 */
#include "delivery/icons/tool_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delivery::icons {
namespace {

// Only fully opaque pixels count; partly covered edge pixels are left out.
int OpaquePixels(const Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.Size(); ++y) {
        for (int x = 0; x < c.Size(); ++x) {
            n += c.At(x, y).a == 255 ? 1 : 0;
        }
    }
    return n;
}

// This compares pixel by pixel over a's size, so both canvases must be the same size.
bool SamePixels(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < a.Size(); ++y) {
        for (int x = 0; x < a.Size(); ++x) {
            if (!(a.At(x, y) == b.At(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(ToolIconsTest, EveryProgramHasItsOwnPictureAtEverySize) {
    ASSERT_EQ(IconPrograms().size(), 4u);
    for (int size : IconSizes()) {
        std::vector<Canvas> icons;
        for (const std::string& program : IconPrograms()) {
            icons.push_back(DrawIcon(program, size));
            const Canvas& icon = icons.back();
            ASSERT_EQ(icon.Size(), size);
            // The sheet covers most of the square; its corners stay see-through.
            EXPECT_GT(OpaquePixels(icon), size * size * 3 / 4) << program << " " << size;
            EXPECT_EQ(icon.At(0, 0).a, 0) << program;
        }
        // Each unordered pair is compared once, which makes 6 comparisons for the four programs at
        // each size.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            for (std::size_t j = i + 1; j < icons.size(); ++j) {
                EXPECT_FALSE(SamePixels(icons[i], icons[j]))
                    << IconPrograms()[i] << " and " << IconPrograms()[j] << " at " << size;
            }
        }
    }
}

TEST(ToolIconsTest, UnknownProgramGivesAnEmptyPicture) {
    EXPECT_EQ(OpaquePixels(DrawIcon("Other", 16)), 0);
}

TEST(CanvasTest, HalfCoveredPixelIsBlendedHalfway) {
    Canvas c(32);  // one design unit per pixel
    c.Rect(0, 0, 0.5, 1, Colour{255, 0, 0, 255});
    // Half coverage of an opaque colour gives alpha 128, that is 255 * 0.5 rounded up, and keeps
    // the colour's own red.
    EXPECT_EQ(c.At(0, 0).a, 128);
    EXPECT_EQ(c.At(0, 0).r, 255);
    // A fully covering opaque rectangle replaces the pixel outright and leaves no trace of the red
    // beneath.
    c.Rect(0, 0, 1, 1, Colour{0, 0, 255, 255});
    EXPECT_EQ(c.At(0, 0), (Colour{0, 0, 255, 255}));
}

}  // namespace
}  // namespace delivery::icons
