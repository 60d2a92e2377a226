// The section window opens from the main window's four section menu items, modally
// for their kind, a fresh window each time; 修正 opens the correction grid over it.
#pragma once
#include <functional>
#include <memory>

#include "fieldplot/session/field_session.h"
#include "fieldplot/session/parent_window.h"
#include "ui/application.h"

namespace fieldplot::section {

// What those items run: the window for the kind just set in the session's
// SectionKind, with `main` stepping aside while it is open.
std::function<void()> SectionWindowOpener(ui::Application& app,
                                          std::shared_ptr<FieldSession> session,
                                          ParentWindow& main);

}  // namespace fieldplot::section
