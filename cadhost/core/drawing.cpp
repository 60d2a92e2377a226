/*
 * Keeps the drawing's layer and linetype tables, the current settings and the objects, and
 * enforces the size limits it was made with. Add stamps each new object with the current settings
 * and numbers it by position, so a number minus one is always its index; objects are only appended
 * and erasing just sets a flag. Capture, ChangedSince and Restore form the undo snapshot cycle: a
 * captured state holds the object count, settings, view and shared copies of both tables. The
 * vertex and erased counters are kept in step by Add, Erase and Restore, and LiveCount depends on
 * the erased counter.
 */
#include "cadhost/core/drawing.h"

#include "cadhost/core/linetype.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

Drawing::Drawing(Limits limits) : limits_(limits) {
    // Layer "0" and the three standard linetypes exist from the start, so the current settings'
    // defaults always name something present.
    layers_.push_back(Layer{u"0"});
    linetypes_ = {std::u16string(kByBlock), std::u16string(kByLayer), std::u16string(kContinuous)};
}

bool IsValidLayerName(std::u16string_view name) {
    // Length is counted in UTF-16 units, so a name of 255 characters that need surrogate pairs is
    // rejected.
    if (name.empty() || name.size() > 255) {
        return false;
    }
    for (char16_t c : name) {
        if (c < 0x20 || std::u16string_view(u"<>/\\\":;?*|=`").find(c) != std::u16string_view::npos) {
            return false;
        }
    }
    return true;
}

const Layer* Drawing::FindLayer(std::u16string_view name) const {
    for (const auto& layer : layers_) {
        if (EqualsNoCase(layer.name, name)) {
            return &layer;
        }
    }
    return nullptr;
}

Layer* Drawing::FindLayer(std::u16string_view name) {
    // Delegates to the const lookup; the cast only strips the const that was added on this same
    // non-const object.
    return const_cast<Layer*>(static_cast<const Drawing*>(this)->FindLayer(name));
}

Layer* Drawing::MakeLayer(std::u16string_view name) {
    // The lookup comes first, so an existing layer is returned even when the table is full, and in
    // its stored spelling rather than the typed one.
    if (Layer* existing = FindLayer(name)) {
        return existing;
    }
    if (!IsValidLayerName(name) || layers_.size() >= limits_.maxLayers) {
        return nullptr;
    }
    layers_.push_back(Layer{std::u16string(name)});
    return &layers_.back();
}

bool Drawing::IsLinetypeLoaded(std::u16string_view name) const {
    for (const auto& n : linetypes_) {
        if (EqualsNoCase(n, name)) {
            return true;
        }
    }
    return false;
}

bool Drawing::LoadLinetype(std::u16string_view name) {
    if (IsLinetypeLoaded(name)) {
        return true;
    }
    const LinetypeDef* def = FindLibraryLinetype(name);
    if (!def) {
        return false;
    }
    // The library's spelling is stored, not the typed one, which is why LinetypeSpelling can turn
    // "dashed" into the loaded form.
    linetypes_.push_back(def->name);
    return true;
}

std::u16string Drawing::LinetypeSpelling(std::u16string_view name) const {
    for (const auto& n : linetypes_) {
        if (EqualsNoCase(n, name)) {
            return n;
        }
    }
    return std::u16string(name);
}

const Entity* Drawing::Add(Shape shape) {
    // The object limit is checked before the vertex limit, and the vertex count is raised only
    // once both checks have passed, so a refused polyline leaves the counters unchanged.
    if (entities_.size() >= limits_.maxEntities) {
        return nullptr;
    }
    if (const auto* poly = std::get_if<PolylineShape>(&shape)) {
        if (vertices_ + poly->vertices.size() > limits_.maxVertices) {
            return nullptr;
        }
        vertices_ += poly->vertices.size();
    }
    Entity e;
    // With 3 objects already made, the new one gets number 4 and sits at index 3; FindEntity and
    // Erase depend on this.
    e.number = static_cast<int>(entities_.size()) + 1;
    e.props.layer = current_.layer;
    e.props.color = current_.color;
    e.props.linetype = current_.linetype;
    e.props.linetypeScale = current_.linetypeScale;
    e.props.lineweight = current_.lineweight;
    e.shape = std::move(shape);
    entities_.push_back(std::move(e));
    return &entities_.back();
}

const Entity* Drawing::FindEntity(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > entities_.size()) {
        return nullptr;
    }
    const Entity& e = entities_[static_cast<std::size_t>(number - 1)];
    return e.erased ? nullptr : &e;
}

void Drawing::Erase(int number) {
    // Erasing a missing or already erased object does nothing, so erased_ counts each object at
    // most once.
    if (FindEntity(number)) {
        entities_[static_cast<std::size_t>(number - 1)].erased = true;
        ++erased_;
    }
}

DrawingState Drawing::Capture() const {
    // A new copy of a table is made only when it differs from the last one handed out, so a run of
    // states with unchanged tables shares one copy; the comparison still costs a walk over the
    // table on each capture.
    if (!capturedLayers_ || *capturedLayers_ != layers_) {
        capturedLayers_ = std::make_shared<const std::vector<Layer>>(layers_);
    }
    if (!capturedLinetypes_ || *capturedLinetypes_ != linetypes_) {
        capturedLinetypes_ = std::make_shared<const std::vector<std::u16string>>(linetypes_);
    }
    return {entities_.size(), current_, capturedLayers_, capturedLinetypes_, view_, previousView_};
}

bool Drawing::ChangedSince(const DrawingState& state) const {
    Settings settings = current_;
    // The current settings are copied and take the state's last point, so a move of the last point
    // alone compares equal.
    settings.lastPoint = state.settings.lastPoint;
    return entities_.size() != state.entityCount || settings != state.settings || view_ != state.view ||
           previousView_ != state.previousView || layers_ != *state.layers || linetypes_ != *state.linetypes;
}

void Drawing::Restore(const DrawingState& state) {
    while (entities_.size() > state.entityCount) {
        const Entity& e = entities_.back();
        // Each object removed gives back its vertices and, if erased, its place in the erased
        // count, keeping both counters true for the objects left.
        if (const auto* poly = std::get_if<PolylineShape>(&e.shape)) {
            vertices_ -= poly->vertices.size();
        }
        if (e.erased) {
            --erased_;
        }
        entities_.pop_back();
    }
    current_ = state.settings;
    layers_ = *state.layers;
    linetypes_ = *state.linetypes;
    // The restored tables become the cached copies, so the next Capture reuses them instead of
    // copying again.
    capturedLayers_ = state.layers;
    capturedLinetypes_ = state.linetypes;
    view_ = state.view;
    previousView_ = state.previousView;
}

Box Drawing::Extents() const {
    // Erased objects are skipped; with none left the result stays the empty box.
    Box box = Box::None();
    for (const auto& e : entities_) {
        if (!e.erased) {
            box.Merge(EntityBox(e));
        }
    }
    return box;
}

}  // namespace cadhost::core
