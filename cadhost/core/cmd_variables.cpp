// System variables typed as commands: "CELTYPE", "CELTSCALE", "CELWEIGHT",
// "QAFLAGS", "OSNAPCOORD", "DIMPOST", ... Each shows "<NAME> の新しい値を入力
// <current>:"; an empty answer keeps the value; a bad one is reported and the
// command ends with the value unchanged.
#include <cmath>

#include "cadhost/core/commands.h"
#include "cadhost/core/linetype.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

using Show = std::u16string (*)(const Drawing&);
// Returns the message for a value that cannot be taken, or empty on success.
using Set = std::u16string (*)(Drawing&, const std::u16string&);

// A variable's name, a show function that formats its current value for the prompt, and a set
// function that parses and stores an answer, returning an error message or an empty string.
struct Variable {
    const char16_t* name;
    Show show;
    Set set;
};

// Wraps the text in double quotes as it stands; quotes inside the text are not escaped.
std::u16string Quoted(std::u16string_view text) {
    std::u16string out(1, u'"');
    out.append(text);
    out += u'"';
    return out;
}

// A positive real into `target`.
std::u16string SetPositive(const std::u16string& value, double& target) {
    // Values larger than 1e15 in magnitude are reported as not numeric, and zero, negatives and
    // NaN as not positive. On either error the target keeps its value.
    double v = 0;
    if (!ParseNumber(value, v) || std::fabs(v) > 1e15) {
        return u"数値が必要です。";
    }
    if (!(v > 0)) {
        return std::u16string(kNotPositive);
    }
    target = v;
    return {};
}

std::u16string SetRange(const std::u16string& value, int low, int high, int& target) {
    int v = 0;
    // Both ends of the range are allowed. For OSNAPCOORD (0 to 2) an answer of 3 fails, and the
    // message names 0 and 2; the target is left unchanged.
    if (!ParseInteger(value, v) || v < low || v > high) {
        return Ascii(std::to_string(low)) + u" から " + Ascii(std::to_string(high)) +
               u" までの整数を入力してください。";
    }
    target = v;
    return {};
}

// MakeVariableCommand searches this table by exact name, and the first match wins.
const Variable kVariables[] = {
    {u"CELTYPE", [](const Drawing& d) { return Quoted(d.Current().linetype); },
     [](Drawing& d, const std::u16string& v) -> std::u16string {
         // The linetype must pass LoadLinetype, and it is stored in the drawing's spelling, not as
         // typed.
         if (!d.LoadLinetype(v)) {
             return u"線種 \"" + v + u"\" が見つかりません。";
         }
         d.Current().linetype = d.LinetypeSpelling(v);
         return {};
     }},
    {u"CELTSCALE", [](const Drawing& d) { return FormatFixed(d.Current().linetypeScale, 4); },
     [](Drawing& d, const std::u16string& v) { return SetPositive(v, d.Current().linetypeScale); }},
    {u"CELWEIGHT", [](const Drawing& d) { return Ascii(std::to_string(d.Current().lineweight)); },
     [](Drawing& d, const std::u16string& v) -> std::u16string {
         // ParseCelweight writes straight into the drawing. The message always states the range -3
         // to 211.
         if (!ParseCelweight(v, d.Current().lineweight)) {
             return u"-3 から 211 までの整数を入力してください。";
         }
         return {};
     }},
    {u"QAFLAGS", [](const Drawing& d) { return Ascii(std::to_string(d.Current().qaFlags)); },
     [](Drawing& d, const std::u16string& v) { return SetRange(v, 0, 32767, d.Current().qaFlags); }},
    {u"OSNAPCOORD", [](const Drawing& d) { return Ascii(std::to_string(d.Current().osnapCoord)); },
     [](Drawing& d, const std::u16string& v) { return SetRange(v, 0, 2, d.Current().osnapCoord); }},
    {u"DIMPOST", [](const Drawing& d) { return Quoted(d.Current().dimensionPost); },
     [](Drawing& d, const std::u16string& v) -> std::u16string {
         // A single dot clears the prefix and suffix.
         d.Current().dimensionPost = v == u"." ? std::u16string() : v;
         return {};
     }},
    {u"CECOLOR", [](const Drawing& d) { return ColorName(d.Current().color); },
     [](Drawing& d, const std::u16string& v) -> std::u16string {
         // ParseColor assigns the colour only on success, so a failed answer leaves the current
         // colour as it was.
         if (!ParseColor(v, d.Current().color)) {
             return u"無効な色です。";
         }
         return {};
     }},
    {u"CLAYER", [](const Drawing& d) { return Quoted(d.Current().layer); },
     [](Drawing& d, const std::u16string& v) -> std::u16string {
         // The layer must already exist. The layer's own stored name is kept, which may differ
         // from the typed text.
         const Layer* layer = d.FindLayer(v);
         if (!layer) {
             return u"画層 \"" + v + u"\" が見つかりません。";
         }
         d.Current().layer = layer->name;
         return {};
     }},
    {u"TEXTSIZE", [](const Drawing& d) { return FormatFixed(d.Current().textHeight, 4); },
     [](Drawing& d, const std::u16string& v) { return SetPositive(v, d.Current().textHeight); }},
    {u"CIRCLERAD", [](const Drawing& d) { return FormatFixed(d.Current().circleRadius, 4); },
     [](Drawing& d, const std::u16string& v) { return SetPositive(v, d.Current().circleRadius); }},
    {u"DIMSCALE", [](const Drawing& d) { return FormatFixed(d.Current().dimensionScale, 4); },
     [](Drawing& d, const std::u16string& v) { return SetPositive(v, d.Current().dimensionScale); }},
    {u"LTSCALE", [](const Drawing& d) { return FormatFixed(d.Current().globalLinetypeScale, 4); },
     [](Drawing& d, const std::u16string& v) { return SetPositive(v, d.Current().globalLinetypeScale); }},
};

class VariableCommand : public Command {
  public:
    // Holds a reference into kVariables, a namespace-scope array that lives for the whole program.
    explicit VariableCommand(const Variable& variable) : variable_(variable) {}

    Step Start(Session& s) override {
        // The value is captured once, for the prompt's default.
        current_ = variable_.show(s.drawing);
        return Step::Continue;
    }
    std::u16string Prompt() const override {
        return std::u16string(variable_.name) + u" の新しい値を入力 <" + current_ + u">: ";
    }
    Step Answer(Session& s, std::u16string_view typed) override {
        // Blanks around the answer are dropped before it reaches the setter, and an empty result
        // keeps the value.
        std::u16string value = TrimBlanks(typed);
        if (value.empty()) {
            return Step::Done;
        }
        // Success or failure, the command ends after one answer.
        std::u16string error = variable_.set(s.drawing, value);
        if (!error.empty()) {
            s.Print(error);
        }
        return Step::Done;
    }

  private:
    const Variable& variable_;
    std::u16string current_;
};

}  // namespace

// The comparison is exact and case-sensitive; an unknown name gives nullptr.
std::unique_ptr<Command> MakeVariableCommand(std::u16string_view name) {
    for (const auto& v : kVariables) {
        if (name == v.name) {
            return std::make_unique<VariableCommand>(v);
        }
    }
    return nullptr;
}

}  // namespace cadhost::core
