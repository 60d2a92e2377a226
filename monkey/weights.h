// A choice among alternatives by weight: each is drawn with its weight's share of
// the table's total, so that a table reads as how often each thing is done.
#pragma once
#include <cstddef>

namespace monkey {

template <typename T>
struct Weighted {
    int weight;
    T choice;
};

template <typename T, std::size_t N>
[[nodiscard]] constexpr int TotalWeight(const Weighted<T> (&table)[N]) {
    int total = 0;
    for (const auto& entry : table) {
        total += entry.weight;
    }
    return total;
}

// The choice a roll in [0, TotalWeight) falls on.
template <typename T, std::size_t N>
[[nodiscard]] constexpr T ChoiceAt(const Weighted<T> (&table)[N], int roll) {
    for (const auto& entry : table) {
        if (roll < entry.weight) {
            return entry.choice;
        }
        roll -= entry.weight;
    }
    return table[N - 1].choice;
}

}  // namespace monkey
