// The words of the flag-label palette: labels lbl1 … lbl122, one list indexed
// 1 … 122. Labels 1 … 115 show fixed words; 116 … 122 show the seven words the
// user registers. Label 115 ("■") stands for one blank.
#pragma once
#include <string>
#include <string_view>

namespace hataage {

inline constexpr int kWordLabelCount = 122;
inline constexpr int kFixedWordCount = 115;
inline constexpr int kBlankLabel = 115;
inline constexpr int kFirstRegisteredLabel = 116;
inline constexpr int kRegisteredWordCount = 7;

// The caption of fixed label N (1 … 115).
[[nodiscard]] std::u16string_view FixedWord(int index);
// The caption a registered-word label (slot 1 … 7) has before the words are loaded.
[[nodiscard]] std::u16string UnregisteredCaption(int slot);
// What a click on label N appends to the text: its caption, but one blank for "■".
[[nodiscard]] std::u16string WordOfLabel(int index, std::u16string_view caption);

}  // namespace hataage
