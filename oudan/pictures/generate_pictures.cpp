// kndr-oudan-pictures: writes the button pictures of the crossing-objects tool.
//
//   kndr-oudan-pictures --out DIR      DIR/pic_<name>.bmp for all 56, and DIR/oudan_pictures.rc
//                                      naming each as a bitmap resource of the program
//   kndr-oudan-pictures --sheet FILE   a contact sheet (SVG) to look at them
//
// Built for the machine that builds, also in the Windows cross build, so that the
// program's resources come from the very symbol code the tool draws with.
#include <cstdio>
#include <fstream>
#include <string>

#include "oudan/pictures/contact_sheet.h"
#include "oudan/pictures/picture_files.h"

namespace {

bool WriteSheet(const char* path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << oudan::pictures::ContactSheetSvg();
    out.close();
    if (!out) {
        std::fprintf(stderr, "kndr-oudan-pictures: cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kndr-oudan-pictures --out DIR | --sheet FILE.svg\n");
        return 2;
    }
    const std::string option = argv[1];
    if (option == "--out") {
        return oudan::pictures::WritePictureFiles(argv[2]) ? 0 : 1;
    }
    if (option == "--sheet") {
        return WriteSheet(argv[2]) ? 0 : 1;
    }
    std::fprintf(stderr, "kndr-oudan-pictures: unknown option %s\n", argv[1]);
    return 2;
}
