// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cable as designers write it on drawings and sheets: the model with its
// voltage, then cores × section, e.g. "YJV-0.6/1kV 4×95". Types with smaller
// cores beside the phase cores (3+1, 3+2, 4+1) carry the smaller core's
// section too: "YJV-0.6/1kV 3×150+1×70".
//
// Both come from the name of the cable type ("YJV-0.6／1kV 3+1芯铜电缆": the
// model before the first blank, the cores before "芯"). The data file holds
// only the phase core, so the smaller core is the one cable makers pair with
// it: the pairing of protectiveconductor.h, the one the library was built
// with and the protective conductor check reads.

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The designation of a cable of type `typeName` with phase cores of
// `section` mm². Empty when the name does not say its cores, or when a
// smaller core is named but the pairing knows no partner for `section`.
std::optional<std::string> cableDesignation(std::string_view typeName, long double section);

}  // namespace kelvane
