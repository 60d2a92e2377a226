/*
 * Turns a button picture's raster into a complete bitmap file held in a string: a 14-byte file
 * header, a 40-byte info header, a 16-entry palette only at 4 bits per pixel, and then the pixel
 * rows. Put16 and Put32 write every header field little-endian, low byte first. The raster holds
 * palette indices: at 4 bits they are packed two to a byte, and at 24 bits each is replaced by its
 * palette colour.
 */
#include "oudan/pictures/bmp.h"

#include <cstdint>
#include <stdexcept>

namespace oudan::pictures {

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

std::string EncodeBmp(const ButtonPicture& picture) {
    const Raster& r = picture.raster;
    const int bits = picture.bitsPerPixel;
    if (bits != 4 && bits != 24) {
        throw std::invalid_argument("button pictures have 4 or 24 bits per pixel");
    }
    const std::uint32_t paletteSize = bits == 4 ? 16 * 4 : 0;
    // Row bytes rounded up to a multiple of four: width 32 gives (128 + 31) / 32 * 4 = 16 bytes at
    // 4 bits and (768 + 31) / 32 * 4 = 96 at 24 bits.
    const std::uint32_t stride = ((static_cast<std::uint32_t>(r.Width()) * bits + 31) / 32) * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(r.Height());
    // The pixels start at 14 + 40 + 64 = 118 at 4 bits and at 54 at 24 bits.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + paletteSize;

    std::string out;
    out += "BM";
    Put32(out, offset + imageSize);
    Put32(out, 0);  // reserved
    Put32(out, offset);

    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(r.Width()));
    Put32(out, static_cast<std::uint32_t>(r.Height()));  // positive: rows bottom-up
    Put16(out, 1);                                       // planes
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, bits == 4 ? 16 : 0);  // colours used
    Put32(out, 0);                   // all colours important

    const auto& palette = Palette16();
    if (bits == 4) {
        for (const Rgb& c : palette) {
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
            out.push_back(0);
        }
    }
    // The last raster row is written first, matching the positive height in the header.
    for (int y = r.Height() - 1; y >= 0; --y) {
        std::string row;
        if (bits == 4) {
            for (int x = 0; x < r.Width(); x += 2) {
                const int high = r.At(x, y);
                // With an odd width, the final byte's low half is zero.
                const int low = x + 1 < r.Width() ? r.At(x + 1, y) : 0;
                row.push_back(static_cast<char>((high << 4) | low));
            }
        } else {
            for (int x = 0; x < r.Width(); ++x) {
                const Rgb& c = palette[r.At(x, y)];
                row.push_back(static_cast<char>(c.b));
                row.push_back(static_cast<char>(c.g));
                row.push_back(static_cast<char>(c.r));
            }
        }
        // Fills the row up to the stride with zero bytes.
        row.resize(stride, '\0');
        out += row;
    }
    return out;
}

}  // namespace oudan::pictures
