// Group-code output for DXF: one code and one value per line pair, texts as
// UTF-8 (DXF 2007 and later), numbers exact and independent of the C locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cadhost::exporting {

class DxfGroups {
  public:
    void Code(int code);
    void Text(int code, std::string_view text);
    void Text(int code, std::u16string_view text);  // carets escaped as "^ "
    void Int(int code, long long value);
    void Real(int code, double value);
    void Handle(int code, std::uint32_t handle);
    void Point(int code, double x, double y, double z = 0);  // code, code+10, code+20

    std::uint32_t NewHandle() { return next_++; }
    // "$HANDSEED" is written before the handles are counted: a fixed-width
    // placeholder, filled with the next free handle once everything is written.
    void HandseedPlaceholder();
    void PatchHandseed();

    std::string& Out() { return out_; }

  private:
    std::string out_;
    std::uint32_t next_ = 0x20;
    std::size_t handseedAt_ = std::string::npos;
};

}  // namespace cadhost::exporting
