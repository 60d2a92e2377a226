// The button pictures as files for the program's resources: one .bmp per picture
// and a resource script that names each as a bitmap resource.
#pragma once
#include <filesystem>
#include <string>

namespace oudan::pictures {

inline constexpr char kResourceScriptName[] = "oudan_pictures.rc";

// The file of one picture: "pic_5_1.bmp" for "5_1".
[[nodiscard]] std::string PictureFileName(const std::u16string& name);
// The script: one line per picture, `"5_1" BITMAP pic_5_1.bmp`, files beside it.
[[nodiscard]] std::string ResourceScript();
// Writes DIR/pic_<name>.bmp for all 56 and DIR/oudan_pictures.rc, making DIR when
// needed. False (with a line on standard error) when a file cannot be written.
bool WritePictureFiles(const std::filesystem::path& dir);

}  // namespace oudan::pictures
