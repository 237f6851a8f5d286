// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-libgen: writes the sample cable library from the tables of public facts.
//   kelvane-libgen <tables folder> <library folder>
// Run it after changing a table and commit the files it writes.

#include <filesystem>
#include <iostream>
#include <set>

#include "cablegeometry.h"
#include "cablelibrary.h"
#include "common/filestore.h"
#include "common/numberformat.h"
#include "csvtable.h"
#include "facts.h"

// Paths are the native byte strings, which are UTF-8 on the systems we build for.
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kelvane-libgen <tables folder> <library folder>\n";
        return 2;
    }
    try {
        const libgen::Facts facts = libgen::loadFacts(argv[1]);
        const fs::path out = fs::path(argv[2]);
        std::set<std::string> written;
        for (const libgen::GeneratedFile& file : libgen::generateLibrary(facts)) {
            common::replaceFileContents(out / file.name, file.bytes);
            written.insert(file.name);
        }
        const libgen::CableGeometry geometry(facts);
        std::cout << std::to_string(written.size()) << " cable types written to " << out.string()
                  << "\n"
                  << "fitted sheath allowance: " << common::formatFixed(geometry.sheathA(), 3)
                  << " mm + " << common::formatFixed(geometry.sheathB(), 4)
                  << " x laid-up diameter\n"
                  << "fitted filler density: " << common::formatFixed(geometry.fillerDensity(), 3)
                  << " g/cm3\n";
        // A type dropped from the tables leaves its old file behind: name it, so
        // that it is removed by hand rather than shipped.
        int stale = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".txt" && name != "CMakeLists.txt" &&
                !written.contains(name)) {
                std::cerr << "not generated, remove it: " << name << "\n";
                ++stale;
            }
        }
        return stale == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "kelvane-libgen: " << e.what() << "\n";
        return 1;
    }
}
