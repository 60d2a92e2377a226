// The drawing the host keeps: layers, loaded linetypes, the current settings
// that new objects take, and the objects themselves in creation order.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadhost/core/color.h"
#include "cadhost/core/entity.h"
#include "cadhost/core/geometry.h"

namespace cadhost::core {

// Bounds that keep a runaway input stream from eating the machine.
struct Limits {
    std::size_t maxEntities = 1'000'000;
    std::size_t maxVertices = 8'000'000;  // all polyline vertices together
    std::size_t maxLayers = 10'000;
    std::size_t maxHistoryUnits = 4u << 20;  // UTF-16 units kept in the history (8 MB)
    std::size_t maxInputUnits = 4096;        // one typed answer; the rest of a longer one is dropped
    int listPageLines = 20;                  // LIST pauses after this many lines
    std::size_t maxUndoSteps = 100'000;      // the oldest steps are forgotten beyond this,
    std::size_t maxUndoTableRows = 500'000;  // or beyond this many layer and linetype rows kept for them
};

struct Layer {
    std::u16string name;
    Color color = Color::Aci(7);
    std::u16string linetype = u"Continuous";
    int lineweight = -3;  // default weight
    bool on = true;
    friend bool operator==(const Layer&, const Layer&) = default;
};

struct Settings {
    std::u16string layer = u"0";
    Color color;  // ByLayer
    std::u16string linetype = u"ByLayer";
    double linetypeScale = 1;        // CELTSCALE
    int lineweight = -1;             // CELWEIGHT, ByLayer
    std::u16string dimensionPost;    // DIMPOST; "<>" stands for the measured value
    double dimensionScale = 100;     // DIMSCALE: arrows and texts of 2.5 become 250
    double textHeight = 2.5;         // TEXTSIZE, the default answer of -TEXT
    double circleRadius = 1;         // CIRCLERAD, the default answer of CIRCLE
    double globalLinetypeScale = 1;  // LTSCALE, applies to every object
    int qaFlags = 0;
    int osnapCoord = 2;
    Vec3 lastPoint;  // LASTPOINT, the base of "@" input
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The part of the drawing shown; set by zoom.
struct View {
    bool valid = false;
    Box box = Box::None();
    friend bool operator==(const View&, const View&) = default;
};

// What U puts back: the objects by their count (they are only ever appended; one
// erased inside a command was made in it), the current settings, the layer and
// linetype tables and the view. The tables are shared between states while they
// do not change, so that a state costs little even for thousands of commands.
struct DrawingState {
    std::size_t entityCount = 0;
    Settings settings;
    std::shared_ptr<const std::vector<Layer>> layers;
    std::shared_ptr<const std::vector<std::u16string>> linetypes;
    View view;
    View previousView;
};

class Drawing {
  public:
    explicit Drawing(Limits limits = {});

    [[nodiscard]] const Limits& GetLimits() const { return limits_; }
    Settings& Current() { return current_; }
    [[nodiscard]] const Settings& Current() const { return current_; }
    View& CurrentView() { return view_; }
    [[nodiscard]] const View& CurrentView() const { return view_; }
    // The view before the last zoom, for "ZOOM P".
    View& PreviousView() { return previousView_; }

    [[nodiscard]] const Layer* FindLayer(std::u16string_view name) const;
    Layer* FindLayer(std::u16string_view name);
    // The layer of that name, made with default properties when it is new; nullptr
    // for a name the CAD does not allow or when the layer table is full.
    Layer* MakeLayer(std::u16string_view name);
    [[nodiscard]] const std::vector<Layer>& Layers() const { return layers_; }

    // Linetype names as loaded (ByLayer, ByBlock and Continuous always are).
    [[nodiscard]] bool IsLinetypeLoaded(std::u16string_view name) const;
    // Loads from the library; false when the library has no such linetype.
    bool LoadLinetype(std::u16string_view name);
    // The loaded spelling of a name ("dashed" → "DASHED"), or the name itself.
    [[nodiscard]] std::u16string LinetypeSpelling(std::u16string_view name) const;
    [[nodiscard]] const std::vector<std::u16string>& LoadedLinetypes() const { return linetypes_; }

    // Adds an object with the current properties; nullptr when the drawing is full.
    const Entity* Add(Shape shape);
    // In creation order; a deque, so that adding never moves the objects already made.
    [[nodiscard]] const std::deque<Entity>& Entities() const { return entities_; }
    // The object of that creation number, nullptr when there is none or it was erased.
    [[nodiscard]] const Entity* FindEntity(int number) const;
    void Erase(int number);
    [[nodiscard]] std::size_t LiveCount() const { return entities_.size() - erased_; }

    [[nodiscard]] Box Extents() const;

    // The state as it is now (see DrawingState).
    [[nodiscard]] DrawingState Capture() const;
    // Whether anything that U puts back differs from `state`. The last point does
    // not count: a query (ID) moves it and changes nothing in the drawing.
    [[nodiscard]] bool ChangedSince(const DrawingState& state) const;
    // Back to `state`: the objects made since are removed, the settings, tables and
    // view are those of the state.
    void Restore(const DrawingState& state);

  private:
    Limits limits_;
    Settings current_;
    View view_;
    View previousView_;
    std::vector<Layer> layers_;
    std::vector<std::u16string> linetypes_;
    std::deque<Entity> entities_;
    std::size_t vertices_ = 0;
    std::size_t erased_ = 0;
    // The tables as last captured, handed out again while they are unchanged.
    mutable std::shared_ptr<const std::vector<Layer>> capturedLayers_;
    mutable std::shared_ptr<const std::vector<std::u16string>> capturedLinetypes_;
};

// Layer names: not empty, at most 255 units, none of < > / \ " : ; ? * | = `.
[[nodiscard]] bool IsValidLayerName(std::u16string_view name);

}  // namespace cadhost::core
