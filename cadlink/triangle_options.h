// The triangle-area tool's options, section [Set] of SettingsFile. Members carry
// the names of the keys (which are the names of the tool's controls).
#pragma once
#include <string>

#include "platform/profile.h"

namespace cadlink {

struct TriangleOptions {
    // Decimals kept ("長さ", "面積", "最終").
    std::u16string edtL = u"2";
    std::u16string edtA = u"2";
    std::u16string edtE = u"1";
    // Rounding of lengths, areas and the final result: 1 "切捨", 2 "四捨", 3 "切上".
    int LL = 2;
    int AA = 2;
    int LastA = 2;
    // Start side of the automatic calculation: 1 "上から", 2 "右から", 3 "左から".
    int SN = 2;
    std::u16string edtMojiH = u"500";              // label text height
    std::u16string edtDist = u"60";                // label offset from its line
    std::u16string edtNoMojiH = u"500";            // triangle number text height
    std::u16string edtNoArc = u"500";              // triangle number circle size
    std::u16string edtTxtMojiH = u"500";           // table text height
    std::u16string edtTxtLine = u"900";            // table row height
    std::u16string edtW = u"1600,3000,3000,3500";  // table column widths
    // List positions of the drop-down lists, and the two linetype scales.
    int comb1 = 1;  // base linetype
    std::u16string edtTeiS = u"1";
    int comb2 = 1;  // perpendicular linetype
    std::u16string edtSuiS = u"300";
    int comb3 = 3;  // lineweight of base and perpendicular
    int comb4 = 1;  // table frame linetype
    int comb5 = 6;  // table frame lineweight
    int comb6 = 1;  // inner rules linetype
    int comb7 = 3;  // inner rules lineweight

    // An empty value reads as the default (so does "0" for the two scales, and for
    // the decimals anything but a whole number 0 … 4, decimals.h); a
    // choice stored as 0 selects "四捨" or "右から"; a list position stored empty
    // or as -1 selects the default position. A choice or list position that is no
    // integer raises platform::ConversionError.
    [[nodiscard]] static TriangleOptions Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

}  // namespace cadlink
