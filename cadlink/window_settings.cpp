#include "cadlink/window_settings.h"

#include <string_view>

namespace cadlink {

namespace {

// What a stored window can be. The system parks a minimised window at -32000; a
// window closed so, or a file edited by hand, must not reopen as a window of no
// size far off every screen and be written back so. The tools cannot ask for the
// screens here; no desktop they serve reaches 16384 pixels from the origin.
constexpr int kFarthestPlace = 16384;
constexpr int kSmallestSide = 1;
constexpr int kLargestSide = 16384;

bool UsablePlace(int top, int left) {
    return top > -kFarthestPlace && top < kFarthestPlace && left > -kFarthestPlace && left < kFarthestPlace;
}

bool UsableSide(int side) {
    return side >= kSmallestSide && side <= kLargestSide;
}

// The place and the size are taken or left each as a whole.
WindowPlacement Usable(const WindowPlacement& stored, const WindowPlacement& defaults) {
    WindowPlacement p = stored;
    if (!UsablePlace(p.top, p.left)) {
        p.top = defaults.top;
        p.left = defaults.left;
    }
    if (!UsableSide(p.height) || !UsableSide(p.width)) {
        p.height = defaults.height;
        p.width = defaults.width;
    }
    return p;
}

WindowSize Usable(const WindowSize& stored, const WindowSize& defaults) {
    return UsableSide(stored.height) && UsableSide(stored.width) ? stored : defaults;
}

// A string value of a section and where it lives in the section's struct.
template <typename Settings>
struct StringKey {
    std::u16string_view key;
    std::u16string Settings::*member;
};

// A section that holds a window placement and optional string keys (empty by default).
template <typename Settings, size_t N = 0>
Settings LoadPlacedWindow(platform::Profile& profile,
                          std::u16string_view name,
                          const std::array<StringKey<Settings>, N>& keys = {}) {
    Settings s;
    SettingsSection section(profile, std::u16string(name));
    s.window = Usable(ReadWindowPlacement(section, s.window), s.window);
    for (const auto& k : keys) {
        s.*k.member = section.ReadString(k.key, s.*k.member);
    }
    return s;
}

template <typename Settings, size_t N = 0>
void SavePlacedWindow(const Settings& s,
                      platform::Profile& profile,
                      std::u16string_view name,
                      const std::array<StringKey<Settings>, N>& keys = {}) {
    SettingsSection section(profile, std::u16string(name));
    WriteWindowPlacement(section, s.window);
    for (const auto& k : keys) {
        section.WriteString(k.key, s.*k.member);
    }
}

constexpr std::array<StringKey<CrossingToolSettings>, 1> kCrossingKeys{{
    {u"Scale", &CrossingToolSettings::scale},
}};

constexpr std::array<StringKey<FlagToolSettings>, 3> kFlagKeys{{
    {u"strH", &FlagToolSettings::strH},
    {u"Angle", &FlagToolSettings::angle},
    {u"strR", &FlagToolSettings::strR},
}};

struct ScaleKey {
    std::u16string_view key;
    std::u16string_view fallback;
};

ScaleKey ScaleKeyOf(int sectionKind) {
    switch (sectionKind) {
        case 1:
        case 3:
            return {u"edtScale1", u"200"};
        case 2:
            return {u"edtScale2", u"1"};
        case 4:
            return {u"edtScale4", u"1"};
        default:
            return {};  // no section window, or a monorail table still to be drawn
    }
}

struct SizeKeys {
    std::u16string_view height;
    std::u16string_view width;
    WindowSize FoundationWindowSettings::*member;
};

constexpr std::array<SizeKeys, 4> kFoundationSizes{{
    {u"Height_1", u"Width_1", &FoundationWindowSettings::page1},
    {u"Height_2A", u"Width_2A", &FoundationWindowSettings::page2A},
    {u"Height_2B", u"Width_2B", &FoundationWindowSettings::page2B},
    {u"Height_3", u"Width_3", &FoundationWindowSettings::page3},
}};

}  // namespace

MainWindowSettings MainWindowSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow<MainWindowSettings>(profile, u"frmMain");
}

void MainWindowSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"frmMain");
}

CorrectionWindowSettings CorrectionWindowSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow<CorrectionWindowSettings>(profile, u"frmCorrect");
}

void CorrectionWindowSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"frmCorrect");
}

