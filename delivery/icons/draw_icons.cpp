// kndr-icons: writes the programs' icon files.
//
//   kndr-icons --out DIR     DIR/Kandoria2025.ico, KndrSansya2025.ico, KndrOudan2025.ico,
//                            KndrHataage2025.ico (16, 32 and 48 pixels each)
//
// Built for the machine that builds, also in the Windows cross build, so that the
// programs' icon resources are made from this code at every build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "delivery/icons/ico_file.h"
#include "delivery/icons/tool_icons.h"

namespace {

namespace fs = std::filesystem;
using namespace delivery::icons;

bool WriteIcons(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    for (const std::string& program : IconPrograms()) {
        std::vector<Canvas> pictures;
        for (int size : IconSizes()) {
            pictures.push_back(DrawIcon(program, size));
        }
        const fs::path file = dir / (program + ".ico");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << EncodeIco(pictures);
        out.close();
        if (!out) {
            std::fprintf(stderr, "kndr-icons: cannot write %s\n", file.string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: kndr-icons --out DIR\n");
        return 2;
    }
    return WriteIcons(argv[2]) ? 0 : 1;
}
