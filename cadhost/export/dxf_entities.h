// Writing one object (or the drawn parts of a dimension) as DXF entities.
#pragma once
#include <cstdint>
#include <string>

#include "cadhost/core/entity.h"
#include "cadhost/export/dxf_groups.h"

namespace cadhost::exporting {

// Writes the entity owned by the block record `owner`; a dimension refers to
// the block named `dimensionBlock`.
void WriteDxfEntity(DxfGroups& w,
                    const core::Entity& entity,
                    std::uint32_t owner,
                    const std::u16string& dimensionBlock);

// The lines, arrows and text of a dimension, on layer 0 and ByBlock, as the
// content of its anonymous block.
void WriteDimensionBlockContent(DxfGroups& w, const core::DimensionShape& dim, std::uint32_t owner);

}  // namespace cadhost::exporting
