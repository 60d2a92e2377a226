// ID, COPYHIST and ZOOM.
#include <optional>
#include <utility>

#include "cadhost/core/commands.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

//--- ID: the point is picked (or typed) and reported as "X = … Y = … Z = …"

class IdCommand : public Command {
  public:
    std::u16string Prompt() const override { return u"点を指定: "; }
    Wants Waits() const override { return Wants::Pick; }
    bool TakesPoint() const override { return true; }
    // The echo is one space followed by the same X/Y/Z text that Answer prints, with Z set to 0
    // because a picked point is only 2D.
    std::u16string PickEcho(Vec2 p) const override {
        std::u16string echo(1, u' ');
        echo += FormatIdPoint({p.x, p.y, 0});
        return echo;
    }

    // A pick stores the point, with Z set to 0, as the last point so that later relative input
    // starts from it; nothing is printed here.
    Step Picked(Session& s, Vec2 p) override {
        s.drawing.Current().lastPoint = {p.x, p.y, 0};
        return Step::Done;
    }
    // A blank answer ends ID and leaves the last point unchanged. An answer that ReadPointAnswer
    // cannot read keeps the command open.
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
        s.Print(FormatIdPoint(p));
        return Step::Done;
    }
};

//--- COPYHIST: the whole history, this command's line included, to the clipboard

class CopyHistCommand : public Command {
  public:
    // All of the work happens in Start, which then returns Done; Prompt is empty and Answer only
    // ends the command.
    Step Start(Session& s) override {
        s.copyHistory();
        return Step::Done;
    }
    std::u16string Prompt() const override { return {}; }
    Step Answer(Session&, std::u16string_view) override { return Step::Done; }
};

//--- ZOOM: A/E fit the drawing, W or two corners a window, P the previous view,
// a number or "nX" a factor about the centre

class ZoomCommand : public Command {
  public:
    // Once a first corner is held, the prompt asks only for the opposite corner.
    std::u16string Prompt() const override {
        if (corner_) {
            return u"もう一方のコーナーを指定: ";
        }
        return u"ウィンドウの隅を指定、尺度 (nX または nXP)、または "
               u"[全体(A)/中心(C)/ダイナミック(D)/オブジェクト範囲(E)/"
               u"前画面(P)/尺度(S)/窓(W)/オブジェクト(O)] <リアルタイム>: ";
    }
    bool TakesPoint() const override { return true; }

    Step Answer(Session& s, std::u16string_view typed) override {
        Drawing& d = s.drawing;
        std::u16string keyword = OptionKeyword(typed);
        Vec3 p;
        // While a first corner is held, every answer is read as the opposite corner, so keywords
        // are not recognised at this step. The box is built from both corners, so they may be
        // given in either order.
        if (corner_) {
            if (!ParsePoint(typed, d.Current().lastPoint, p)) {
                s.Print(kInvalidPoint);
                return Step::Continue;
            }
            Box box = Box::None();
            box.Add(*corner_);
            box.Add({p.x, p.y});
            SetView(d, box);
            return Step::Done;
        }
        if (keyword.empty()) {
            return Step::Done;
        }
        if (keyword == u"A" || keyword == u"E") {
            Box box = d.Extents();
            // With nothing in the drawing, the view falls back to a fixed box from (0,0) to
            // (420,297).
            if (box.Empty()) {
                box = {{0, 0}, {420, 297}};
            }
            SetView(d, box);
            return Step::Done;
        }
        // P swaps the current and previous views, so a second P goes back again. Nothing happens
        // if no previous view was ever stored.
        if (keyword == u"P") {
            if (d.PreviousView().valid) {
                std::swap(d.CurrentView(), d.PreviousView());
            }
            return Step::Done;
        }
        // W only records that a corner must follow. From then on a bare number is not taken as a
        // factor, and an unreadable answer is reported as an invalid point instead of an invalid
        // option.
        if (keyword == u"W") {
            windowNext_ = true;
            return Step::Continue;
        }
        // A trailing X is dropped, so "2" and "2X" both give a factor of 2.
        std::u16string factorText = keyword;
        if (!factorText.empty() && factorText.back() == u'X') {
            factorText.pop_back();
        }
        double factor = 0;
        if (!windowNext_ && ParseNumber(factorText, factor) && factor > 0 && factor < 1e9) {
            // The factor is applied to the current view if one is set, otherwise to the extents.
            // When that box is empty the view stays as it is, but the command still ends.
            Box box = d.CurrentView().valid ? d.CurrentView().box : d.Extents();
            if (!box.Empty()) {
                Vec2 c{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
                // Example: with a view from (0,0) to (100,50) and a factor of 2, the centre is
                // (50,25), hw is 25 and hh is 12.5, so the new view runs from (25,12.5) to
                // (75,37.5).
                double hw = (box.max.x - box.min.x) / 2 / factor, hh = (box.max.y - box.min.y) / 2 / factor;
                SetView(d, {{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}});
            }
            return Step::Done;
        }
        if (!ParsePoint(typed, d.Current().lastPoint, p)) {
            s.Print(windowNext_ ? kInvalidPoint : kInvalidOption);
            return Step::Continue;
        }
        // Any other readable point becomes the first corner, and the command waits for the second.
        corner_ = Vec2{p.x, p.y};
        return Step::Continue;
    }

  private:
    // Only one level of history is kept: the old current view overwrites whatever previous view
    // was stored.
    static void SetView(Drawing& d, const Box& box) {
        d.PreviousView() = d.CurrentView();
        d.CurrentView() = {true, box};
    }

    // Set only between the first and second corner of a window; its presence changes both Prompt
    // and Answer.
    std::optional<Vec2> corner_;
    bool windowNext_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeIdCommand() {
    return std::make_unique<IdCommand>();
}
std::unique_ptr<Command> MakeCopyHistCommand() {
    return std::make_unique<CopyHistCommand>();
}
std::unique_ptr<Command> MakeZoomCommand() {
    return std::make_unique<ZoomCommand>();
}

}  // namespace cadhost::core
