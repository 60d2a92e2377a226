#include "hataage/palette.h"

#include <array>
#include <stdexcept>

namespace hataage {

namespace {

// By palette row, each row from left to right. The full-width characters, the
// degree sign U+00B0, the prime U+2032 and the multiplication sign U+00D7 are
// part of the words as the surveyors write them on drawings.
// clang-format off
constexpr std::array<std::u16string_view, kFixedWordCount> kFixedWords{
    // row 1: labels 1 - 16
    u"当社", u"高圧", u"高低圧", u"低圧", u"引込", u"線", u"NO.", u"～", u"不明", u"×", u"１", u"２", u"３", u"条", u"cct", u"柱",
    // row 2: labels 17 - 31
    u"水平支線", u"GSW", u"GW", u"HDC", u"Fe", u"OC", u"OW", u"OE", u"DV", u"mm", u"22", u"38", u"55", u"60", u"125",
    // row 3: labels 32 - 42
    u"通信線", u"制御線", u"CPEV", u"CTC", u"光ケーブル", u"θ=", u"°-′", u"°-00′", u"H=", u"M", u"°",
    // row 4: labels 43 - 57
    u"（共架）", u"NTT", u"幹線", u"支線", u"分線", u"左", u"右", u"CP", u"CPS", u"CCP", u"CA", u"CAS", u"SD", u"/", u"支",
    // row 5: labels 58 - 66
    u"CATV", u"TV共聴線", u"同軸ケーブル", u"音楽有線放送線", u"アース線", u"SDW", u"PVC", u"A", u"B",
    // row 6: labels 67 - 79
    u"国道", u"号線", u"県道", u"市道", u"町道", u"農道", u"林道", u"私道", u"構内", u"堤防", u"道路", u"外灯", u"看板",
    // row 7: labels 80 - 90
    u"人家", u"工場", u"倉庫", u"物置", u"車庫", u"店舗", u"事務所", u"温室", u"アパート", u"マンション", u"信号",
    // row 8: labels 91 - 100
    u"瓦", u"スレート", u"カラーベスト", u"コンクリート", u"ビニール", u"ハウス", u"トタン", u"L", u"R", u"サイド",
    // row 9: labels 101 - 115
    u"（", u"）", u"葺", u"TV", u"アンテナH=", u"巾員=", u"一級", u"二級", u"河川", u"桧", u"杉", u"松", u"竹", u"雑", u"■",
};
// clang-format on

constexpr std::array<std::u16string_view, kRegisteredWordCount> kFullWidthDigits{
    u"１", u"２", u"３", u"４", u"５", u"６", u"７",
};

}  // namespace

std::u16string_view FixedWord(int index) {
    if (index < 1 || index > kFixedWordCount) {
        throw std::out_of_range("no fixed palette word with this index");
    }
    return kFixedWords[static_cast<size_t>(index - 1)];
}

std::u16string UnregisteredCaption(int slot) {
    if (slot < 1 || slot > kRegisteredWordCount) {
        throw std::out_of_range("no registered-word slot with this number");
    }
    return u"未登録" + std::u16string(kFullWidthDigits[static_cast<size_t>(slot - 1)]);
}

// "■" only marks the place of the blank on the palette; the text gets the blank.
std::u16string WordOfLabel(int index, std::u16string_view caption) {
    return index == kBlankLabel ? std::u16string(u" ") : std::u16string(caption);
}

}  // namespace hataage
