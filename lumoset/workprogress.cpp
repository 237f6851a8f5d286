// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/workprogress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

#include "qtcommon/uiservices.h"

namespace lumoset {
namespace {

constexpr int kSteps = 1000;
// Events are handled this often while the dialog shows: often enough for the
// window to repaint and the dialog to answer, rarely enough to cost nothing.
// A shorter delay before the dialog shortens it too.
constexpr std::chrono::milliseconds kRepaintInterval{40};

}  // namespace

// The dialog: Escape and the window's close button cancel where 取消 is
// offered and do nothing elsewhere, so the window stays blocked until the
// work is done.
class WorkProgressDialog : public QProgressDialog {
  public:
    WorkProgressDialog(const QString& label, bool cancellable, QWidget* window)
        : QProgressDialog(label, cancellable ? QStringLiteral("取消") : QString(), 0, kSteps,
                          window),
          m_cancellable(cancellable) {
        setObjectName(QStringLiteral("WorkProgressDialog"));
        setWindowTitle(qtcommon::applicationTitle());
        setWindowModality(Qt::WindowModal);
        setAutoReset(false);
        setAutoClose(false);
        setMinimumDuration(0);
        if (!cancellable)
            setCancelButton(nullptr);
    }

    void reject() override {
        if (m_cancellable)
            cancel();
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        reject();
    }

  private:
    bool m_cancellable;
};

WorkProgress::WorkProgress(QWidget* window, const QString& label, Cancel cancel,
                           std::chrono::milliseconds delay)
    : m_window(window),
      m_label(label),
      m_cancel(cancel),
      m_delay(delay),
      m_repaintInterval(std::min(delay, kRepaintInterval)) {
    m_running.start();
}

WorkProgress::~WorkProgress() = default;

Progress WorkProgress::reporter(int stage, int stages) {
    return [this, stage, stages](std::size_t done, std::size_t total) {
        const double part = total == 0 ? 1.0 : static_cast<double>(done) / total;
        report((stage + std::clamp(part, 0.0, 1.0)) / std::max(stages, 1));
    };
}

// The work reports every few hundred kilobytes or some ten thousand rows, a
// millisecond or so apart.
void WorkProgress::report(double fraction) {
    if (!m_dialog) {
        if (m_running.elapsed() < m_delay.count())
            return;
        m_dialog =
            std::make_unique<WorkProgressDialog>(m_label, m_cancel == Cancel::Offered, m_window);
        m_dialog->show();
    } else if (m_sinceEvents.elapsed() < m_repaintInterval.count()) {
        return;
    }
    // The modal dialog handles events when its value changes; the window
    // repaints meanwhile.
    m_dialog->setValue(static_cast<int>(fraction * kSteps));
    QCoreApplication::processEvents();
    m_sinceEvents.start();
    if (m_dialog->wasCanceled())
        throw WorkCancelled{};
}

}  // namespace lumoset
