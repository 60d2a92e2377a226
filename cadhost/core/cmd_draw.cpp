// POINT, LINE, PLINE and RECTANG: the straight-edged drawing commands.
#include <optional>

#include "cadhost/core/commands.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// An answer of only blanks counts as empty.
bool IsEmptyAnswer(std::u16string_view typed) {
    return TrimBlanks(typed).empty();
}

//--- POINT

class PointCommand : public Command {
  public:
    Step Start(Session& s) override {
        s.Print(u"現在の点スタイル:  PDMODE=0  PDSIZE=0.0000");
        return Step::Continue;
    }
    std::u16string Prompt() const override { return u"点の位置を指定: "; }
    bool TakesPoint() const override { return true; }
    Step Answer(Session& s, std::u16string_view typed) override {
        if (IsEmptyAnswer(typed)) {
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        // The point is added first and then becomes the last point; the command ends after this
        // one point.
        s.Add(PointShape{p});
        s.drawing.Current().lastPoint = p;
        return Step::Done;
    }
};

//--- LINE: one line object per segment, each made as soon as its end is given

class LineCommand : public Command {
  public:
    // C is offered only from two segments on, matching the check in Answer.
    std::u16string Prompt() const override {
        if (points_.empty()) {
            return u"1 点目を指定: ";
        }
        return segments_.size() >= 2 ? u"次の点を指定 または [閉じる(C)/元に戻す(U)]: "
                                     : u"次の点を指定 または [元に戻す(U)]: ";
    }
    bool TakesPoint() const override { return true; }

    Step Answer(Session& s, std::u16string_view typed) override {
        if (IsEmptyAnswer(typed)) {
            return Step::Done;
        }
        std::u16string keyword = OptionKeyword(typed);
        if (!points_.empty() && keyword == u"U") {
            Undo(s);
            return Step::Continue;
        }
        // C draws the segment back to the first point; it needs two segments, that is three
        // points.
        if (segments_.size() >= 2 && keyword == u"C") {
            AddSegment(s, points_.back(), points_.front());
            s.drawing.Current().lastPoint = points_.front();
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        // If Add returns no entity, the command ends and this point is not kept.
        if (!points_.empty() && !AddSegment(s, points_.back(), p)) {
            return Step::Done;
        }
        // The first point is stored without a segment; each later point first adds a segment from
        // the previous one.
        points_.push_back(p);
        s.drawing.Current().lastPoint = p;
        return Step::Continue;
    }

  private:
    // The new entity's number is recorded so that U can erase exactly this segment.
    bool AddSegment(Session& s, Vec3 from, Vec3 to) {
        const Entity* e = s.Add(LineShape{from, to});
        if (!e) {
            return false;
        }
        segments_.push_back(e->number);
        return true;
    }

    // After the first point there is no segment, so U only drops that point and the first prompt
    // returns. Otherwise the newest segment is erased and the last point moves back.
    void Undo(Session& s) {
        if (!segments_.empty()) {
            s.drawing.Erase(segments_.back());
            segments_.pop_back();
        }
        points_.pop_back();
        if (!points_.empty()) {
            s.drawing.Current().lastPoint = points_.back();
        }
    }

    std::vector<Vec3> points_;
    // While the command runs this holds one number fewer than points_, one per drawn segment.
    std::vector<int> segments_;
};

//--- PLINE: the polyline is made when the command ends (Enter, C or Escape)

class PolylineCommand : public Command {
  public:
    std::u16string Prompt() const override {
        if (vertices_.empty()) {
            return u"1 点目を指定: ";
        }
        return vertices_.size() >= 3 ? u"次の点を指定 または [円弧(A)/閉じる(C)/半幅(H)/長さ(L)/元に戻す(U)/幅(W)]: "
                                     : u"次の点を指定 または [円弧(A)/半幅(H)/長さ(L)/元に戻す(U)/幅(W)]: ";
    }
    bool TakesPoint() const override { return true; }

    Step Answer(Session& s, std::u16string_view typed) override {
        if (IsEmptyAnswer(typed)) {
            Finish(s);
            return Step::Done;
        }
        std::u16string keyword = OptionKeyword(typed);
        // U only drops the newest vertex; nothing has been added to the drawing yet, so nothing is
        // erased.
        if (!vertices_.empty() && keyword == u"U") {
            vertices_.pop_back();
            return Step::Continue;
        }
        if (vertices_.size() >= 3 && keyword == u"C") {
            closed_ = true;
            Finish(s);
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        // At maxVertices the new point is discarded and the polyline is made from the vertices
        // already held.
        if (vertices_.size() >= s.drawing.GetLimits().maxVertices) {
            s.Print(u"頂点の数が上限に達しました。");
            Finish(s);
            return Step::Done;
        }
        vertices_.push_back({p.x, p.y});
        s.drawing.Current().lastPoint = p;
        // The width line is printed once, after the first vertex.
        if (vertices_.size() == 1) {
            s.Print(u"現在の線幅は 0.0000 です。");
        }
        return Step::Continue;
    }

    // Escape still makes the polyline from the vertices given.
    void Cancelled(Session& s) override { Finish(s); }

  private:
    void Finish(Session& s) {
        // With fewer than two vertices nothing is added.
        if (vertices_.size() < 2) {
            return;
        }
        s.Add(PolylineShape{std::move(vertices_), closed_});
        // Clearing after the move leaves the vector empty, so a second Finish call adds nothing.
        vertices_.clear();
    }

    std::vector<Vec2> vertices_;
    bool closed_ = false;
};

//--- RECTANG: a closed polyline through the four corners

class RectangleCommand : public Command {
  public:
    std::u16string Prompt() const override {
        return first_ ? u"もう一方のコーナーを指定 または [面積(A)/寸法(D)/回転(R)]: "
                      : u"一方のコーナーを指定 または [面取り(C)/高度(E)/フィレット(F)/厚さ(T)/幅(W)]: ";
    }
    bool TakesPoint() const override { return true; }

    Step Answer(Session& s, std::u16string_view typed) override {
        if (IsEmptyAnswer(typed)) {
            return Step::Done;
        }
        std::optional<Vec3> read = ReadPointAnswer(s, typed);
        if (!read) {
            return Step::Continue;
        }
        Vec3 p = *read;
        s.drawing.Current().lastPoint = p;
        if (!first_) {
            first_ = p;
            return Step::Continue;
        }
        Vec3 a = *first_;
        // Corners go a, (p.x,a.y), p, (a.x,p.y): a=(0,0) and p=(4,3) give (0,0),(4,0),(4,3),(0,3).
        // z is dropped.
        PolylineShape shape{{{a.x, a.y}, {p.x, a.y}, {p.x, p.y}, {a.x, p.y}}, true};
        s.Add(std::move(shape));
        return Step::Done;
    }

  private:
    // Unset until the first corner; it decides both the prompt and whether a point is the first or
    // the opposite corner.
    std::optional<Vec3> first_;
};

}  // namespace

std::unique_ptr<Command> MakePointCommand() {
    return std::make_unique<PointCommand>();
}
std::unique_ptr<Command> MakeLineCommand() {
    return std::make_unique<LineCommand>();
}
std::unique_ptr<Command> MakePolylineCommand() {
    return std::make_unique<PolylineCommand>();
}
std::unique_ptr<Command> MakeRectangleCommand() {
    return std::make_unique<RectangleCommand>();
}

}  // namespace cadhost::core
