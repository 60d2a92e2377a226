// libFuzzer entry: an arbitrary history text through every reader of the copied
// history: the picked point, the four current settings and the lineweight as
// CELWEIGHT takes it, and a walk through it as through a listing. A text the
// readers cannot use may raise the conversion error, nothing else.
#include "cadlink/history.h"
#include "cadlink/history_text.h"
#include "platform/conversion.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string history = kndr_fuzz::Text(data, size);
    try {
        (void)cadlink::ReadPickedPoint(cadlink::TextAfterLast(history, u"点を指定:"));
    } catch (const platform::ConversionError&) {
    }
    static constexpr std::u16string_view kSettings[][2] = {{u"-LWEIGHT", u"現在の線の太さ:"},
                                                           {u"-LINETYPE", u"現在の線種:"},
                                                           {u"-COLOR", u"オブジェクトの既定の色を入力"},
                                                           {u"-LAYER", u"現在の画層:"}};
    for (const auto& [name, prompt] : kSettings) {
        std::u16string answer = cadlink::TextAfterLast(history, prompt);
        kndr_fuzz::Check(answer.size() <= history.size(), "the answer is a part of the history");
        std::u16string value = cadlink::CutSetting(name, answer);
        if (name == u"-LWEIGHT") {
            try {
                (void)cadlink::LineweightToCelweight(value);
            } catch (const platform::ConversionError&) {
            }
        }
    }
    std::u16string rest = history;
    for (int i = 0; i < 64 && !rest.empty(); ++i) {
        size_t before = rest.size();
        (void)cadlink::ExtractBetween(u"位置:", u"\r", rest);
        (void)cadlink::ExtractBetween(u"X=", u"Y=", rest);
        kndr_fuzz::Check(rest.size() <= before, "a walk through a listing never grows it");
    }
    return 0;
}
