// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample cable library as files: for every cable type of the tables, the
// data file's name and its bytes in the cable data file format (fourteen
// numbers a line, one blank between them, CR LF after every line, sections
// ascending).

#include <array>
#include <string>
#include <vector>

#include "facts.h"

namespace libgen {

// One line of a data file before rounding, in field order: section, outer
// diameter, weight, rating in air, rating in soil, R1, X1, Rphp, Xphp, sample
// air temperature, sample soil temperature, sample depth, sample soil thermal
// resistivity, highest operating temperature.
using CableRow = std::array<long double, 14>;

// The rows of one cable type, one per standard section from `type.from` to `type.to`.
std::vector<CableRow> deriveCableType(const Facts& facts, const CableTypeSpec& type);

// The data file text of `rows`: each number rounded as a catalogue states it
// (diameter to 0.1 mm, weight to 1 kg/km, ratings down to whole amperes,
// resistances and reactances to 0.0001 mΩ/m) and written in the general number
// format.
std::string formatCableRows(const std::vector<CableRow>& rows);

struct GeneratedFile {
    std::string name;   // file name, UTF-8, "<type>.txt"
    std::string bytes;  // content
};

std::vector<GeneratedFile> generateLibrary(const Facts& facts);

}  // namespace libgen
