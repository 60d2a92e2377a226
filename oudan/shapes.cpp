/*
 * Appends each group's shapes in turn; the groups' line words are not kept.
 */
#include "oudan/shapes.h"

namespace oudan {

std::vector<Shape> Flatten(const Drawing& drawing) {
    std::vector<Shape> shapes;
    for (const ShapeGroup& group : drawing) {
        shapes.insert(shapes.end(), group.shapes.begin(), group.shapes.end());
    }
    return shapes;
}

}  // namespace oudan
