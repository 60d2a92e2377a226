/*
 * Checks that WritePictureFiles puts one bitmap for every name of ButtonPictureNames into the
 * folder, each the same bytes as EncodeBmp of that picture, next to the resource script. It also
 * checks that ResourceScript declares every picture as a named BITMAP with its file, 56 lines in
 * all.
 */
#include "oudan/pictures/picture_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "oudan/pictures/bmp.h"
#include "oudan/pictures/button_pictures.h"
#include "oudan/pictures/picture_names.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

namespace oudan::pictures {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PictureFilesTest : public ::testing::Test {
protected:
    kndr_test::TempFolder folder{"kndr-oudan-pictures-"};
    // This reference to the folder's path is only valid because folder is declared above it and so
    // is built first.
    const fs::path& dir = folder.Path();
};

// The files the program's resources are made of are the pictures the tool knows
// by name, byte for byte.
TEST_F(PictureFilesTest, OneBitmapPerNameAndTheScript) {
    ASSERT_TRUE(WritePictureFiles(dir / "bitmaps"));
    for (const std::u16string& name : ButtonPictureNames()) {
        const fs::path file = dir / "bitmaps" / PictureFileName(name);
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(ReadAll(file), EncodeBmp(*FindButtonPicture(name))) << file;
    }
    EXPECT_EQ(ReadAll(dir / "bitmaps" / kResourceScriptName), ResourceScript());
}

TEST(ResourceScriptTest, NamesEveryPictureAsABitmap) {
    const std::string rc = ResourceScript();
    // The newlines around each entry make sure it stands as a whole line of its own.
    EXPECT_NE(rc.find("\n\"1_1\" BITMAP pic_1_1.bmp\n"), std::string::npos);
    EXPECT_NE(rc.find("\n\"23_2\" BITMAP pic_23_2.bmp\n"), std::string::npos);
    EXPECT_NE(rc.find("\n\"H04_2\" BITMAP pic_H04_2.bmp\n"), std::string::npos);
    std::size_t lines = 0;
    // Each search starts one byte after the last hit, so every " BITMAP " is counted once; the
    // count must match the 56 names.
    for (std::size_t at = rc.find(" BITMAP "); at != std::string::npos; at = rc.find(" BITMAP ", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 56u);
}

}  // namespace
}  // namespace oudan::pictures
