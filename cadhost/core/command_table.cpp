// Command names: "_" (the English name in any language version), "." and "-"
// (the command-line form) prefixes are accepted in any combination; names and
// their short aliases are case-insensitive.
#include "cadhost/core/commands.h"

#include <utility>

#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// Pairs a name or alias, in upper case, with the factory that makes its command.
struct Entry {
    const char16_t* name;
    CommandFactory make;
};

// Lookup is an exact match on the upper-cased bare name, taken in table order, so each command's
// full name must come before its aliases: CommandName returns the first entry with the same
// factory (e.g. "REC" and "RECTANGLE" both give "RECTANG", "COLOUR" gives "COLOR"). UNDO and U use
// different factories, so they stay two names.
const Entry kCommands[] = {
    {u"POINT", MakePointCommand},
    {u"PO", MakePointCommand},
    {u"LINE", MakeLineCommand},
    {u"L", MakeLineCommand},
    {u"PLINE", MakePolylineCommand},
    {u"PL", MakePolylineCommand},
    {u"RECTANG", MakeRectangleCommand},
    {u"RECTANGLE", MakeRectangleCommand},
    {u"REC", MakeRectangleCommand},
    {u"CIRCLE", MakeCircleCommand},
    {u"C", MakeCircleCommand},
    {u"ARC", MakeArcCommand},
    {u"A", MakeArcCommand},
    {u"TEXT", MakeTextCommand},
    {u"DTEXT", MakeTextCommand},
    {u"DT", MakeTextCommand},
    {u"DIMLINEAR", MakeDimLinearCommand},
    {u"DLI", MakeDimLinearCommand},
    {u"LAYER", MakeLayerCommand},
    {u"LA", MakeLayerCommand},
    {u"COLOR", MakeColorCommand},
    {u"COLOUR", MakeColorCommand},
    {u"COL", MakeColorCommand},
    {u"LINETYPE", MakeLinetypeCommand},
    {u"LT", MakeLinetypeCommand},
    {u"LWEIGHT", MakeLineweightCommand},
    {u"LW", MakeLineweightCommand},
    {u"ID", MakeIdCommand},
    {u"LIST", MakeListCommand},
    {u"LI", MakeListCommand},
    {u"LS", MakeListCommand},
    {u"COPYHIST", MakeCopyHistCommand},
    {u"ZOOM", MakeZoomCommand},
    {u"Z", MakeZoomCommand},
    {u"UNDO", MakeUndoCommand},
    {u"U", MakeUCommand},
};

// The name without its prefixes, upper-cased.
std::u16string BareName(std::u16string_view typed) {
    std::u16string name = TrimBlanks(typed);
    size_t skip = 0;
    // Any mix and count of the three prefixes is skipped, so "_-layer", ".-_LAYER" and "layer" all
    // reduce to "LAYER"; a name made only of prefixes becomes empty.
    while (skip < name.size() && (name[skip] == u'_' || name[skip] == u'-' || name[skip] == u'.')) {
        ++skip;
    }
    return UpperAscii(name.substr(skip));
}

const Entry* FindEntry(const std::u16string& name) {
    for (const auto& entry : kCommands) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const Entity* Session::Add(Shape shape) const {
    const Entity* added = drawing.Add(std::move(shape));
    // drawing.Add refuses when the object count or the total polyline vertex count would pass the
    // limits; the user sees one message and the caller gets nullptr to stop on.
    if (!added) {
        Print(kDrawingFull);
    }
    return added;
}

std::optional<Vec3> ReadPointAnswer(const Session& session, std::u16string_view typed) {
    Vec3 p;
    // A relative ("@") answer is read against the drawing's last point; the last point is not
    // moved here, which is left to the caller.
    if (!ParsePoint(typed, session.drawing.Current().lastPoint, p)) {
        session.Print(kInvalidPoint);
        return std::nullopt;
    }
    return p;
}

std::u16string OptionKeyword(std::u16string_view typed) {
    std::u16string k = TrimBlanks(typed);
    // Only one leading underscore is dropped, after trimming, so " _all " gives "ALL" but "__ALL"
    // keeps one underscore.
    if (!k.empty() && k[0] == u'_') {
        k.erase(0, 1);
    }
    return UpperAscii(k);
}

std::unique_ptr<Command> MakeCommand(std::u16string_view typed) {
    std::u16string name = BareName(typed);
    // An empty or prefix-only entry makes no command, and a name that is not in the table goes to
    // the system-variable factory, which gives nullptr when no variable has it.
    if (name.empty()) {
        return nullptr;
    }
    if (const Entry* entry = FindEntry(name)) {
        return entry->make();
    }
    return MakeVariableCommand(name);
}

// The first name of a command in the table is its full name; aliases follow it.
std::u16string CommandName(std::u16string_view typed) {
    // An unknown name comes back trimmed, without prefixes and upper-cased, e.g. "_-foo" gives
    // "FOO".
    std::u16string name = BareName(typed);
    if (const Entry* entry = FindEntry(name)) {
        for (const auto& first : kCommands) {
            if (first.make == entry->make) {
                return first.name;
            }
        }
    }
    return name;
}

Step Command::Picked(Session& session, Vec2 point) {
    // By default a clicked point is turned into typed-point text and handled as if typed, so a
    // command only needs Picked when a click must mean something else.
    return Answer(session, FormatTypedPoint(point));
}

}  // namespace cadhost::core
