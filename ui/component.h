// The common root of controls and menu items: the name the forms use, a free tag,
// and the optional native peer.
#pragma once
#include <cstdint>
#include <string>

#include "ui/peer.h"

namespace ui {

class Form;

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    [[nodiscard]] const std::u16string& Name() const { return name_; }
    void SetName(std::u16string name) { name_ = std::move(name); }
    [[nodiscard]] std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    [[nodiscard]] ControlPeer* Peer() const { return peer_; }
    void SetPeer(ControlPeer* peer) { peer_ = peer; }

    // The form the component belongs to; nullptr for one whose parent is gone.
    [[nodiscard]] virtual Form* ParentForm() const = 0;

protected:
    explicit Component(std::u16string name) : name_(std::move(name)) {}
    // Calls `hook` on the peer when there is one.
    template <class Hook>
    void Notify(Hook hook) {
        if (peer_ != nullptr) {
            (peer_->*hook)();
        }
    }

private:
    std::u16string name_;
    std::intptr_t tag_ = 0;
    ControlPeer* peer_ = nullptr;
};

}  // namespace ui
