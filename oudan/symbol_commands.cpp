#include "oudan/symbol_commands.h"

#include <variant>

#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"

namespace oudan {

namespace {

std::u16string P(const Pt& p) {
    return cadlink::PointText(p.x, p.y);
}

struct CommandOf {
    LineWord lineWord;

    // The empty answer after the second point ends the line command.
    std::u16string operator()(const Line& l) const {
        return (lineWord == LineWord::Mixed ? u"_Line\r" : u"_LINE\r") + P(l.from) + P(l.to) + u"\r";
    }
    // Centre, then the radius as the circle command's default answer.
    std::u16string operator()(const Circle& c) const {
        return u"_circle\r" + P(c.centre) + cadlink::CadNumber(c.radius) + u"\r";
    }
    std::u16string operator()(const Polyline& p) const {
        std::u16string text = u"_PLine\r";
        for (const Pt& v : p.vertices) {
            text += P(v);
        }
        return text + u"\r";
    }
    // Three points end the arc command by themselves.
    std::u16string operator()(const Arc& a) const { return u"_arc\r" + P(a.start) + P(a.through) + P(a.end); }
};

}  // namespace

std::u16string ShapeCommand(const Shape& shape, LineWord lineWord) {
    return std::visit(CommandOf{lineWord}, shape);
}

std::u16string GroupCommand(const ShapeGroup& group) {
    std::u16string text;
    for (const Shape& shape : group.shapes) {
        text += ShapeCommand(shape, group.lineWord);
    }
    return text;
}

// A symbol's sends stay well below the 511 characters one send can carry: the
// longest, the arched house with four vertices and an arc, stays near 310 even
// with every number at its full 15 digits and an exponent.
void SendDrawing(cadlink::CadLink& cad, const Drawing& drawing) {
    for (const ShapeGroup& group : drawing) {
        cad.SendCadCommand(GroupCommand(group));
    }
}

}  // namespace oudan

namespace oudan {

namespace {

struct CheckOf {
    cadlink::DrawableCheck& check;
    std::u16string_view input;

    void operator()(const Line& l) const { check.Point(input, l.from.x, l.from.y).Point(input, l.to.x, l.to.y); }
    void operator()(const Circle& c) const { check.Point(input, c.centre.x, c.centre.y).Value(input, c.radius); }
    void operator()(const Polyline& p) const {
        for (const Pt& v : p.vertices) {
            check.Point(input, v.x, v.y);
        }
    }
    void operator()(const Arc& a) const {
        check.Point(input, a.start.x, a.start.y).Point(input, a.through.x, a.through.y).Point(input, a.end.x, a.end.y);
    }
};

}  // namespace

void CheckDrawing(cadlink::DrawableCheck& check, std::u16string_view input, const Drawing& drawing) {
    for (const ShapeGroup& group : drawing) {
        for (const Shape& shape : group.shapes) {
            std::visit(CheckOf{check, input}, shape);
        }
    }
}

bool ArcsDrawable(const Drawing& drawing) {
    for (const ShapeGroup& group : drawing) {
        for (const Shape& shape : group.shapes) {
            const Arc* arc = std::get_if<Arc>(&shape);
            if (arc != nullptr && !cadlink::ArcDrawable(arc->start.x, arc->start.y, arc->through.x, arc->through.y,
                                                        arc->end.x, arc->end.y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace oudan
