// The foundation window in a headless session of Kandoria2025: the main window's
// menu opens it modally, and the queued steps act on it one by one while it is open;
// when they run out the window closes as its close box would.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../main_session.h"
#include "fieldplot/foundation/kiso_form.h"

namespace foundation_test {

class KisoSession : public fieldplot_test::MainSession {
public:
    using Step = std::function<void(fieldplot::TfrmKiso&)>;
    explicit KisoSession(bool cadRunning = true, const std::string& settings = {});

    std::deque<Step> steps;
    // Runs the menu item of a foundation type with the queued steps.
    void Open(std::u16string_view menuItem);
    // Types every text into its box (1 …) and presses Enter after it.
    static void EnterBoxes(fieldplot::TfrmKiso& f, const std::vector<std::u16string>& texts);
    // Page 1 filled (bend 4, root opening 8, height 20) and Next pressed.
    static void TowerPage(fieldplot::TfrmKiso& f);
    // Every leg's boxes of a pad foundation (type 1 or 2) entered by Enter, ending on
    // leg d with the focus on Next.
    static void PadLegs(fieldplot::TfrmKiso& f);
    [[nodiscard]] std::vector<std::u16string> Sends() const;
};

}  // namespace foundation_test
