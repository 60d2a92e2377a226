// -LAYER (and LAYER): shows the current layer, then takes options until an
// empty answer: M make (and set current), S set, N new, ON, OFF, C colour,
// L linetype, LW lineweight, ? list. Names are trimmed; lists are separated by
// commas, "*" names every layer.
#include "cadhost/core/commands.h"
#include "cadhost/core/linetype.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// Unknown names are skipped silently, and a name listed twice is matched twice. A "*" anywhere
// drops earlier matches and returns every layer.
std::vector<Layer*> MatchLayers(Drawing& drawing, std::u16string_view list) {
    std::vector<Layer*> found;
    for (const auto& raw : Split(list, u',')) {
        std::u16string name = TrimBlanks(raw);
        if (name == u"*") {
            found.clear();
            for (const auto& layer : drawing.Layers()) {
                // Each layer is looked up again by name to get a mutable pointer into the drawing.
                found.push_back(drawing.FindLayer(layer.name));
            }
            return found;
        }
        if (Layer* layer = drawing.FindLayer(name)) {
            found.push_back(layer);
        }
    }
    return found;
}

class LayerCommand : public Command {
  public:
    Step Start(Session& s) override {
        s.Print(u"現在の画層: " + s.drawing.Current().layer);
        // current_ is the default shown by the M, S and target prompts; M and S update it when
        // they change the current layer.
        current_ = s.drawing.Current().layer;
        return Step::Continue;
    }

    std::u16string Prompt() const override {
        switch (state_) {
            case State::Option:
                return u"オプションを入力 "
                       u"[?/作成(M)/設定(S)/新規作成(N)/オン(ON)/オフ(OFF)/色(C)/線種(L)/線の太さ(LW)]: ";
            case State::List:
                return u"一覧表示する画層名を入力 <*>: ";
            case State::Make:
                return u"作成する画層名を入力 <" + current_ + u">: ";
            case State::Set:
                return u"現在に設定する画層名を入力 <" + current_ + u">: ";
            case State::New:
                return u"新規画層の名前を入力: ";
            case State::On:
                return u"オンにする画層名を入力: ";
            case State::Off:
                return u"オフにする画層名を入力: ";
            case State::Color:
                return u"色を入力 [トゥルーカラー(T)/カラーブック(CO)]: ";
            case State::Linetype:
                return u"線種名を入力 または [?] <Continuous>: ";
            case State::Lineweight:
                return u"線の太さを入力 (0.0mm - 2.11mm): ";
            case State::Targets:
                return u"設定する画層名を入力 <" + current_ + u">: ";
        }
        return {};
    }

    Step Answer(Session& s, std::u16string_view typed) override {
        // Every sub-answer is read through this trimmed name.
        std::u16string name = TrimBlanks(typed);
        Drawing& d = s.drawing;
        switch (state_) {
            case State::Option:
                return Option(s, OptionKeyword(typed));
            case State::List:
                // An empty answer lists all layers, as "*".
                for (Layer* layer : MatchLayers(d, name.empty() ? u"*" : name)) {
                    s.Print(u"  " + layer->name + u"  " + (layer->on ? u"オン" : u"オフ") + u"  " +
                            ColorName(layer->color) + u"  " + layer->linetype + u"  " +
                            FormatLineweight(layer->lineweight));
                }
                break;
            case State::Make:
                if (!name.empty()) {
                    // MakeLayer returns null for an invalid name. M also makes the layer current,
                    // using the name as the drawing stores it.
                    if (Layer* layer = d.MakeLayer(name)) {
                        d.Current().layer = layer->name;
                        current_ = layer->name;
                    } else {
                        s.Print(u"無効な画層名です。");
                    }
                }
                break;
            case State::Set:
                if (!name.empty()) {
                    if (const Layer* layer = d.FindLayer(name)) {
                        d.Current().layer = layer->name;
                        current_ = layer->name;
                    } else {
                        s.Print(u"画層 \"" + name + u"\" が見つかりません。");
                    }
                }
                break;
            case State::New:
                // N takes a comma list and leaves the current layer unchanged.
                for (const auto& raw : Split(name, u',')) {
                    std::u16string n = TrimBlanks(raw);
                    if (!n.empty() && !d.MakeLayer(n)) {
                        s.Print(u"無効な画層名です。");
                    }
                }
                break;
            case State::On:
            case State::Off:
                // An empty name matches no layer, so ON or OFF with no answer changes nothing.
                for (Layer* layer : MatchLayers(d, name)) {
                    layer->on = state_ == State::On;
                }
                break;
            case State::Color:
            case State::Linetype:
            case State::Lineweight:
                // Value sets the next state itself: Targets on success, Option otherwise, or
                // Linetype again after "?".
                return Value(s, name);
            case State::Targets:
                // An empty answer applies the stored change to the current layer.
                for (Layer* layer : MatchLayers(d, name.empty() ? current_ : name)) {
                    pending_(*layer);
                }
                break;
        }
        // Each sub-answer returns to the option prompt, so the command ends only on an empty
        // option.
        state_ = State::Option;
        return Step::Continue;
    }

