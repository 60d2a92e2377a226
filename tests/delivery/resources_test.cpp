// What Windows reads from each program file: the version information (Explorer's
// properties, Apps & features), the application manifest (visual styles, no
// elevation prompt) and the icon. Read back from the built .exe files.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected name and Japanese description of one program. file is the program's path in the
// build, which WindowsPath turns into a Windows path.
struct Program {
    const wchar_t* name;
    const wchar_t* description;
    const char* file;
};

const Program kPrograms[] = {
    {L"Kandoria2025", L"測点プロット・断面図・鉄塔基礎図の作図ツール", KNDR_EXE_Kandoria2025},
    {L"KndrSansya2025", L"三斜求積ツール", KNDR_EXE_KndrSansya2025},
    {L"KndrOudan2025", L"横断物作図ツール", KNDR_EXE_KndrOudan2025},
    {L"KndrHataage2025", L"旗揚げ作図ツール", KNDR_EXE_KndrHataage2025},
};

// The build's path of the file, as Windows names it (Wine's drive Z: is the root).
std::wstring WindowsPath(const char* unix_path) {
    // Each '/' becomes '\' and every other byte is widened to one wchar_t on its own, with no
    // multibyte decoding. For example, /b/x.exe becomes Z:\b\x.exe.
    std::wstring path = L"Z:";
    for (const char* p = unix_path; *p != '\0'; ++p) {
        path += *p == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*p));
    }
    return path;
}

// A size of zero or a failed read gives an empty block, which the version test reports as having
// no version information.
std::vector<char> VersionBlock(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        block.clear();
    }
    return block;
}

// The value points into block, so block must outlive the call. A missing key or an empty value
// returns "(none)", which then shows in the failure message as an unequal value.
std::wstring VersionString(std::vector<char>& block, const wchar_t* key) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + key;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
        return L"(none)";
    }
    return std::wstring(static_cast<const wchar_t*>(value));
}

// The first call counts the bytes including the terminating zero, so the string is sized n-1.
// Empty or unconvertible text gives n of 0 or less and an empty result.
std::string Narrow(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
    return out;
}

class ProgramResourcesTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramResourcesTest, VersionInformationNamesTheProgramInJapanese) {
    const Program& program = GetParam();
    std::vector<char> block = VersionBlock(WindowsPath(program.file));
    ASSERT_FALSE(block.empty()) << "no version information in " << program.file;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG puts its second argument in the high word. Version 1.2.3 would therefore expect MS
    // = 0x00010002 and LS = 0x00030000, and the low word of LS must be zero.
    const DWORD ms = MAKELONG(KNDR_VERSION_MINOR, KNDR_VERSION_MAJOR);
    const DWORD ls = MAKELONG(0, KNDR_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, ms);
    EXPECT_EQ(fixed->dwFileVersionLS, ls);
    EXPECT_EQ(fixed->dwProductVersionMS, ms);
    EXPECT_EQ(fixed->dwProductVersionLS, ls);

    // Every program carries the same product name; only FileDescription and OriginalFilename
    // differ.
    EXPECT_EQ(Narrow(VersionString(block, L"ProductName")), "Kandoria2025");
    EXPECT_EQ(Narrow(VersionString(block, L"ProductVersion")), KNDR_VERSION);
    EXPECT_EQ(Narrow(VersionString(block, L"FileVersion")), KNDR_VERSION);
    // The description is compared as UTF-16 and narrowed only for the failure message.
    EXPECT_EQ(VersionString(block, L"FileDescription"), program.description) << Narrow(program.description);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), std::wstring(program.name) + L".exe");

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // The length is in bytes, so 4 means at least one language and code-page pair of WORDs.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);  // Japanese
    EXPECT_EQ(translation[1], 1200);    // UTF-16
}

TEST_P(ProgramResourcesTest, ManifestAsksForCommonControls6AndNoElevation) {
    const Program& program = GetParam();
    // The file is mapped only for its resources, so none of its code runs.
    HMODULE module = LoadLibraryExW(WindowsPath(program.file).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << program.file;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr) << "no manifest in " << program.file;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // The resource has no terminating zero, so the string takes its length from SizeofResource.
    const std::string manifest(bytes, SizeofResource(module, found));
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
    // Scaled by the program itself: per monitor, else at the system's scale.
    EXPECT_NE(manifest.find(">PerMonitorV2, System</dpiAwareness>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;

    // The icon group: 16, 32 and 48 pixels.
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr) << "no icon in " << program.file;
    // A group icon directory starts like an .ico file: a reserved WORD, then the type, then the
    // count of pictures.
    const auto* dir = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
    EXPECT_EQ(dir[1], 1);  // icons
    EXPECT_EQ(dir[2], 3);  // pictures
    FreeLibrary(module);
}

// Each instance is named after the program, so a failure names the executable.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramResourcesTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return Narrow(info.param.name); });

}  // namespace
