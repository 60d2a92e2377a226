// Reading a SIMA file of 100,000 stations, from the bytes on disk to the filled
// list (read, decode, two passes), and the reader alone on the decoded text.
// Prints the best of five runs of each.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fieldplot/survey/sima_reader.h"
#include "fieldplot/survey/survey_files.h"
#include "fieldplot/survey/survey_text.h"
#include "platform/headless/services.h"
#include "platform/text.h"

int main() {
    namespace fs = std::filesystem;
    // The run fails through the exit code if the load does not count every one of these.
    constexpr int kStations = 100000;
    fs::path dir = fs::temp_directory_path() / "kndr-fieldplot-bench";
    fs::create_directories(dir);
    fs::path file = dir / "bench.sim";
    {
        std::ofstream out(file, std::ios::binary);
        // Three leading records, then one A01 record per station and the closing A99.
        out << "G00,01,\x83\x78\x83\x93\x83\x60,\r\nZ00,\x8d\xc0\x95\x57,\r\nA00,\r\n";
        // The longest record, station 100000, is about 50 bytes, well within 128.
        char line[128];
        for (int i = 1; i <= kStations; ++i) {
            // Coordinates grow by a fixed step per station and heights repeat every 100; for
            // example, station 1 is -34522.659, 12838.156, 47.970.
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

    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    // Start far above any real time, so the first run always replaces it.
    double best = 1e9;
    double bestReader = 1e9;
    int count = 0;
    // Read and decoded once, outside the timing, so the second timing covers ReadSima alone.
    std::u16string text = fieldplot::DecodeSurveyBytes(*files.ReadAll(path, fieldplot::kMaxSurveyFileBytes), cp);
    for (int run = 0; run < 5; ++run) {
        // A fresh list each run, so no run loads into what an earlier run filled.
        fieldplot::SurveyList list;
        auto start = Clock::now();
        fieldplot::LoadSurveyFile(files, cp, path, list);
        auto end = Clock::now();
        best = std::min(best, ms(start, end));
        count = list.Count();

        fieldplot::SurveyList again;
        start = Clock::now();
        fieldplot::ReadSima(text, path, again);
        end = Clock::now();
        bestReader = std::min(bestReader, ms(start, end));
    }
    std::printf(
        "fieldplot_bench: %d SIMA stations (%ju bytes) read in %.1f ms, of which the reader %.1f ms "
        "(best of 5)\n",
        count, static_cast<std::uintmax_t>(fs::file_size(file)), best, bestReader);
    fs::remove_all(dir);
    // Nonzero also when the load lost stations, so the bench doubles as a check.
    return count == kStations ? 0 : 1;
}
