// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder with a cable library of one small type whose numbers
// the tests work results out from by hand.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace boardtest {

// Sections 16, 25 and 35 mm² of a four-core copper cable.
inline constexpr const char* kCableT =
    "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n"
    "25 23.1 1150 124 136 0.727 0.08 2.18 0.16 40 25 0.7 1.2 90\r\n"
    "35 25.4 1234.6 154 164 0.524 0.078 1.57 0.16 40 25 0.7 1.2 90\r\n";

class TempLibrary {
  public:
    explicit TempLibrary(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() /
                ("kelvane-board-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "LIB");
        std::ofstream(m_dir / "LIB" / "T.txt", std::ios::binary) << kCableT;
    }
    ~TempLibrary() { std::filesystem::remove_all(m_dir); }
    TempLibrary(const TempLibrary&) = delete;
    TempLibrary& operator=(const TempLibrary&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    std::filesystem::path lib() const { return m_dir / "LIB"; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path m_dir;
};

}  // namespace boardtest