TriangleWindowSettings TriangleWindowSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow<TriangleWindowSettings>(profile, u"frmSansya");
}

void TriangleWindowSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"frmSansya");
}

RegisteredWordsWindowSettings RegisteredWordsWindowSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow<RegisteredWordsWindowSettings>(profile, u"frmRegist");
}

void RegisteredWordsWindowSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"frmRegist");
}

CrossingToolSettings CrossingToolSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow(profile, u"OudanbutuPlot", kCrossingKeys);
}

void CrossingToolSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"OudanbutuPlot", kCrossingKeys);
}

FlagToolSettings FlagToolSettings::Load(platform::Profile& profile) {
    return LoadPlacedWindow(profile, u"Hataage", kFlagKeys);
}

void FlagToolSettings::Save(platform::Profile& profile) const {
    SavePlacedWindow(*this, profile, u"Hataage", kFlagKeys);
}

// The words share the section with the window's place but are read and written
// at other moments, so they are a struct of their own.
RegisteredWords RegisteredWords::Load(platform::Profile& profile) {
    RegisteredWords r;
    SettingsSection section(profile, u"frmRegist");
    for (size_t i = 0; i < r.words.size(); ++i) {
        std::string key = "Reg" + std::to_string(i + 1);
        r.words[i] = section.ReadString(std::u16string(key.begin(), key.end()), u"");
    }
    return r;
}

void RegisteredWords::Save(platform::Profile& profile) const {
    SettingsSection section(profile, u"frmRegist");
    for (size_t i = 0; i < words.size(); ++i) {
        std::string key = "Reg" + std::to_string(i + 1);
        section.WriteString(std::u16string(key.begin(), key.end()), words[i]);
    }
}

WindowSize* FoundationWindowSettings::SizeForPage(int page, int foundationType) {
    switch (page) {
        case 1:
            return &page1;
        case 2:
            if (foundationType >= 1 && foundationType <= 4) {
                return &page2A;
            }
            return foundationType >= 5 && foundationType <= 7 ? &page2B : nullptr;
        case 3:
            return &page3;
        default:
            return nullptr;
    }
}

FoundationWindowSettings FoundationWindowSettings::Load(platform::Profile& profile) {
    FoundationWindowSettings s;
    SettingsSection section(profile, u"frmKiso");
    const int top = section.ReadInteger(u"Top", s.top);
    const int left = section.ReadInteger(u"Left", s.left);
    if (UsablePlace(top, left)) {
        s.top = top;
        s.left = left;
    }
    for (const auto& k : kFoundationSizes) {
        WindowSize& size = s.*k.member;
        size = Usable(WindowSize{section.ReadInteger(k.height, size.height), section.ReadInteger(k.width, size.width)},
                      size);
    }
    return s;
}

void FoundationWindowSettings::Save(platform::Profile& profile) const {
    SettingsSection section(profile, u"frmKiso");
    section.WriteInteger(u"Top", top);
    section.WriteInteger(u"Left", left);
    for (const auto& k : kFoundationSizes) {
        const WindowSize& size = this->*k.member;
        section.WriteInteger(k.height, size.height);
        section.WriteInteger(k.width, size.width);
    }
}

SectionWindowSettings SectionWindowSettings::Load(platform::Profile& profile, int sectionKind) {
    SectionWindowSettings s = LoadPlacedWindow<SectionWindowSettings>(profile, u"frmDanmen");
    ScaleKey key = ScaleKeyOf(sectionKind);
    if (!key.key.empty()) {
        s.scale = SettingsSection(profile, u"frmDanmen").ReadString(key.key, key.fallback);
    }
    return s;
}

// A maximised window is stored moved in by 5 and smaller by 15 (width) and 10
// (height), so that it reopens as a normal window just inside the screen.
void SectionWindowSettings::Save(platform::Profile& profile, int sectionKind, bool maximised) const {
    SectionWindowSettings stored = *this;
    if (maximised) {
        stored.window.top += 5;
        stored.window.left += 5;
        stored.window.width -= 15;
        stored.window.height -= 10;
    }
    SavePlacedWindow(stored, profile, u"frmDanmen");
    ScaleKey key = ScaleKeyOf(sectionKind);
    if (!key.key.empty()) {
        SettingsSection(profile, u"frmDanmen").WriteString(key.key, scale);
    }
}

}  // namespace cadlink
