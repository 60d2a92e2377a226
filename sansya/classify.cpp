#include "sansya/classify.h"

namespace sansya {

// The first rule that applies decides: one polyline on its own, or lines only.
Selection ClassifySelection(const ListedKinds& kinds, int count) {
    if (kinds.Polyline && count > 1) {
        return Selection::SeveralPolylines;
    }
    if (kinds.Line == kinds.Polyline) {
        return Selection::NotLineOrPolyline;
    }
    return kinds.Line ? Selection::Lines : Selection::Polyline;
}

std::u16string_view SelectionMessage(Selection selection) {
    switch (selection) {
        case Selection::SeveralPolylines:
            return kMsgSeveralPolylines;
        case Selection::NotLineOrPolyline:
            return kMsgLineOrPolyline;
        case Selection::Lines:
        case Selection::Polyline:
            break;
    }
    return {};
}

}  // namespace sansya
