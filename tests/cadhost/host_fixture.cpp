/*
 * Gives the tests a UTF-8 form of UTF-16 text for assertion messages.
 */
#include "tests/cadhost/host_fixture.h"

#include "platform/text.h"

namespace cadhost::test {

std::string U8(std::u16string_view text) {
    return platform::ToUtf8(text);
}

}  // namespace cadhost::test
