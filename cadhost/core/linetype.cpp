/*
 * Builds the linetype library once, from eight families each in three sizes, and looks names up in
 * it case-insensitively. The library lives in a function-local static, so the pointers
 * FindLibraryLinetype returns stay valid for the rest of the program.
 */
#include "cadhost/core/linetype.h"

#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// Metric patterns (millimetre drawings), the families in their normal, half (2)
// and double (X2) sizes.
std::vector<LinetypeDef> MakeLibrary() {
    struct Family {
        const char16_t* name;
        const char16_t* picture;
        std::vector<double> pattern;
    };
    const std::vector<Family> families{
        {u"BORDER", u"__ __ . __ __ . __ __ . __ __ . __ __ .", {12.7, -6.35, 12.7, -6.35, 0, -6.35}},
        {u"CENTER", u"____ _ ____ _ ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35}},
        {u"DASHDOT", u"__ . __ . __ . __ . __ . __ . __ . __", {12.7, -6.35, 0, -6.35}},
        {u"DASHED", u"__ __ __ __ __ __ __ __ __ __ __ __ __ _", {12.7, -6.35}},
        {u"DIVIDE", u"____ . . ____ . . ____ . . ____ . . ____", {12.7, -6.35, 0, -6.35, 0, -6.35}},
        {u"DOT", u". . . . . . . . . . . . . . . . . . . . .", {0, -6.35}},
        {u"HIDDEN", u"__ __ __ __ __ __ __ __ __ __ __ __ __ __", {6.35, -3.175}},
        {u"PHANTOM", u"______  __  __  ______  __  __  ______", {31.75, -6.35, 6.35, -6.35, 6.35, -6.35}},
    };
    std::vector<LinetypeDef> library;
    for (const auto& f : families) {
        // Each family gives three entries, 24 in all. Example: DASHED {12.7, −6.35} gives DASHED2
        // {6.35, −3.175} and DASHEDX2 {25.4, −12.7}. Dots stay 0 at any size, and all three sizes
        // share the picture.
        const std::pair<const char16_t*, double> sizes[] = {{u"", 1.0}, {u"2", 0.5}, {u"X2", 2.0}};
        for (const auto& [suffix, factor] : sizes) {
            LinetypeDef def;
            def.name = std::u16string(f.name) + suffix;
            def.description = f.picture;
            for (double d : f.pattern) {
                def.pattern.push_back(d * factor);
            }
            library.push_back(std::move(def));
        }
    }
    return library;
}

}  // namespace

const std::vector<LinetypeDef>& LinetypeLibrary() {
    // The static is initialized on first use, and the language makes that initialization run once
    // even with concurrent callers.
    static const std::vector<LinetypeDef> library = MakeLibrary();
    return library;
}

const LinetypeDef* FindLibraryLinetype(std::u16string_view name) {
    for (const auto& def : LinetypeLibrary()) {
        if (EqualsNoCase(def.name, name)) {
            return &def;
        }
    }
    return nullptr;
}

bool IsBuiltInLinetype(std::u16string_view name) {
    // The names are compared case-insensitively, so "bylayer" counts too.
    return EqualsNoCase(name, kByLayer) || EqualsNoCase(name, kByBlock) || EqualsNoCase(name, kContinuous);
}

}  // namespace cadhost::core
