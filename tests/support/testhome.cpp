// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: before anything else runs, the user's
// folders (XDG_CONFIG_HOME, XDG_DATA_HOME) point into a temporary folder of
// this run, removed at its end, so no test reads or writes the real home: a
// developer's own cable types and remembered windows stay out of the tests,
// and the tests stay out of them. Programs the tests start inherit it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TestHome {
  public:
    TestHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvane-test-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();  // running the tests on the real home is worse
        m_folder = pattern;
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
    }
    ~TestHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

  private:
    std::filesystem::path m_folder;
};

const TestHome testHome;

}  // namespace
