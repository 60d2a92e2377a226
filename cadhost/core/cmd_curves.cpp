// CIRCLE and ARC.
//
// CIRCLE takes its centre, then a radius, "D" and a diameter, or "T" and the
// radius of a frame circle around a label (the triangle-area tool draws its
// number circles so, giving the size it calls the number radius). "2P" and "3P"
// at the first prompt give a circle through two (diametral) or three points.
#include <cmath>
#include <optional>

#include "cadhost/core/commands.h"
#include "cadhost/core/geometry.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// Each answer moves state_ forward: Center leads to Radius or to Through, and Radius can branch to
// Diameter or Frame. Make is the one place a circle is added, and it stores the radius as the
// default for the next CIRCLE.
class CircleCommand : public Command {
  public:
    std::u16string Prompt() const override {
        switch (state_) {
            case State::Center:
                return u"円の中心点を指定 または [3点(3P)/2点(2P)/接線、接線、半径(T)]: ";
            case State::Radius:
                // The default shown is defaultRadius_ with four decimals. It is taken once in
                // Start from the drawing's circleRadius.
                return u"円の半径を指定 または [直径(D)/枠(T)] <" + FormatFixed(defaultRadius_, 4) + u">: ";
            case State::Diameter:
                return u"円の直径を指定 <" + FormatFixed(defaultRadius_ * 2, 4) + u">: ";
            case State::Frame:
                return u"枠の半径を指定 <" + FormatFixed(defaultRadius_, 4) + u">: ";
            case State::Through:
                return through_.empty()       ? u"円周上の 1 点目を指定: "
                       : through_.size() == 1 ? u"円周上の 2 点目を指定: "
                                              : u"円周上の 3 点目を指定: ";
        }
        return {};
    }
    // Diameter and Frame accept only a typed number, so point picking is turned off in those two
    // states.
    bool TakesPoint() const override { return state_ != State::Diameter && state_ != State::Frame; }