  private:
    enum class State { Option, List, Make, Set, New, On, Off, Color, Linetype, Lineweight, Targets };

    Step Option(Session& s, const std::u16string& keyword) {
        struct Row {
            const char16_t* keyword;
            State state;
        };
        // The keyword must equal a row exactly; an unknown keyword prints an error and asks again.
        static const Row kRows[] = {{u"?", State::List},  {u"M", State::Make},     {u"S", State::Set},
                                    {u"N", State::New},   {u"ON", State::On},      {u"OFF", State::Off},
                                    {u"C", State::Color}, {u"L", State::Linetype}, {u"LW", State::Lineweight}};
        if (keyword.empty()) {
            return Step::Done;
        }
        for (const auto& row : kRows) {
            if (keyword == row.keyword) {
                state_ = row.state;
                return Step::Continue;
            }
        }
        s.Print(kInvalidOption);
        return Step::Continue;
    }

    // The value of C, L or LW; the layers it goes to are asked next.
    Step Value(Session& s, const std::u16string& value) {
        // The state goes back to Option first, so an empty or invalid value returns to the
        // options.
        State asked = state_;
        state_ = State::Option;
        if (value.empty()) {
            return Step::Continue;
        }
        Drawing& d = s.drawing;
        if (asked == State::Color) {
            Color c;
            // ByLayer and ByBlock are refused as a layer's own colour.
            if (!ParseColor(value, c) || c.kind == Color::Kind::ByLayer || c.kind == Color::Kind::ByBlock) {
                s.Print(u"無効な色です。");
                return Step::Continue;
            }
            pending_ = [c](Layer& layer) { layer.color = c; };
        } else if (asked == State::Linetype) {
            if (value == u"?") {
                for (const auto& name : d.LoadedLinetypes()) {
                    s.Print(u"  " + name);
                }
                // After "?" lists the loaded linetypes, the linetype is asked again.
                state_ = State::Linetype;
                return Step::Continue;
            }
            if (EqualsNoCase(value, kByLayer) || EqualsNoCase(value, kByBlock) || !d.LoadLinetype(value)) {
                s.Print(u"線種 \"" + value + u"\" が見つかりません。");
                return Step::Continue;
            }
            // The linetype is stored with the drawing's spelling rather than as typed.
            std::u16string spelled = d.LinetypeSpelling(value);
            pending_ = [spelled](Layer& layer) { layer.linetype = spelled; };
        } else {
            int lw = 0;
            if (!ParseLineweightMm(value, lw) || lw == kLineweightByLayer || lw == kLineweightByBlock) {
                s.Print(u"無効な線の太さです。");
                return Step::Continue;
            }
            pending_ = [lw](Layer& layer) { layer.lineweight = lw; };
        }
        state_ = State::Targets;
        return Step::Continue;
    }

    State state_ = State::Option;
    std::u16string current_;
    // Set in Value and applied to each matched layer when the target names are answered.
    std::function<void(Layer&)> pending_;
};

}  // namespace

std::unique_ptr<Command> MakeLayerCommand() {
    return std::make_unique<LayerCommand>();
}

}  // namespace cadhost::core
