// The sections of SettingsFile that hold a window's place and a few of its
// values, one struct per section with its defaults:
//
//   [frmMain] MainWindowSettings          [frmCorrect] CorrectionWindowSettings
//   [frmKiso] FoundationWindowSettings    [frmDanmen]  SectionWindowSettings
//   [frmSansya] TriangleWindowSettings    [OudanbutuPlot] CrossingToolSettings
//   [Hataage] FlagToolSettings            [frmRegist] RegisteredWordsWindowSettings, RegisteredWords
//
// (The triangle-area tool's options, section [Set], are in triangle_options.h.)
#pragma once
#include <array>
#include <string>

#include "cadlink/settings_file.h"
#include "platform/profile.h"

namespace cadlink {

struct MainWindowSettings {
    WindowPlacement window{0, 0, 241, 454};
    [[nodiscard]] static MainWindowSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct CorrectionWindowSettings {
    WindowPlacement window{0, 0, 439, 283};
    [[nodiscard]] static CorrectionWindowSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct TriangleWindowSettings {
    WindowPlacement window{0, 0, 530, 300};
    [[nodiscard]] static TriangleWindowSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct RegisteredWordsWindowSettings {
    WindowPlacement window{0, 0, 366, 338};
    [[nodiscard]] static RegisteredWordsWindowSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

// "Reg1" … "Reg7", read for the flag-label palette, written by "登録".
struct RegisteredWords {
    std::array<std::u16string, 7> words;
    [[nodiscard]] static RegisteredWords Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct CrossingToolSettings {
    WindowPlacement window{0, 0, 328, 429};
    std::u16string scale;  // "Scale": the vertical scale denominator
    [[nodiscard]] static CrossingToolSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct FlagToolSettings {
    WindowPlacement window{0, 0, 372, 534};
    std::u16string strH;   // text height
    std::u16string angle;  // "Angle"
    std::u16string strR;   // offset of the label
    [[nodiscard]] static FlagToolSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

struct WindowSize {
    int height = 0;
    int width = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The foundation wizard keeps one window size per page: "_1", "_2A" (types 1–4),
// "_2B" (types 5–7), "_3".
struct FoundationWindowSettings {
    int top = 0;
    int left = 0;
    WindowSize page1{444, 386};
    WindowSize page2A{540, 470};
    WindowSize page2B{680, 470};
    WindowSize page3{530, 470};

    // The size pair of a wizard page (1 to 3) for a foundation type; nullptr on
    // page 2 with a type outside 1 to 7, where nothing is stored.
    [[nodiscard]] WindowSize* SizeForPage(int page, int foundationType);
    [[nodiscard]] static FoundationWindowSettings Load(platform::Profile& profile);
    void Save(platform::Profile& profile) const;
};

// Only the scale of the current SectionKind is read and written: "edtScale1" for
// the longitudinal and side sections (1, 3), "edtScale2" for cross sections (2),
// "edtScale4" for the monorail section (4); none for 0 and 5.
struct SectionWindowSettings {
    WindowPlacement window{0, 0, 392, 567};
    std::u16string scale;  // the current kind's scale; untouched where the kind has none

    [[nodiscard]] static SectionWindowSettings Load(platform::Profile& profile, int sectionKind);
    // window: the current bounds; maximised: whether the window is maximised now.
    void Save(platform::Profile& profile, int sectionKind, bool maximised) const;
};

}  // namespace cadlink
