// What the fuzz targets share: the input as text, and a check that stops the run
// (a finding for libFuzzer, a failed test for the corpus replay) when a reader
// breaks a promise that no sanitizer sees.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace kndr_fuzz {

[[nodiscard]] inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// UTF-8 as the history, listings and scenario files are written in the seeds;
// invalid sequences become U+FFFD.
[[nodiscard]] inline std::u16string Text(const std::uint8_t* data, std::size_t size) {
    return platform::FromUtf8(Bytes(data, size));
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

}  // namespace kndr_fuzz
