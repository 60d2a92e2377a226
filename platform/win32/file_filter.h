// The filter text of the file dialogs: from the form designer's notation
// ("SIMA(*.sim)|*.sim|CSV(*.csv)|*.csv") to the list the common dialogs take
// (description, pattern, ... each ended by a zero, the list by a second zero).
#pragma once
#include <string>

namespace platform::win32 {

// An odd number of parts leaves the last description without a pattern; it is
// dropped, as the dialog could not offer it. An empty filter gives an empty list
// (two zeros), which the dialogs read as "no filter".
[[nodiscard]] std::u16string DialogFilterList(const std::u16string& filter);

// The number of description/pattern pairs in a filter.
[[nodiscard]] int DialogFilterCount(const std::u16string& filter);

}  // namespace platform::win32
