/*
 * Loads and saves the triangle-area tool's options in section [Set], driven by three tables that
 * pair each key with a member pointer. Text keys carry a rule for which stored texts replace the
 * default. Radio choices stored as 0 select the middle entry, and list positions stored empty or
 * as -1 keep the default. Load and Save walk the same tables, so a key added to a table is both
 * read and written.
 */
#include "cadlink/triangle_options.h"

#include <array>
#include <string_view>

#include "cadlink/decimals.h"
#include "cadlink/settings_file.h"
#include "platform/conversion.h"

namespace cadlink {

namespace {

constexpr std::u16string_view kSection = u"Set";

// Which stored texts read as the default (an empty one always does).
enum class Taken {
    AnyText,
    NotZero,   // a scale of 0 would draw nothing visible
    Decimals,  // decimals a drawn number can mean (decimals.h), from an older or edited file
};

struct TextKey {
    std::u16string_view key;
    // A pointer to member lets one loop reach each string member of a TriangleOptions.
    std::u16string TriangleOptions::*member;
    Taken taken;
};

constexpr std::array<TextKey, 12> kTextKeys{{
    {u"edtL", &TriangleOptions::edtL, Taken::Decimals},
    {u"edtA", &TriangleOptions::edtA, Taken::Decimals},
    {u"edtE", &TriangleOptions::edtE, Taken::Decimals},
    {u"edtMojiH", &TriangleOptions::edtMojiH, Taken::AnyText},
    {u"edtDist", &TriangleOptions::edtDist, Taken::AnyText},
    {u"edtNoMojiH", &TriangleOptions::edtNoMojiH, Taken::AnyText},
    {u"edtNoArc", &TriangleOptions::edtNoArc, Taken::AnyText},
    {u"edtTxtMojiH", &TriangleOptions::edtTxtMojiH, Taken::AnyText},
    {u"edtTxtLine", &TriangleOptions::edtTxtLine, Taken::AnyText},
    {u"edtW", &TriangleOptions::edtW, Taken::AnyText},
    {u"edtTeiS", &TriangleOptions::edtTeiS, Taken::NotZero},
    {u"edtSuiS", &TriangleOptions::edtSuiS, Taken::NotZero},
}};

// Decides whether a stored text replaces the member's default; for example, edtTeiS stored as "0"
// fails NotZero and keeps "1".
bool IsTaken(std::u16string_view stored, Taken taken) {
    switch (taken) {
        case Taken::AnyText:
            return !stored.empty();
        case Taken::NotZero:
            return !stored.empty() && stored != u"0";
        case Taken::Decimals:
            return DrawnDecimals(stored).has_value();
    }
    return false;
}

// Radio-group choices, stored as the chosen number; 0 (nothing chosen yet)
// selects the middle entry of each group.
struct ChoiceKey {
    std::u16string_view key;
    int TriangleOptions::*member;
};

// For example, SN stored as "0" loads as 2.
constexpr int kChoiceWhenZero = 2;

constexpr std::array<ChoiceKey, 4> kChoiceKeys{{
    {u"LL", &TriangleOptions::LL},
    {u"AA", &TriangleOptions::AA},
    {u"LastA", &TriangleOptions::LastA},
    {u"SN", &TriangleOptions::SN},
}};

// Drop-down list positions; empty or -1 (nothing chosen) selects the default.
struct ListKey {
    std::u16string_view key;
    int TriangleOptions::*member;
};

constexpr std::array<ListKey, 7> kListKeys{{
    {u"comb1", &TriangleOptions::comb1},
    {u"comb2", &TriangleOptions::comb2},
    {u"comb3", &TriangleOptions::comb3},
    {u"comb4", &TriangleOptions::comb4},
    {u"comb5", &TriangleOptions::comb5},
    {u"comb6", &TriangleOptions::comb6},
    {u"comb7", &TriangleOptions::comb7},
}};

}  // namespace

TriangleOptions TriangleOptions::Load(platform::Profile& profile) {
    TriangleOptions o;
    SettingsSection section(profile, std::u16string(kSection));
    for (const auto& k : kTextKeys) {
        std::u16string& value = o.*k.member;
        // The member's default is passed as the fallback, so a missing key returns the default
        // itself.
        std::u16string stored = section.ReadString(k.key, value);
        if (IsTaken(stored, k.taken)) {
            value = stored;
        }
    }
    for (const auto& k : kChoiceKeys) {
        std::u16string stored = section.ReadString(k.key, u"0");
        // Empty text is read as 0, so it too selects kChoiceWhenZero. Any other text goes to
        // StrToInt, which raises ConversionError on non-integers according to the header.
        int choice = platform::StrToInt(stored.empty() ? u"0" : stored);
        o.*k.member = choice == 0 ? kChoiceWhenZero : choice;
    }
    for (const auto& k : kListKeys) {
        std::u16string stored = section.ReadString(k.key, u"");
        // A missing key reads as empty, so the struct's default stays; for example, comb5 stays 6.
        if (!stored.empty() && stored != u"-1") {
            o.*k.member = platform::StrToInt(stored);
        }
    }
    return o;
}

void TriangleOptions::Save(platform::Profile& profile) const {
    SettingsSection section(profile, std::u16string(kSection));
    for (const auto& k : kTextKeys) {
        // Texts are written as held, even when empty, and Load reads an empty text back as the
        // default.
        section.WriteString(k.key, this->*k.member);
    }
    for (const auto& k : kChoiceKeys) {
        // Choices are written as integers, so a choice that was stored as 0 comes back as 2 after
        // a load and save.
        section.WriteInteger(k.key, this->*k.member);
    }
    for (const auto& k : kListKeys) {
        section.WriteInteger(k.key, this->*k.member);
    }
}

}  // namespace cadlink
