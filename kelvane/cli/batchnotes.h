// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes before a batch file's header that the batch reads: "# key=value"
// lines. kelvane-board keeps its board's data there (its name, the
// coincidence factors, the title block) and the source the board is fed from
// under the options' own names ("# source-kva=1000", "# upstream=..."). The
// source is a default for every row: it applies to a row when neither the
// row nor the command line gives a source option, so a source is always
// taken whole from one place and never mixed. Other notes are read past.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelvane/cli/circuitoptions.h"

namespace kelvanecalc {

// The key and value of a "# key=value" note, each without the blanks around
// it; empty for any other note.
std::optional<std::pair<std::string, std::string>> noteEntry(std::string_view note);

class BatchNotes {
  public:
    // Takes one note line (with its "#"). A key given twice keeps the last.
    void read(std::string_view note);

    // True when the notes name a source.
    bool hasSource() const noexcept;

    // `texts` with the notes' source, when `texts` gives no source option.
    // The texts point into this object, which must outlive them.
    void addSource(OptionTexts& texts) const;

  private:
    std::array<std::optional<std::string>, kOptionNames.size()> m_source;
};

}  // namespace kelvanecalc
