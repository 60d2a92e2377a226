#include "platform/win32/com_error.h"

#include "platform/win32/win.h"

#include <cstdio>

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

// Wine leaves the COM errors without message text, and a program shown on such a
// system would otherwise tell the user nothing but a number.
const char16_t* KnownMessage(std::int32_t hresult) {
    switch (static_cast<std::uint32_t>(hresult)) {
        case 0x800401F3u: return u"無効なクラス文字列です";  // CO_E_CLASSSTRING
        case 0x80040154u: return u"クラスが登録されていません";  // REGDB_E_CLASSNOTREG
        case 0x80020006u: return u"不明な名前です。";  // DISP_E_UNKNOWNNAME
        case 0x8002000Eu: return u"パラメーターの数が無効です。";  // DISP_E_BADPARAMCOUNT
        case 0x80020005u: return u"型が一致しません。";  // DISP_E_TYPEMISMATCH
        case 0x80020003u: return u"メンバーが見つかりません。";  // DISP_E_MEMBERNOTFOUND
        case 0x800401E3u: return u"操作を利用できません";  // MK_E_UNAVAILABLE
        case 0x80080005u: return u"サーバーの実行に失敗しました";  // CO_E_SERVER_EXEC_FAILURE
        default: return nullptr;
    }
}

}  // namespace

std::u16string ComErrorMessage(std::int32_t hresult) {
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(hresult), 0, reinterpret_cast<wchar_t*>(&buffer), 0,
                             nullptr);
    std::u16string text;
    if (n > 0 && buffer) {
        text = Trim(FromWide(buffer, n));
    }
    if (buffer) {
        LocalFree(buffer);
    }
    if (!text.empty()) {
        return text;
    }
    if (const char16_t* known = KnownMessage(hresult)) {
        return known;
    }
    char code[16];
    std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(hresult));
    return u"OLE エラー " + FromUtf8(code);
}

}  // namespace platform::win32
