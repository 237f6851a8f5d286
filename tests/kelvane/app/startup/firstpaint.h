// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the process as soon as `window` has been painted and shown for the
// first time: the moment a user would first see it. For the start-up
// benchmark, which times whole processes from outside.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdlib>

namespace startup {

class ExitAtFirstPaint : public QObject {
  public:
    explicit ExitAtFirstPaint(QWidget* window) : QObject(window), m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            // The whole window is painted and put on the screen within the
            // event that paints its first widget; end once that is done.
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

  private:
    QWidget* m_window;
};

}  // namespace startup
