// What LIST prints for one object, line by line. The lines follow the shape the
// tools read: the type name ("線分", "ポリライン", ...) before the token "画層:",
// and per vertex "点:" (a line's ends "始点:" and "終点:") followed by "X=", "Y="
// and "Z=" joined to their values.
#pragma once
#include <string>
#include <vector>

#include "cadhost/core/entity.h"

namespace cadhost::core {

[[nodiscard]] std::vector<std::u16string> ListEntity(const Entity& entity);
[[nodiscard]] std::u16string EntityTypeName(const Entity& entity);

}  // namespace cadhost::core
