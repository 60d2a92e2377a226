// TfrmMain: opening and saving the survey file.
#include "fieldplot/main/main_form.h"
#include "fieldplot/survey/survey_files.h"
#include "fieldplot/survey/survey_writer.h"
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
//
// Stations added by the intersection would go with the list it replaces: the same
// question as on closing comes first.
void TfrmMain::Open1Click() {
    if (!MayDropAdditions()) {
        return;
    }
    platform::FileDialogRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = 1;
    request.fileMustExist = true;
    std::optional<platform::FileDialogResult> chosen = App().Services().dialogs.OpenFile(request);
    if (!chosen || !App().Services().files.Exists(chosen->path)) {
        return;
    }
    ForgetGathered();
    // The user has answered for the stations added so far; from here on the list is
    // the new file's, and so is any question on closing.
    SurveyList.Modified = false;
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
    if (SurveyList.SimaForm && RefuseSima()) {
        return;
    }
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
    const bool sima = chosen->filterIndex == 1;
    if (sima && RefuseSima()) {
        return false;
    }
    std::vector<std::u16string> lines =
        sima ? SimaLines(SurveyList, chosen->path, App().Services().clock.LocalNow()) : CommaSeparatedLines(SurveyList);
    SaveSurveyLines(App().Services().files, App().Services().codePage, chosen->path, lines);
    SurveyList.Modified = false;
    return true;
}

// A name with a comma has no place in a SIMA record; nothing is written, and the
// user is told which station and what to do instead.
bool TfrmMain::RefuseSima() {
    const int k = StationNotSima(SurveyList);
    if (k == 0) {
        return false;
    }
    App().MessageBox(u"測点「" + SurveyList[k].Name +
                     u"」の名前にカンマ（,）が有るため、SIMA形式では保存できません。\r\n" +
                     u"「名前を付けて保存」で datファイル か csvファイル を選んで保存して下さい。");
    return true;
}

}  // namespace fieldplot
