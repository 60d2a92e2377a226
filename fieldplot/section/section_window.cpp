#include "fieldplot/section/section_window.h"

#include "fieldplot/section/correct_form.h"
#include "fieldplot/section/danmen_form.h"

namespace fieldplot::section {

// The rows live as long as their window; the grid's inserted-row flag and its last
// edit report live as long as the program.
std::function<void()> SectionWindowOpener(ui::Application& app,
                                          std::shared_ptr<FieldSession> session,
                                          ParentWindow& main) {
    auto correction = std::make_shared<CorrectionState>();
    return [&app, session, &main, correction] {
        TfrmDanmen danmen(app, *session, main);
        danmen.AttachCorrectionWindow([&app, &danmen, correction] {
            TfrmCorrect grid(app, danmen, *correction);
            grid.Create();
            grid.ShowModal();
        });
        danmen.Create();
        danmen.ShowModal();
    };
}

}  // namespace fieldplot::section
