// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule on paper: A3 or A4 landscape, the board's name and the date
// at the head of every page, the grid's header row repeated on each page, the
// rows in the board's order, the totals after the last row, and "第 n 页 共 m
// 页" at the foot. The same painting goes to a printer or into a PDF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace kelvaneboard {

class BoardModel;

enum class SchedulePaper { A3, A4 };

// What the pages show, as the grid shows it.
struct ScheduleContent {
    QString title;  // "AP1 一层动力照明配电箱 配电回路表"
    QString date;   // "2026-12-17"
    QStringList header;
    std::vector<QStringList> rows;
    QString totals;
};

ScheduleContent scheduleContent(const BoardModel& model, const QString& date);

// Sets `device` to the paper, landscape, with the schedule's margins.
void setSchedulePage(QPagedPaintDevice& device, SchedulePaper paper);

// Paints the schedule on `device` (set by setSchedulePage); returns the
// number of pages. Throws std::runtime_error when it cannot be painted on.
int paintSchedule(QPagedPaintDevice& device, const ScheduleContent& content);

// The schedule as a PDF document.
QByteArray schedulePdf(const ScheduleContent& content, SchedulePaper paper);

}  // namespace kelvaneboard
