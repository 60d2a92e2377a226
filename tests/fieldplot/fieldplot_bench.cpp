// Reading a SIMA file of 100,000 stations, from the bytes on disk to the filled
// list (read, decode, two passes). Prints the best of five runs.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fieldplot/main/survey_files.h"
#include "platform/headless/services.h"
#include "platform/text.h"

int main() {
    namespace fs = std::filesystem;
    constexpr int kStations = 100000;
    fs::path dir = fs::temp_directory_path() / "kndr-fieldplot-bench";
    fs::create_directories(dir);
    fs::path file = dir / "bench.sim";
    {
        std::ofstream out(file, std::ios::binary);
        out << "G00,01,\x83\x78\x83\x93\x83\x60,\r\nZ00,\x8d\xc0\x95\x57,\r\nA00,\r\n";
        char line[128];
        for (int i = 1; i <= kStations; ++i) {
            std::snprintf(line, sizeof line, "A01,%d,No.%d,%.3f,%.3f,%.3f,\r\n", i, i, -34523.390 + i * 0.731,
                          12837.639 + i * 0.517, 47.857 + (i % 100) * 0.113);
            out << line;
        }
        out << "A99,\r\n";
    }
    platform::headless::PathMap paths(dir);
    platform::headless::LocalFiles files(paths, u"C:\\Kandoria");
    platform::headless::Cp932CodePage cp;
    std::u16string path = platform::FromUtf8(file.string());

    double best = 1e9;
    int count = 0;
    for (int run = 0; run < 5; ++run) {
        fieldplot::SurveyList list;
        auto start = std::chrono::steady_clock::now();
        fieldplot::LoadSurveyFile(files, cp, path, list);
        auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
        count = list.Count();
    }
    std::printf("fieldplot_bench: %d SIMA stations (%ju bytes) read in %.1f ms (best of 5)\n", count,
                static_cast<std::uintmax_t>(fs::file_size(file)), best);
    fs::remove_all(dir);
    return count == kStations ? 0 : 1;
}
