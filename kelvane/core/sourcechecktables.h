// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the checks with the source (checktables.h): the source and
// its loop impedance at the board, the sensitivity with the source, the
// three-phase short-circuit current, and the thermal withstand. The window's
// dialog 上级电源与短路校验 shows them; kelvane-calc prints them after its
// report when a source is given.

#include <optional>
#include <span>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/checktables.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"
#include "kelvane/core/sourceimpedance.h"
#include "kelvane/core/sourcesensitivity.h"

namespace kelvane {

// The clauses the tables name (docs/upstream-source.md gives the formulae).
inline constexpr const char* kSourceClause = "IEC 60909-0:2016 第 6.2、6.3 条";
inline constexpr const char* kSensitivityClause = "GB 50054-2011 第 6.2.4 条";
inline constexpr const char* kShortCircuitClause = "IEC 60909-0:2016 第 6.3.3、7.1.1 条";
inline constexpr const char* kWithstandClause = "IEC 60364-4-43:2008 第 434.5.2 条，表 43A";
// The withstand table's title: the calculation sheet works that check out itself.
inline constexpr const char* kWithstandTableTitle = "短路热稳定（k²S² ≥ I²t）";

// The source as given and Zs.
CheckTable sourceTable(const Source& source);

// The smallest section passing with the source, its permitted length and its
// line-end fault current at the line length.
CheckTable sensitivityWithSourceTable(const TCableString& cables, const CalculationInputs& in,
                                      const SourceSensitivity& s);

// Ik3 at the board; says so when a typed loop impedance gives none.
CheckTable shortCircuitTable(const Source& source);

// The thermal withstand of the proposed cable with the current it used.
struct WithstandCheck {
    WithstandInputs inputs;
    WithstandCurrentFrom currentFrom = WithstandCurrentFrom::Typed;
    WithstandResult result;
};
CheckTable withstandTable(const TCableString& cables, const Selection& selection,
                          const WithstandCheck& check);

}  // namespace kelvane
