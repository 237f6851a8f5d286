// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WorkProgress: how the window shows long work on a large grid. Work still
// running after a short delay gets a window-modal progress dialog, and the
// window goes on repainting behind it while the work reports. Only work that
// can simply be thrown away (opening a file) offers 取消; pressing it makes
// the next report throw WorkCancelled, so the work stops where it is.

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>

#include "lumoset/core/progress.h"

class QWidget;

namespace lumoset {

// Thrown by a report once the user has cancelled the work.
struct WorkCancelled {};

class WorkProgressDialog;

class WorkProgress {
  public:
    enum class Cancel { NotOffered, Offered };

    // Work for `window`, described to the user by `label`; the dialog comes
    // once the work has run for `delay`.
    WorkProgress(QWidget* window, const QString& label, Cancel cancel,
                 std::chrono::milliseconds delay);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // What the work reports to; for work done in `stages` steps, what step
    // `stage` (from 0) reports to.
    Progress reporter(int stage = 0, int stages = 1);

  private:
    void report(double fraction);

    QWidget* m_window;
    QString m_label;
    Cancel m_cancel;
    std::chrono::milliseconds m_delay;
    std::chrono::milliseconds m_repaintInterval;
    QElapsedTimer m_running;
    QElapsedTimer m_sinceEvents;
    std::unique_ptr<WorkProgressDialog> m_dialog;
};

}  // namespace lumoset
