// Survey files on disk, through the platform: read whole with a size cap and decoded
// at the edge; written whole to a temporary file that replaces the original only
// when it is complete.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "fieldplot/survey/survey_list.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace fieldplot {

// Survey files hold hundreds to a few hundred thousand stations; anything larger is
// a wrong pick and is not read.
inline constexpr std::size_t kMaxSurveyFileBytes = 16u * 1024u * 1024u;

// Reads `path` into `list` with the reader its content asks for (SIMA records or
// comma-separated stations, whatever the extension), by its extension where the
// content does not tell, and sets the list's FileName and FileKind. Throws
// SurveyFileError when the file cannot be read or a line is bad (the list then holds
// what the reader had read).
void LoadSurveyFile(platform::FileSystem& files,
                    platform::CodePage& codePage,
                    const std::u16string& path,
                    SurveyList& list);

// Encodes the lines (system code page, CR LF) and writes them atomically. Throws
// SurveyFileError when the file could not be written; the old file is then intact.
void SaveSurveyLines(platform::FileSystem& files,
                     platform::CodePage& codePage,
                     const std::u16string& path,
                     const std::vector<std::u16string>& lines);

}  // namespace fieldplot
