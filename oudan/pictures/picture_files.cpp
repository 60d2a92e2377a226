#include "oudan/pictures/picture_files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "oudan/pictures/bmp.h"
#include "oudan/pictures/button_pictures.h"
#include "oudan/pictures/picture_names.h"
#include "platform/text.h"

namespace oudan::pictures {

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string PictureFileName(const std::u16string& name) {
    std::string file = "pic_";
    file += platform::ToUtf8(name);
    file += ".bmp";
    return file;
}

// The resource names are quoted, or "5_1" would not read as one name. The file
// names are not: the resource compiler joins a quoted file name with the quoted
// name on the next line into one string. Unquoted, a file name must not begin
// with a digit, hence the prefix.
std::string ResourceScript() {
    std::string rc = "// The button pictures of KndrOudan2025, written by kndr-oudan-pictures.\n";
    for (const std::u16string& name : ButtonPictureNames()) {
        rc += '"';
        rc += platform::ToUtf8(name);
        rc += "\" BITMAP ";
        rc += PictureFileName(name);
        rc += '\n';
    }
    return rc;
}

bool WritePictureFiles(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const std::u16string& name : ButtonPictureNames()) {
        if (!WriteFile(dir / PictureFileName(name), EncodeBmp(*FindButtonPicture(name)))) {
            return false;
        }
    }
    return WriteFile(dir / kResourceScriptName, ResourceScript());
}

}  // namespace oudan::pictures
