// TfrmMain: opening and saving the survey file.
#include "fieldplot/main/main_form.h"
#include "fieldplot/main/survey_files.h"
#include "fieldplot/main/survey_writer.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

constexpr char16_t kOpenFilter[] =
    u"simファイル(*.sim)|*.sim|datファイル(*.dat)|*.dat|csvファイル(*.csv)|*.csv|すべてのファイル|*.*";
constexpr char16_t kSaveFilter[] = u"SIMファイル(*.sim)|*.sim|datファイル(*.dat)|*.dat|csvファイル(*.csv)|*.csv";

}  // namespace

// A file that cannot be read ends in the error box with its line named. The list
// then holds a part of that file, which must not be saved over anything nor plotted
// as if it were whole: the mode in use is left, and the items that use the list are
// disabled until a file is read completely.
void TfrmMain::Open1Click() {
    platform::FileDialogRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = 1;
    request.fileMustExist = true;
    std::optional<platform::FileDialogResult> chosen = App().Services().dialogs.OpenFile(request);
    if (!chosen || !App().Services().files.Exists(chosen->path)) {
        return;
    }
    ForgetGathered();
    try {
        LoadSurveyFile(App().Services().files, App().Services().codePage, chosen->path, SurveyList);
    } catch (...) {
        if (PlotKind != 0) {
            cmdCancelClick();
        }
        Tanten1.SetEnabled(false);
        SetToolItemsEnabled(false);
        SetSaveItemsEnabled(false);
        throw;
    }
    Tanten1.SetEnabled(true);
    SetToolItemsEnabled(true);
    SetSaveItemsEnabled(true);
}

void TfrmMain::ForgetGathered() {
    Selection.clear();
    BaseLine1 = 0;
    BaseLine2 = 0;
    CrossStation1 = 0;
    CrossStation2 = 0;
    cmdResetClick();
}

// The opened file again, in the form it was read in, without asking.
void TfrmMain::Save1Click() {
    std::vector<std::u16string> lines =
        SurveyList.SimaForm ? SimaLines(SurveyList, SurveyList.FileName, App().Services().clock.LocalNow())
                                        : CommaSeparatedLines(SurveyList);
    SaveSurveyLines(App().Services().files, App().Services().codePage, SurveyList.FileName, lines);
    SurveyList.Modified = false;
}

// The filter the user leaves selected decides the form, whatever extension is typed.
// The chosen name is not remembered: 上書き保存 writes the opened file again.
bool TfrmMain::SaveAs1Click() {
    platform::FileDialogRequest request;
    request.filter = kSaveFilter;
    request.filterIndex = 1;
    request.defaultExt = u"sim";
    request.overwritePrompt = true;
    request.pathMustExist = true;
    std::optional<platform::FileDialogResult> chosen = App().Services().dialogs.SaveFile(request);
    if (!chosen) {
        return false;
    }
    std::vector<std::u16string> lines = chosen->filterIndex == 1
                                            ? SimaLines(SurveyList, chosen->path, App().Services().clock.LocalNow())
                                            : CommaSeparatedLines(SurveyList);
    SaveSurveyLines(App().Services().files, App().Services().codePage, chosen->path, lines);
    SurveyList.Modified = false;
    return true;
}

}  // namespace fieldplot
