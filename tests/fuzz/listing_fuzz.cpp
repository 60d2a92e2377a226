// libFuzzer entry: an arbitrary LIST listing through the triangle tool's readers:
// the object count, the kinds, the polyline's vertices and the ends of lines. A
// number that is no number raises the conversion error, nothing else.
#include "platform/conversion.h"
#include "sansya/listing.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sansya::Tokens tokens = sansya::SplitCommaText(kndr_fuzz::Text(data, size));
    try {
        (void)sansya::Get_FigureCount(tokens);
    } catch (const platform::ConversionError&) {
    }
    (void)sansya::GetListedKinds(tokens);
    sansya::PolyList polys;
    polys.Set_polyXY_Initialization();
    try {
        sansya::Get_Poly_XYZahyou(tokens, polys);
    } catch (const platform::ConversionError&) {
    }
    (void)sansya::Get_XYZahyou2(tokens);
    return 0;
}
