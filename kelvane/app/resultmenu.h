// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The context menu of the result box JGMemo: the box's own entries (copy,
// select all), then the entries that take the results out of the program: a
// print preview of the report, the report as a PDF, and the per-section
// results of the last calculation as a CSV table; then the checks of the last
// calculation: the source upstream and the short-circuit withstand.

#include <functional>

class QMenu;
class QPlainTextEdit;
class QPoint;

namespace kelvane {

// What the entries run, and whether the exports may run: they need a
// calculation that ran to the end. Each command runs once the menu has
// closed, from the event loop, so a dialog it opens never sits under the menu.
struct ResultMenuEntries {
    bool exportsEnabled = false;
    std::function<void()> printPreview;
    std::function<void()> exportPdf;
    std::function<void()> exportSections;
    // The checks with the source need a calculation that has completed.
    bool sourceCheckEnabled = false;
    std::function<void()> sourceCheck;
};

// Opens the menu for a right click at `at` (coordinates of the memo's
// viewport). The menu deletes itself when it closes.
QMenu* popUpResultMenu(QPlainTextEdit* memo, const QPoint& at, const ResultMenuEntries& entries);

}  // namespace kelvane