    Step Start(Session& s) override {
        // Make writes the new radius back to circleRadius, so the next CIRCLE offers the radius
        // just used.
        defaultRadius_ = s.drawing.Current().circleRadius;
        return Step::Continue;
    }

    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        Vec3& last = s.drawing.Current().lastPoint;
        switch (state_) {
            case State::Center: {
                // An empty keyword at the centre prompt ends the command without drawing anything.
                if (keyword.empty()) {
                    return Step::Done;
                }
                if (keyword == u"2P" || keyword == u"3P") {
                    pointsNeeded_ = keyword == u"2P" ? 2 : 3;
                    state_ = State::Through;
                    return Step::Continue;
                }
                Vec3 p;
                // Points are parsed against the last point. On failure state_ is unchanged, so the
                // same prompt is asked again.
                if (!ParsePoint(typed, last, p)) {
                    s.Print(kInvalidPoint);
                    return Step::Continue;
                }
                center_ = {p.x, p.y};
                // The centre becomes the last point, so later answers parsed against `last` start
                // from it.
                last = p;
                state_ = State::Radius;
                return Step::Continue;
            }
            case State::Radius: {
                if (keyword == u"D") {
                    state_ = State::Diameter;
                    return Step::Continue;
                }
                if (keyword == u"T") {
                    state_ = State::Frame;
                    return Step::Continue;
                }
                // An empty keyword at the radius prompt accepts the default shown in the prompt.
                if (keyword.empty()) {
                    return Make(s, defaultRadius_);
                }
                double r = 0;
                Vec3 p;
                // A distance is tried before a point, so a bare number is the radius. A point
                // gives its distance from the centre: centre (1,1) and point (4,5) give radius 5.
                if (ParseDistance(typed, r)) {
                    return Make(s, r);
                }
                if (ParsePoint(typed, last, p)) {
                    return Make(s, std::hypot(p.x - center_.x, p.y - center_.y));
                }
                s.Print(kInvalidPoint);
                return Step::Continue;
            }
            case State::Diameter:
            case State::Frame: {
                // value starts at the default, so an empty answer takes it. Diameter doubles the
                // default and halves the typed value: typing 10 gives radius 5. Frame uses the
                // value as the radius directly.
                double value = state_ == State::Diameter ? defaultRadius_ * 2 : defaultRadius_;
                if (!keyword.empty() && !ParseDistance(typed, value)) {
                    s.Print(u"数値が必要です。");
                    return Step::Continue;
                }
                return Make(s, state_ == State::Diameter ? value / 2 : value);
            }
            case State::Through:
                return Through(s, typed);
        }
        return Step::Done;
    }

  private:
    enum class State { Center, Radius, Diameter, Frame, Through };

    Step Make(Session& s, double radius) {
        // !(radius > 0) rejects zero, negative and NaN radii. The state stays as it is, so the
        // user answers the same prompt again.
        if (!(radius > 0)) {
            s.Print(kNotPositive);
            return Step::Continue;
        }
        s.Add(CircleShape{center_, radius});
        s.drawing.Current().circleRadius = radius;
        return Step::Done;
    }

    Step Through(Session& s, std::u16string_view typed) {
        // An empty answer here ends the command and drops the points already collected.
        if (TrimBlanks(typed).empty()) {
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        // Each point becomes the last point at once, even before the circle exists.
        s.drawing.Current().lastPoint = p;
        through_.push_back({p.x, p.y});
        if (static_cast<int>(through_.size()) < pointsNeeded_) {
            return Step::Continue;
        }
        if (pointsNeeded_ == 2) {
            // With 2P the two points are ends of a diameter: (0,0) and (6,8) give centre (3,4) and
            // radius 5.
            center_ = {(through_[0].x + through_[1].x) / 2, (through_[0].y + through_[1].y) / 2};
            return Make(s, std::hypot(through_[1].x - through_[0].x, through_[1].y - through_[0].y) / 2);
        }
        auto arc = ArcThrough(through_[0], through_[1], through_[2]);
        if (!arc) {
            s.Print(u"円を作成できません: 3 点が一直線上にあります。");
            // Only the third, collinear point is dropped, so the next answer replaces it and the
            // first two are kept.
            through_.pop_back();
            return Step::Continue;
        }
        center_ = arc->center;
        return Make(s, arc->radius);
    }

    State state_ = State::Center;
    Vec2 center_;
    double defaultRadius_ = 1;
    // Set to 2 or 3 on entering Through; through_ is compared against it after every point.
    int pointsNeeded_ = 0;
    std::vector<Vec2> through_;
};

//--- ARC through three points: start, a point on the arc, end

class ArcCommand : public Command {
  public:
    std::u16string Prompt() const override {
        // The prompt is chosen by how many points have been collected so far.
        switch (points_.size()) {
            case 0:
                return u"円弧の始点を指定 または [中心(C)]: ";
            case 1:
                return u"円弧の 2 点目を指定 または [中心(C)/終点(E)]: ";
            default:
                return u"円弧の終点の位置を指定: ";
        }
    }
    bool TakesPoint() const override { return true; }

    Step Answer(Session& s, std::u16string_view typed) override {
        if (TrimBlanks(typed).empty()) {
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        s.drawing.Current().lastPoint = p;
        points_.push_back({p.x, p.y});
        if (points_.size() < 3) {
            return Step::Continue;
        }
        // The third point completes start, point on the arc and end; ArcThrough fits the arc
        // through them.
        auto arc = ArcThrough(points_[0], points_[1], points_[2]);
        if (!arc) {
            s.Print(u"円弧を作成できません: 3 点が一直線上にあります。");
            // A collinear end point is removed, so the prompt asks for the end point again.
            points_.pop_back();
            return Step::Continue;
        }
        s.Add(*arc);
        return Step::Done;
    }

  private:
    std::vector<Vec2> points_;
};

}  // namespace

std::unique_ptr<Command> MakeCircleCommand() {
    return std::make_unique<CircleCommand>();
}
std::unique_ptr<Command> MakeArcCommand() {
    return std::make_unique<ArcCommand>();
}

}  // namespace cadhost::core
