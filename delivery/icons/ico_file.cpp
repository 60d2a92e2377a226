// EncodeIco: ICONDIR, ICONDIRENTRY × n, then per picture a BITMAPINFOHEADER (height
// doubled for the mask), the colour rows bottom-up and the mask rows (a set bit is
// transparent) padded to 32 bits. All numbers little-endian.
#include "delivery/icons/ico_file.h"

#include <cstdint>

namespace delivery::icons {

namespace {

// The low byte comes first (little-endian); bits above the lowest 16 are dropped.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Mask rows use one bit per pixel, padded to whole 32-bit words: 4 bytes for size 16 or 32, and 8
// for size 48.
std::uint32_t MaskRowBytes(int size) { return static_cast<std::uint32_t>((size + 31) / 32 * 4); }

// A 40-byte header, 4 bytes per pixel, then the mask. For 32 pixels that is 40 + 4096 + 4 × 32 =
// 4264 bytes.
std::uint32_t ImageBytes(int size) {
    const auto n = static_cast<std::uint32_t>(size);
    return 40 + n * n * 4 + MaskRowBytes(size) * n;
}

std::string EncodeImage(const Canvas& picture) {
    const int size = picture.Size();
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    // The height covers the colour rows and the mask rows together, hence twice the size.
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, 0);   // BI_RGB
    // The image-size field counts the pixel and mask bytes but not the header.
    Put32(out, ImageBytes(size) - 40);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    // Rows run bottom-up, with each pixel in B, G, R, A order.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const Colour c = picture.At(x, y);
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
            out += static_cast<char>(c.a);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(MaskRowBytes(size), '\0');
        for (int x = 0; x < size; ++x) {
            // Only fully transparent pixels get a mask bit. Bits fill from the high bit, so x = 0
            // is 0x80 of byte 0.
            if (picture.At(x, y).a == 0) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        out += row;
    }
    return out;
}

}  // namespace

std::string EncodeIco(const std::vector<Canvas>& pictures) {
    std::string out;
    Put16(out, 0);
    Put16(out, 1);  // icon
    Put16(out, static_cast<unsigned>(pictures.size()));
    // Picture data starts after the 6-byte header and one 16-byte entry per picture. Each entry's
    // offset then grows by that image's size, which matches the order in which the images are
    // appended below.
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const Canvas& picture : pictures) {
        const int size = picture.Size();
        // Any size of 256 or more is written as 0.
        out += static_cast<char>(size >= 256 ? 0 : size);  // 0 stands for 256
        out += static_cast<char>(size >= 256 ? 0 : size);
        out += '\0';  // no palette
        out += '\0';
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, ImageBytes(size));
        Put32(out, offset);
        offset += ImageBytes(size);
    }
    for (const Canvas& picture : pictures) {
        out += EncodeImage(picture);
    }
    return out;
}

}  // namespace delivery::icons
