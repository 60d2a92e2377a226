// The explorer before an action that may start a long drawing: an Esc queued to
// fall somewhere in it (or before or after it), or a No for its question.
#include <algorithm>

#include "monkey/explorer.h"
#include "monkey/weights.h"
#include "platform/text.h"

namespace monkey {

using scenario::Action;

namespace {

enum class Before { Nothing, Escape, No };

// Most clicks go as they are: a session should also finish what it starts. One that
// sent something the last time it was taken may well be a long drawing.
constexpr Weighted<Before> kBeforeUnknown[] = {
    {80, Before::Nothing},
    {12, Before::Escape},
    {8, Before::No},
};
constexpr Weighted<Before> kBeforeSender[] = {
    {45, Before::Nothing},
    {40, Before::Escape},
    {15, Before::No},
};

// Where the Esc falls, counted in the action's sends: its first units (0: pressed
// before, which must stop nothing), a middle unit, its last units and closing steps,
// after its end (an Esc left over must stop nothing later), or anywhere from one send
// to a hundred thousand.
enum class EscapeAt { FirstUnits, Middle, LastUnits, AfterEnd, Anywhere };

constexpr Weighted<EscapeAt> kEscapeAt[] = {
    {25, EscapeAt::FirstUnits}, {20, EscapeAt::Middle},   {25, EscapeAt::LastUnits},
    {10, EscapeAt::AfterEnd},   {20, EscapeAt::Anywhere},
};

constexpr int kFirstUnits = 4;      // 0 … 3 sends
constexpr int kLastUnits = 8;       // the last 8 sends: the last unit and the closing steps
constexpr int kAfterEnd = 20;       // 1 … 20 sends after the end
constexpr int kAnywhereDigits = 5;  // 1 … 99,999 sends

}  // namespace

void Explorer::Learn(long long outputs) {
    if (!lastKey_.empty()) {
        sent_[lastKey_] = outputs - lastOutputs_;
        lastKey_.clear();
    }
}

std::optional<Action> Explorer::BeforeDrawing(const std::string& key) {
    const auto known = sent_.find(key);
    const bool sender = known != sent_.end() && known->second > 0;
    const Before before = sender ? ChoiceAt(kBeforeSender, Below(TotalWeight(kBeforeSender)))
                                 : ChoiceAt(kBeforeUnknown, Below(TotalWeight(kBeforeUnknown)));
    switch (before) {
        case Before::Nothing:
            return std::nullopt;
        case Before::Escape:
            return MakeAction("escape", {u"after", platform::FromUtf8(std::to_string(EscapeCount(key)))});
        case Before::No:
            return MakeAction("answer", {u"message", u"No"});
    }
    return std::nullopt;
}

long long Explorer::EscapeCount(const std::string& key) {
    const auto known = sent_.find(key);
    const long long sent = known == sent_.end() ? 0 : known->second;
    auto below = [this](long long n) {
        return static_cast<long long>(Below(static_cast<int>(std::min<long long>(n, 1'000'000'000))));
    };
    EscapeAt at = ChoiceAt(kEscapeAt, Below(TotalWeight(kEscapeAt)));
    // An action not taken before, or one that sent nothing, has no middle or end to aim at.
    if (sent <= 0 && at != EscapeAt::FirstUnits) {
        at = EscapeAt::Anywhere;
    }
    switch (at) {
        case EscapeAt::FirstUnits:
            return below(kFirstUnits);
        case EscapeAt::Middle:
            return 1 + below(sent);
        case EscapeAt::LastUnits:
            return std::max<long long>(0, sent - below(kLastUnits));
        case EscapeAt::AfterEnd:
            return sent + 1 + below(kAfterEnd);
        case EscapeAt::Anywhere:
            break;
    }
    long long low = 1;
    for (int digits = Below(kAnywhereDigits); digits > 0; --digits) {
        low *= 10;
    }
    return low + below(9 * low);
}

}  // namespace monkey
