// Linetypes: the library the CAD loads from on demand (metric patterns, in
// drawing units at linetype scale 1) and the pseudo linetypes ByLayer/ByBlock.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cadhost::core {

struct LinetypeDef {
    std::u16string name;          // as the library spells it ("DASHED")
    std::u16string description;   // the ASCII picture of the pattern
    std::vector<double> pattern;  // dash > 0, gap < 0, dot = 0
};

inline constexpr std::u16string_view kByLayer = u"ByLayer";
inline constexpr std::u16string_view kByBlock = u"ByBlock";
inline constexpr std::u16string_view kContinuous = u"Continuous";

// The library entry of that name (case-insensitive), or nullptr.
[[nodiscard]] const LinetypeDef* FindLibraryLinetype(std::u16string_view name);
[[nodiscard]] const std::vector<LinetypeDef>& LinetypeLibrary();

// ByLayer, ByBlock and Continuous need no loading.
[[nodiscard]] bool IsBuiltInLinetype(std::u16string_view name);

}  // namespace cadhost::core
