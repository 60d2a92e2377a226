// -COLOR, -LINETYPE and -LWEIGHT: the current colour, linetype and lineweight
// of new objects. Each shows the current value in the form the tools capture
// (colour in "<" ">", linetype in double quotes, lineweight "ByLayer" or
// "0.25 mm"), and each form is read back by the command that restores it.
#include "cadhost/core/commands.h"
#include "cadhost/core/linetype.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

//--- -COLOR

class ColorCommand : public Command {
  public:
    // After T the prompt asks for R,G,B. Otherwise it shows the colour captured in Start, in the
    // ColorName form that ParseColor reads back.
    std::u16string Prompt() const override {
        return trueColor_ ? u"トゥルーカラーを入力 (R,G,B): "
                          : u"オブジェクトの既定の色を入力 [トゥルーカラー(T)/カラーブック(CO)] <" + current_ + u">: ";
    }
    // The colour is captured once here, so the default shown in the prompt stays fixed while the
    // command runs.
    Step Start(Session& s) override {
        current_ = ColorName(s.drawing.Current().color);
        return Step::Continue;
    }
    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        // An empty answer ends the command and keeps the current colour.
        if (keyword.empty()) {
            return Step::Done;
        }
        // T is a keyword only before true-colour mode is entered. After that, a palette number or
        // name is refused even though ParseColor accepts it, because the kind must be True.
        if (!trueColor_ && keyword == u"T") {
            trueColor_ = true;
            return Step::Continue;
        }
        Color c;
        // A bad answer is reported and ends the command rather than asking again; the current
        // colour is left unchanged.
        if (!ParseColor(typed, c) || (trueColor_ && c.kind != Color::Kind::True)) {
            s.Print(u"無効な色です。");
            return Step::Done;
        }
        s.drawing.Current().color = c;
        return Step::Done;
    }

  private:
    std::u16string current_;
    bool trueColor_ = false;
};

//--- -LINETYPE

class LinetypeCommand : public Command {
  public:
    // The linetype is shown in double quotes, and the other tools read it back in that form.
    Step Start(Session& s) override {
        s.Print(u"現在の線種: \"" + s.drawing.Current().linetype + u"\"");
        return Step::Continue;
    }
    std::u16string Prompt() const override {
        switch (state_) {
            case State::Option:
                return u"オプションを入力 [?/作成(C)/ロード(L)/現在(S)]: ";
            case State::Load:
                return u"ロードする線種を入力: ";
            case State::Set:
                return u"現在に設定する線種名を入力 または [?] <" + current_ + u">: ";
        }
        return {};
    }
    // current_ is refreshed from the drawing on every answer, so after S sets a linetype, the next
    // S prompt offers the new one as its default.
    Step Answer(Session& s, std::u16string_view typed) override {
        Drawing& d = s.drawing;
        std::u16string value = TrimBlanks(typed);
        std::u16string keyword = OptionKeyword(typed);
        current_ = d.Current().linetype;
        switch (state_) {
            case State::Option:
                // In the option state only an empty answer ends the command. ? lists the loaded
                // linetypes, L and S switch state, and anything else is reported while the option
                // prompt stays.
                if (keyword.empty()) {
                    return Step::Done;
                }
                if (keyword == u"?") {
                    ListLoaded(s);
                } else if (keyword == u"L") {
                    state_ = State::Load;
                } else if (keyword == u"S") {
                    state_ = State::Set;
                } else {
                    s.Print(kInvalidOption);
                }
                return Step::Continue;
            case State::Load:
                // Several names may be loaded at once, separated by commas. Blank entries, as in
                // "A,,B", are skipped, and each name gets its own line: loaded names in the
                // drawing's spelling, missing names as typed.
                for (const auto& raw : Split(value, u',')) {
                    std::u16string name = TrimBlanks(raw);
                    if (name.empty()) {
                        continue;
                    }
                    if (d.LoadLinetype(name)) {
                        s.Print(u"線種 \"" + d.LinetypeSpelling(name) + u"\" をロードしました。");
                    } else {
                        s.Print(u"線種 \"" + name + u"\" が見つかりません。");
                    }
                }
                break;
            case State::Set:
                // ? lists the loaded linetypes and stays in the Set state. An empty answer keeps
                // the current linetype. A name must pass LoadLinetype before it is stored, and it
                // is stored in the drawing's own spelling.
                if (value == u"?") {
                    ListLoaded(s);
                    return Step::Continue;
                }
                if (!value.empty()) {
                    if (d.LoadLinetype(value)) {
                        d.Current().linetype = d.LinetypeSpelling(value);
                    } else {
                        s.Print(u"線種 \"" + value + u"\" が見つかりません。");
                    }
                }
                break;
        }
        // After Load or Set the command returns to the option prompt instead of ending.
        state_ = State::Option;
        return Step::Continue;
    }

  private:
    enum class State { Option, Load, Set };

    // Prints one indented line for each loaded linetype name.
    static void ListLoaded(Session& s) {
        for (const auto& name : s.drawing.LoadedLinetypes()) {
            s.Print(u"  " + name);
        }
    }

    State state_ = State::Option;
    // The current linetype, used only as the default in the Set prompt.
    std::u16string current_;
};

//--- -LWEIGHT

class LineweightCommand : public Command {
  public:
    Step Start(Session& s) override {
        int lw = s.drawing.Current().lineweight;
        // The default weight is shown by its value, so that what is read back
        // from this line is a weight CELWEIGHT takes.
        current_ = FormatLineweight(lw == kLineweightDefault ? kDefaultLineweightValue : lw);
        s.Print(u"現在の線の太さ: " + current_);
        return Step::Continue;
    }
    // current_ is the text fixed in Start, so the default does not change during the command.
    std::u16string Prompt() const override { return u"既定の線の太さを入力 または [?] <" + current_ + u">: "; }
    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        // An empty answer ends the command and keeps the current weight.
        if (keyword.empty()) {
            return Step::Done;
        }
        // ? prints every choice on one line and then asks again. The weights are in hundredths of
        // a millimetre, shown with two decimals: 25 becomes 0.25 and 211 becomes 2.11.
        if (keyword == u"?") {
            std::u16string line = u"ByLayer  ByBlock  既定";
            for (int w :
                 {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211}) {
                line += u"  " + FormatFixed(w / 100.0, 2);
            }
            s.Print(line);
            return Step::Continue;
        }
        int lw = 0;
        // Any other answer must be a millimetre weight that ParseLineweightMm accepts. A bad
        // answer is reported and ends the command with the weight unchanged.
        if (!ParseLineweightMm(typed, lw)) {
            s.Print(u"無効な線の太さです。");
            return Step::Done;
        }
        s.drawing.Current().lineweight = lw;
        return Step::Done;
    }

  private:
    std::u16string current_;
};

}  // namespace

std::unique_ptr<Command> MakeColorCommand() {
    return std::make_unique<ColorCommand>();
}
std::unique_ptr<Command> MakeLinetypeCommand() {
    return std::make_unique<LinetypeCommand>();
}
std::unique_ptr<Command> MakeLineweightCommand() {
    return std::make_unique<LineweightCommand>();
}

}  // namespace cadhost::core
