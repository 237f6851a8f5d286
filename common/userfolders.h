// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders of the user's own that the programs read and write beside their
// shipped files, found as the XDG base directories say: the data home
// ($XDG_DATA_HOME, else ~/.local/share) and the config home
// ($XDG_CONFIG_HOME, else ~/.config). A relative XDG_* value is not used (the
// base directory rules say to ignore it); with neither it nor HOME set there
// is no such folder and the path is empty.

#include <filesystem>

namespace common {

std::filesystem::path dataHome();
std::filesystem::path configHome();

// The user's cable library, <data home>/kelvane/LIB: the cable types a user
// adds without root, listed after the shipped LIB. Empty when there is no
// data home. The folder may not exist.
std::filesystem::path userCableLibrary();

}  // namespace common
