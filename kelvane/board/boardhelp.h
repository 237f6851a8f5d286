// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's help text (F1), and its --help and --version texts.

#include <QString>
#include <string>

namespace kelvaneboard {

QString boardHelpText();

// The command line's texts, in English as the suite's command lines speak.
std::string usageText();
std::string versionText();

}  // namespace kelvaneboard
