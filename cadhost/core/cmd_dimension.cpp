// DIMLINEAR: two extension-line origins, then options until the dimension line
// is placed: "H" horizontal, "V" vertical, "T" (or "M") a replacement text in
// which "<>" stands for the measurement, "A" a text angle, "R" 0 or 90 degrees.
// The location is a point or a single distance: the dimension line then lies
// that far from the first origin along +y (horizontal) or +x (vertical).
// The shown text is the measurement with DIMPOST applied: "Φ<>" puts Φ before
// it, a DIMPOST without "<>" is appended.
#include <cmath>
#include <optional>

#include "cadhost/core/commands.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// Only the first "<>" is replaced, and a pattern without the marker comes back unchanged: "Φ<>"
// with "12.5" gives "Φ12.5".
std::u16string ReplaceMarker(std::u16string_view pattern, std::u16string_view value) {
    std::u16string out(pattern);
    size_t at = out.find(u"<>");
    if (at == std::u16string::npos) {
        return out;
    }
    out.replace(at, 2, value);
    return out;
}

// The origins come first, then Location. Text, TextAngle and Rotation each take one answer and
// return to Location; only a placed location adds the dimension.
class DimLinearCommand : public Command {
  public:
    std::u16string Prompt() const override {
        switch (state_) {
            case State::First:
                return u"1 本目の寸法補助線の位置を指定 または <オブジェクトを選択>: ";
            case State::Second:
                return u"2 本目の寸法補助線の位置を指定: ";
            case State::Location:
                return u"寸法線の位置を指定 または "
                       u"[マルチテキスト(M)/寸法値(T)/寸法値の角度(A)/水平(H)/垂直(V)/回転(R)]: ";
            case State::Text:
                // The default is measured in the orientation chosen so far; while none is chosen,
                // the x extent is used.
                return u"寸法値を入力 <" + FormatTrimmed(Measure(), 2) + u">: ";
            case State::TextAngle:
                return u"寸法値の角度を指定: ";
            case State::Rotation:
                return u"寸法線の角度を指定 <0>: ";
        }
        return {};
    }
    bool TakesPoint() const override {
        return state_ == State::First || state_ == State::Second || state_ == State::Location;
    }

    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        Vec3& last = s.drawing.Current().lastPoint;
        Vec3 p;
        switch (state_) {
            case State::First:
            case State::Second:
                // An empty keyword at either origin prompt ends the command without a dimension.
                if (keyword.empty()) {
                    return Step::Done;
                }
                if (!ParsePoint(typed, last, p)) {
                    s.Print(kInvalidPoint);
                    return Step::Continue;
                }
                last = p;
                (state_ == State::First ? first_ : second_) = {p.x, p.y};
                state_ = state_ == State::First ? State::Second : State::Location;
                return Step::Continue;
            case State::Location:
                return AnswerLocation(s, typed, keyword);
            case State::Text:
                // A non-empty answer replaces the override as typed, untrimmed; an empty answer
                // keeps the previous one.
                if (!typed.empty()) {
                    override_ = std::u16string(typed);
                }
                state_ = State::Location;
                return Step::Continue;
            case State::TextAngle:
            case State::Rotation: {
                double a = 0;
                // An empty keyword counts as 0. A non-number, or a magnitude above 1e9, is
                // refused.
                if (!keyword.empty() && (!ParseNumber(typed, a) || std::fabs(a) > 1e9)) {
                    s.Print(u"数値が必要です。");
                    return Step::Continue;
                }
                if (state_ == State::Rotation) {
                    // The absolute angle is reduced modulo 180: -90 and 270 give 90 (vertical),
                    // 180 gives 0 (horizontal), and 45 is refused.
                    double r = std::fmod(std::fabs(a), 180.0);
                    if (r != 0 && r != 90) {
                        s.Print(u"寸法線の角度は 0 または 90 で指定してください。");
                        return Step::Continue;
                    }
                    vertical_ = r == 90;
                }
                state_ = State::Location;
                return Step::Continue;
            }
        }
        return Step::Done;
    }

  private:
    enum class State { First, Second, Location, Text, TextAngle, Rotation };

    double Measure() const {
        // While no orientation is fixed, Measure falls back to the horizontal extent.
        bool vertical = vertical_.value_or(false);
        return vertical ? std::fabs(second_.y - first_.y) : std::fabs(second_.x - first_.x);
    }

    Step AnswerLocation(Session& s, std::u16string_view typed, const std::u16string& keyword) {
        // H and V fix the orientation and stay at the location prompt for the next option.
        if (keyword == u"H" || keyword == u"V") {
            vertical_ = keyword == u"V";
            return Step::Continue;
        }
        if (keyword == u"T" || keyword == u"M") {
            state_ = State::Text;
            return Step::Continue;
        }
        if (keyword == u"A" || keyword == u"R") {
            state_ = keyword == u"A" ? State::TextAngle : State::Rotation;
            return Step::Continue;
        }
        // An empty keyword is not accepted here; the prompt repeats.
        if (keyword.empty()) {
            s.Print(kInvalidPoint);
            return Step::Continue;
        }
        Vec2 at;
        double distance = 0;
        Vec3 p;
        // With a bare distance and no orientation yet, the larger extent decides: origins (0,0)
        // and (3,10) give vertical, with the line at x = 0 + distance.
        if (ParseDistance(typed, distance)) {
            if (!vertical_) {
                vertical_ = std::fabs(second_.y - first_.y) > std::fabs(second_.x - first_.x);
            }
            at = *vertical_ ? Vec2{first_.x + distance, first_.y} : Vec2{first_.x, first_.y + distance};
        } else if (ParsePoint(typed, s.drawing.Current().lastPoint, p)) {
            at = {p.x, p.y};
            if (!vertical_) {
                // Between the origins horizontally: the line runs across, so measure x.
                bool betweenX = (at.x - first_.x) * (at.x - second_.x) <= 0;
                // Example: origins (0,0) and (10,5) with point (5,20) give betweenX true, so the
                // dimension is horizontal and measures 10.
                bool betweenY = (at.y - first_.y) * (at.y - second_.y) <= 0;
                vertical_ = betweenX   ? false
                            : betweenY ? true
                                       : std::fabs(second_.y - first_.y) > std::fabs(second_.x - first_.x);
            }
        } else {
            s.Print(kInvalidPoint);
            return Step::Continue;
        }
        DimensionShape dim;
        dim.first = first_;
        dim.second = second_;
        dim.lineAt = at;
        // Every path that reaches this line has set vertical_, so dereferencing it is defined.
        dim.vertical = *vertical_;
        dim.measurement = Measure();
        const Settings& current = s.drawing.Current();
        std::u16string measured = FormatTrimmed(dim.measurement, 2);
        std::u16string post = current.dimensionPost;
        if (!post.empty()) {
            // With DIMPOST "mm", which has no marker, 12.5 becomes "12.5mm".
            measured = post.find(u"<>") != std::u16string::npos ? ReplaceMarker(post, measured) : measured + post;
        }
        // "<>" in the override takes the measured text, DIMPOST included. An override without the
        // marker replaces the text entirely.
        dim.text = override_ ? ReplaceMarker(*override_, measured) : measured;
        // A zero or negative dimensionScale falls back to 1.
        dim.scale = current.dimensionScale > 0 ? current.dimensionScale : 1;
        s.Add(dim);
        s.Print(u"寸法値 = " + dim.text);
        return Step::Done;
    }

    State state_ = State::First;
    Vec2 first_;
    Vec2 second_;
    std::optional<bool> vertical_;
    std::optional<std::u16string> override_;
};

}  // namespace

std::unique_ptr<Command> MakeDimLinearCommand() {
    return std::make_unique<DimLinearCommand>();
}

}  // namespace cadhost::core
