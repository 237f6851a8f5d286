// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/userfolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or unsets an environment variable for one scope, and puts it back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(UserFolders, FollowTheXdgBaseDirectories) {
    struct Case {
        const char* what;
        std::optional<std::string> home, dataHome, configHome;
        std::string data, config, library;
    };
    const Case cases[] = {
        {"the XDG variables win", "/home/li", "/srv/d", "/srv/c", "/srv/d", "/srv/c",
         "/srv/d/kelvane/LIB"},
        {"unset: below HOME", "/home/li", std::nullopt, std::nullopt, "/home/li/.local/share",
         "/home/li/.config", "/home/li/.local/share/kelvane/LIB"},
        {"empty: below HOME", "/home/li", "", "", "/home/li/.local/share", "/home/li/.config",
         "/home/li/.local/share/kelvane/LIB"},
        {"relative: ignored", "/home/li", "d", "c", "/home/li/.local/share", "/home/li/.config",
         "/home/li/.local/share/kelvane/LIB"},
        {"no HOME: the XDG variables still", std::nullopt, "/srv/d", "/srv/c", "/srv/d", "/srv/c",
         "/srv/d/kelvane/LIB"},
        {"neither: no folder", std::nullopt, std::nullopt, std::nullopt, "", "", ""},
        {"a relative HOME is no home", "home/li", std::nullopt, std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable data("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(common::dataHome().string(), c.data) << c.what;
        EXPECT_EQ(common::configHome().string(), c.config) << c.what;
        EXPECT_EQ(common::userCableLibrary().string(), c.library) << c.what;
    }
}

}  // namespace
