/*
 * Loads a survey file into a SurveyList and writes lines back to one. Loading reads the bytes up
 * to kMaxSurveyFileBytes and decodes them with the code page. It then picks SIMA or comma form by
 * the content first and by the file kind only second. Either failure throws SurveyFileError with a
 * Japanese message naming the file.
 */
#include "fieldplot/survey/survey_files.h"

#include "fieldplot/survey/csv_reader.h"
#include "fieldplot/survey/sima_reader.h"
#include "fieldplot/survey/survey_error.h"
#include "fieldplot/survey/survey_text.h"

namespace fieldplot {

void LoadSurveyFile(platform::FileSystem& files,
                    platform::CodePage& codePage,
                    const std::u16string& path,
                    SurveyList& list) {
    // FileName and FileKind are set before anything is read, so they hold even when the reading
    // throws.
    list.FileName = path;
    list.FileKind = FileKindOf(path);
    std::optional<std::string> bytes = files.ReadAll(path, kMaxSurveyFileBytes);
    if (!bytes) {
        throw SurveyFileError(u"ファイル「" + FileNamePart(path) +
                              u"」を読み込めません。\r\n開けないファイルか、16 MB を超えるファイルです。");
    }
    std::u16string text = DecodeSurveyBytes(*bytes, codePage);
    // The raw bytes are dropped here, so only the decoded text is held while the list is built.
    bytes.reset();
    // The content decides where it tells: a file the tool wrote in either form reads
    // back whole, whatever name it was given.
    list.SimaForm = LooksLikeSima(text) || (IsSimaKind(list.FileKind) && !LooksLikeCommaForm(text));
    // For example, a ".sim" file whose first line is "P1,10,20,5" is read as comma form, while a
    // ".csv" file opening with a G00 record is read as SIMA.
    if (list.SimaForm) {
        ReadSima(text, path, list);
    } else {
        ReadCommaSeparated(text, path, list);
    }
}

void SaveSurveyLines(platform::FileSystem& files,
                     platform::CodePage& codePage,
                     const std::u16string& path,
                     const std::vector<std::u16string>& lines) {
    if (!files.WriteAllAtomic(path, EncodeSurveyLines(lines, codePage))) {
        throw SurveyFileError(u"ファイル「" + FileNamePart(path) +
                              u"」に保存できませんでした。\r\n元のファイルは変更されていません。");
    }
}

}  // namespace fieldplot
