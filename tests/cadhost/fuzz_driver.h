// Drives the host core with arbitrary bytes: typed text (commands, numbers,
// answers and junk) split at arbitrary points, queued picks and selections,
// clicks, Escape; at the end LIST of everything and both exports. Shared by the
// libFuzzer target and the GoogleTest smoke test. Aborts when an invariant of
// the host is broken (the command line is never empty, the history stays within
// its limit, an idle host shows exactly the idle prompt).
#pragma once
#include <cstddef>
#include <cstdint>

namespace cadhost::test {

void RunFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace cadhost::test
