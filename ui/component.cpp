/*
 * A destroyed component tells its native peer, when it has one.
 */
#include "ui/component.h"

namespace ui {

Component::~Component() {
    if (peer_ != nullptr) {
        peer_->ComponentDestroyed();
    }
}

}  // namespace ui
