#pragma once
// How a cable data file becomes grid rows and back. Reading keeps each number
// as a double and shows it in the general format (2.50 -> "2.5", 035 -> "35",
// 0.00001 -> "1E-5"); writing puts the texts out exactly as they stand.

#include <string>
#include <string_view>
#include <vector>

#include "cablegrid.h"

namespace lumoset {

// Appends one row per record of `bytes` to `rows`. A record that does not
// convert raises its error after the records before it have been appended.
void readGridRows(std::string_view bytes, std::vector<TextRow>& rows);

// The file text of the grid's rows: one blank between cells, CR LF after
// every line.
std::string gridFileText(const CableGrid& grid);

}  // namespace lumoset
