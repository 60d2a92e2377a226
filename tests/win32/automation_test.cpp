// Late-bound automation. No spreadsheet program is installed here: creating one
// fails with the system's message, which the tools show. A scripting object that
// Wine provides stands in to test calls, properties and values by name.
#include <gtest/gtest.h>

#include "platform/win32/automation.h"

namespace {

using platform::AutomationError;
using platform::Variant;
using platform::win32::Win32Automation;

TEST(Win32Automation, MissingProgramFailsWithTheSystemMessage) {
    Win32Automation automation;
    try {
        (void)automation.CreateObject(u"excel.application");
        FAIL() << "created a spreadsheet program that is not installed";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.Message(), u"無効なクラス文字列です");
    }
}

TEST(Win32Automation, MembersAreCalledByName) {
    Win32Automation automation;
    std::shared_ptr<platform::AutomationObject> dict;
    try {
        dict = automation.CreateObject(u"Scripting.Dictionary");
    } catch (const AutomationError& e) {
        GTEST_SKIP() << "no scripting runtime here";
    }
    dict->Call(u"Add", {Variant(std::u16string(u"測点")), Variant(12.5)});
    dict->Call(u"Add", {Variant(std::int32_t{2}), Variant(std::u16string(u"鉄塔"))});
    EXPECT_EQ(std::get<std::int32_t>(dict->Get(u"Count", {})), 2);
    EXPECT_EQ(std::get<double>(dict->Get(u"Item", {Variant(std::u16string(u"測点"))})), 12.5);
    EXPECT_EQ(std::get<std::u16string>(dict->Get(u"Item", {Variant(std::int32_t{2})})), u"鉄塔");
    EXPECT_TRUE(std::get<bool>(dict->Call(u"Exists", {Variant(std::int32_t{2})})));
    dict->Put(u"Item", {Variant(std::int32_t{2})}, Variant(true));
    EXPECT_TRUE(std::get<bool>(dict->Get(u"Item", {Variant(std::int32_t{2})})));
    EXPECT_THROW(dict->Call(u"NoSuchMember", {}), AutomationError);
}

}  // namespace
