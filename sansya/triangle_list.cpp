/*
 * Looks up measured triangles by number; unset numbers read as zero.
 */
#include "sansya/triangle_list.h"

namespace sansya {

TTriangle TriangleList::Get(int number) const {
    auto it = entries_.find(number);
    return it == entries_.end() ? TTriangle{} : it->second;
}

}  // namespace sansya
