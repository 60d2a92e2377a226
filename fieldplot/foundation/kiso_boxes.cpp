/*
 * Maps the foundation window's numbered boxes to fields of FoundationInput. Boxes 1 to 6 mean the
 * same for every type. From box 7 on, a per-type row table gives the field, and both BoxValue and
 * BoxLabel read it, so a label and the value it edits come from the same row. An unknown type, or
 * a box beyond the type's count, throws std::out_of_range.
 */
#include "fieldplot/foundation/kiso_boxes.h"

#include <stdexcept>

namespace fieldplot {

namespace {

// What boxes 7 on hold, per type; L1 is always box 6.
enum class Field { L2, L3, H1, H2, H3, H4, H5, H6, H7 };

// count is the last box number the type uses, which is 6 plus its rows: kPad has 4 rows, so 10.
struct TypeRows {
    int count;
    Field rows[9];
};

const TypeRows& RowsOf(int type) {
    using F = Field;
    static const TypeRows kPad{10, {F::H1, F::H2, F::H3, F::H4}};
    static const TypeRows kSloped{11, {F::L2, F::H1, F::H2, F::H3, F::H4}};
    static const TypeRows kDeep{11, {F::H1, F::H2, F::H3, F::H4, F::H5}};
    static const TypeRows kDeepEps{15, {F::L2, F::L3, F::H1, F::H2, F::H3, F::H4, F::H5, F::H6, F::H7}};
    static const TypeRows kPile{13, {F::L2, F::H1, F::H2, F::H3, F::H4, F::H5, F::H6}};
    switch (type) {
        case 1:
        case 2:
            return kPad;
        case 3:
        case 4:
            return kSloped;
        case 5:
            return kDeep;
        case 6:
            return kDeepEps;
        case 7:
            return kPile;
        default:
            throw std::out_of_range("foundation type outside 1 … 7");
    }
}

Field FieldOf(int type, int box) {
    const TypeRows& rows = RowsOf(type);
    // Example: box 8 for type 1 gives rows[1], which is H2.
    if (box < 7 || box > rows.count) {
        throw std::out_of_range("box outside the type's rows");
    }
    return rows.rows[box - 7];
}

}  // namespace

int BoxCount(int foundationType) {
    return RowsOf(foundationType).count;
}

// Returns a reference, so callers read and write through the same call. Box 1 is the shared FL,
// whatever the leg.
double& BoxValue(FoundationInput& input, int leg, int box) {
    LegInput& g = input.Legs.at(static_cast<size_t>(leg));
    switch (box) {
        case 1:
            return input.FL;
        case 2:
            return g.Katatsugi;
        case 3:
            return g.PostTsugi;
        case 4:
            return g.R1;
        case 5:
            return g.R2;
        case 6:
            return g.L1;
        default:
            break;
    }
    const Field f = FieldOf(input.FoundationType, box);
    switch (f) {
        case Field::L2:
            return g.L2;
        case Field::L3:
            return g.L3;
        default:
            // The H fields follow H1 in enum order. Field::H3 is ordinal 4 and H1 is 2, so 4 − 2 +
            // 1 gives H[3].
            return g.H[static_cast<size_t>(f) - static_cast<size_t>(Field::H1) + 1];
    }
}

std::u16string BoxLabel(int foundationType, int box) {
    static constexpr const char16_t* kFirst[] = {u"FL =", u"片継 =", u"ポスト継 =", u"R1 =", u"R2 ="};
    if (box >= 1 && box <= 5) {
        return kFirst[box - 1];
    }
    if (box == 6) {
        // The result is unused; the call only makes an unknown type throw.
        RowsOf(foundationType);
        return foundationType == 1 || foundationType == 2 || foundationType == 5 ? u" L =" : u"L1 =";
    }
    static constexpr const char16_t* kRows[] = {u"L2 =", u"L3 =", u"H1 =", u"H2 =", u"H3 =",
                                                u"H4 =", u"H5 =", u"H6 =", u"H7 ="};
    // kRows follows the order of Field, so a field's ordinal indexes its label.
    return kRows[static_cast<int>(FieldOf(foundationType, box))];
}

}  // namespace fieldplot
