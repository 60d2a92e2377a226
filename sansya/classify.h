// What the user selected for the calculation, decided from the listing, and the
// texts the tool shows.
#pragma once
#include <string_view>

#include "sansya/listing.h"

namespace sansya {

enum class Selection { SeveralPolylines, NotLineOrPolyline, Lines, Polyline };

[[nodiscard]] Selection ClassifySelection(const ListedKinds& kinds, int count);

// The message for a selection that cannot be calculated; empty for Lines and Polyline.
[[nodiscard]] std::u16string_view SelectionMessage(Selection selection);

inline constexpr char16_t kMsgNothingSelected[] = u"図形が選択されていません。";
inline constexpr char16_t kMsgSeveralPolylines[] = u"ポリラインは複数選択は出来ません。";
inline constexpr char16_t kMsgLineOrPolyline[] = u"線分又は、ポリラインのどちらかを選択して下さい。";
inline constexpr char16_t kMsgTwoLines[] = u"直線を2本だけ選択して下さい。";
inline constexpr char16_t kMsgNotClosed[] = u"２つの直線は閉じていません。";
inline constexpr char16_t kMsgSettingsMissing[] = u"先に設定画面で全ての値を設定してください。";
inline constexpr char16_t kMsgTableNumbers[] = u"先に開始番号及び終了番号を入力して下さい。";
inline constexpr char16_t kMsgTableRows[] =
    u"求積表の行数が 9999 行を超えます。開始番号と終了番号を正しく入力して下さい。";
inline constexpr char16_t kMsgTooFewVertices[] = u"頂点が3点以上のポリラインを1本選択して下さい。";
inline constexpr char16_t kMsgCannotSplit[] =
    u"図形が交差または接しているため、これ以上三角形に分割できません。作図した三角形はそのまま残します。";

}  // namespace sansya
