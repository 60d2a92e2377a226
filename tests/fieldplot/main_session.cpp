/*
 * Builds and tears down one headless main-window session per test. TestRoot makes an empty folder
 * named after the running test, PrepareRoot may write the given settings text into it, and the
 * constructor then starts the platform, CAD, services, application and main window over that
 * folder, in the order the members are declared. Files the test writes go below root/data and come
 * back as paths the tool sees. Reads and the settings path map tool paths back to the host.
 */
#include "main_session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cadlink/settings_file.h"
#include "platform/text.h"
#include "reader_test_support.h"
#include "tests/support/trace.h"

namespace fieldplot_test {

namespace fs = std::filesystem;

fs::path TestRoot() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests carry '/' in their names, e.g. suite "Actions/LongActionStops" and test
    // "ByEscClosesAndTells/0". The loop below makes that
    // "kndr-fieldplot-Actions_LongActionStops-ByEscClosesAndTells_0", so the folder is one path
    // component.
    std::string name = std::string("kndr-fieldplot-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    fs::path root = fs::current_path() / name;  // on the current drive, as ToolPath needs it
    // Clears whatever an earlier run of the same test left, so each test starts with an empty
    // folder.
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

namespace {

fs::path PrepareRoot(const std::string& settings) {
    fs::path root = TestRoot();
    // An empty string writes no settings file at all.
    if (!settings.empty()) {
        fs::path ini = platform::headless::PathMap(root).ToHost(cadlink::SettingsFile);
        fs::create_directories(ini.parent_path());
        std::ofstream(ini, std::ios::binary) << settings;
    }
    return root;
}

}  // namespace

MainSession::MainSession(bool cadRunning, const std::string& settings)
    : root(PrepareRoot(settings)),
      hp(root),
      cad(hp.desktop),
      services(hp.services()),
      app(services),
      form((cadRunning ? void() : cad.Stop(), fieldplot::Start(app, session))) {}

MainSession::~MainSession() {
    std::error_code ec;
    // The error_code overload keeps a failed deletion from throwing out of the destructor.
    fs::remove_all(root, ec);
}

std::u16string MainSession::WriteFile(const std::string& name, const std::string& bytes) {
    fs::path p = root / "data" / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return ToolPath(p);
}

std::string MainSession::ReadFile(const std::u16string& path) const {
    std::ifstream in(hp.paths.ToHost(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void MainSession::Open(const std::u16string& path) {
    // The answer must be queued before the menu item opens the dialog; with nothing queued the
    // dialog counts as cancelled.
    hp.dialogs.QueueOpenAnswer({path, path, 1});
    ui::Menu(form, u"開く(&O)");
}

std::vector<std::u16string> MainSession::Trace() const {
    return kndr_test::SendsAndWaits(hp.transcript);
}

fs::path MainSession::SettingsPath() const {
    return hp.paths.ToHost(cadlink::SettingsFile);
}

}  // namespace fieldplot_test
