// TEXT (-TEXT): optional "J" and a justification, the position, the height, the
// angle (an empty answer is 0) and the text itself (an empty text makes nothing).
#include <cmath>

#include "cadhost/core/commands.h"
#include "cadhost/core/justify.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

class TextCommand : public Command {
  public:
    // The current height is copied into height_ so that the height prompt offers it as the
    // default; the style is always reported as Standard.
    Step Start(Session& s) override {
        s.Print(u"現在の文字スタイル:  \"Standard\"  文字高さ:  " + FormatFixed(s.drawing.Current().textHeight, 4) +
                u"  異尺度対応: いいえ");
        height_ = s.drawing.Current().textHeight;
        return Step::Continue;
    }

    std::u16string Prompt() const override {
        switch (state_) {
            case State::Position:
                // After a justification is chosen, the position prompt names it and no longer
                // offers J or S.
                return justified_ ? u"文字列の基点 (" + JustifyName(text_.justify) + u") を指定: "
                                  : u"文字列の始点を指定 または [位置合わせオプション(J)/文字スタイル(S)]: ";
            case State::Justify:
                return u"オプションを入力 [左寄せ(L)/中心(C)/右寄せ(R)/両端揃え(A)/中央(M)/フィット(F)/左上(TL)/"
                       u"上中心(TC)/右上(TR)/左中央(ML)/中央(MC)/右中央(MR)/左下(BL)/下中心(BC)/右下(BR)]: ";
            case State::Style:
                return u"文字スタイル名を入力 または [?] <Standard>: ";
            case State::Height:
                return u"高さを指定 <" + FormatFixed(height_, 4) + u">: ";
            case State::Angle:
                return u"文字列の角度を指定 <0>: ";
            case State::Text:
                return u"文字列を入力: ";
        }
        return {};
    }
    // Only the position step accepts a picked point.
    bool TakesPoint() const override { return state_ == State::Position; }

    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        switch (state_) {
            case State::Position:
                return AnswerPosition(s, typed, keyword);
            case State::Justify:
                // An unknown justification is reported and asked again. A valid one is stored in
                // text_ and returns to the position step.
                if (!ParseJustify(keyword, text_.justify)) {
                    s.Print(kInvalidOption);
                    return Step::Continue;
                }
                justified_ = true;
                state_ = State::Position;
                return Step::Continue;
            case State::Style:
                // Standard is the only style. Any other non-empty name is reported, and in either
                // case the command goes back to the position step without changing anything.
                if (!keyword.empty() && keyword != u"STANDARD") {
                    s.Print(u"文字スタイル \"" + TrimBlanks(typed) + u"\" が見つかりません。");
                }
                state_ = State::Position;
                return Step::Continue;
            case State::Height: {
                // An empty answer takes height_, the default set in Start. A typed value must
                // parse as a distance and be greater than zero; the negated test also refuses NaN.
                double h = height_;
                if (!keyword.empty() && !ParseDistance(typed, h)) {
                    s.Print(u"数値が必要です。");
                    return Step::Continue;
                }
                if (!(h > 0)) {
                    s.Print(kNotPositive);
                    return Step::Continue;
                }
                text_.height = h;
                state_ = State::Angle;
                return Step::Continue;
            }
            case State::Angle: {
                double a = 0;
                // An empty answer means 0 degrees. Values beyond ±1e9 are refused with the same
                // message as text that is not a number.
                if (!keyword.empty() && (!ParseNumber(typed, a) || std::abs(a) > 1e9)) {
                    s.Print(u"数値が必要です。");
                    return Step::Continue;
                }
                text_.angleDeg = a;
                state_ = State::Text;
                return Step::Continue;
            }
            case State::Text:
                // typed is used untrimmed. Only a truly empty answer ends without creating text,
                // and an answer of spaces becomes the text itself.
                if (typed.empty()) {
                    return Step::Done;
                }
                text_.text = std::u16string(typed);
                s.Add(text_);
                // The height used becomes the drawing's text height, so the next TEXT offers it.
                // This happens only when text was actually added.
                s.drawing.Current().textHeight = text_.height;
                return Step::Done;
        }
        return Step::Done;
    }

  private:
    enum class State { Position, Justify, Style, Height, Angle, Text };

    Step AnswerPosition(Session& s, std::u16string_view typed, const std::u16string& keyword) {
        // An empty answer at the position step ends TEXT before anything is created.
        if (keyword.empty()) {
            return Step::Done;
        }
        if (!justified_ && keyword == u"J") {
            state_ = State::Justify;
            return Step::Continue;
        }
        if (!justified_ && keyword == u"S") {
            state_ = State::Style;
            return Step::Continue;
        }
        Vec3 p;
        // The point is read relative to the last point, which then moves to the text base point.
        if (!ParsePoint(typed, s.drawing.Current().lastPoint, p)) {
            s.Print(kInvalidPoint);
            return Step::Continue;
        }
        s.drawing.Current().lastPoint = p;
        text_.at = {p.x, p.y};
        state_ = State::Height;
        return Step::Continue;
    }

    State state_ = State::Position;
    bool justified_ = false;
    double height_ = 2.5;
    // text_ is filled in over several answers: the justification, the base point, the height, the
    // angle and finally the text.
    TextShape text_;
};

}  // namespace

std::unique_ptr<Command> MakeTextCommand() {
    return std::make_unique<TextCommand>();
}

}  // namespace cadhost::core
