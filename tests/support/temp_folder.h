// A fresh folder below the system's temporary folder for one test, removed with
// everything in it when the test is done.
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kndr_test {

class TempFolder {
public:
    // A name already taken (by another test program running at the same time) is
    // passed over.
    explicit TempFolder(const std::string& prefix) {
        std::random_device seed;
        do {
            path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kndr_test
