/*
 * Builds the picture names from pattern numbers; wires and houses share the _1 / _2 suffix.
 */
#include "oudan/pictures/picture_names.h"

#include "oudan/symbols.h"

namespace oudan {

namespace {

std::u16string Number(int n) {
    std::u16string text;
    // do-while so 0 still gives "0"; digits are prepended, so 23 becomes "3" then "23".
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n > 0);
    return text;
}

std::u16string Suffix(bool selected) {
    return selected ? u"_2" : u"_1";
}

}  // namespace

std::u16string WirePictureName(int pattern, bool selected) {
    return Number(pattern) + Suffix(selected);
}

std::u16string HousePictureName(int pattern, bool selected) {
    return u"H0" + Number(pattern) + Suffix(selected);
}

std::vector<std::u16string> ButtonPictureNames() {
    std::vector<std::u16string> names;
    // Wires first, then houses, each normal before selected.
    for (int n = 1; n <= kWirePatternCount; ++n) {
        names.push_back(WirePictureName(n, false));
        names.push_back(WirePictureName(n, true));
    }
    for (int n = 1; n <= kHousePatternCount; ++n) {
        names.push_back(HousePictureName(n, false));
        names.push_back(HousePictureName(n, true));
    }
    return names;
}

}  // namespace oudan
