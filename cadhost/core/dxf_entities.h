// Writing one object (or the drawn parts of a dimension) as DXF entities.
#pragma once
#include <cstdint>
#include <string>

#include "cadhost/core/dxf_writer.h"
#include "cadhost/core/entity.h"

namespace cadhost::core {

// Writes the entity owned by the block record `owner`; a dimension refers to
// the block named `dimensionBlock`.
void WriteDxfEntity(DxfWriter& w, const Entity& entity, std::uint32_t owner, const std::u16string& dimensionBlock);

// The lines, arrows and text of a dimension, on layer 0 and ByBlock, as the
// content of its anonymous block.
void WriteDimensionBlockContent(DxfWriter& w, const DimensionShape& dim, std::uint32_t owner);

}  // namespace cadhost::core
