// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering modal windows in tests: a dialog runs its own event loop, so the
// test acts on it from a timer once it is open.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace dialogtesting {

// Runs `act` on the first modal window of type T once it is open and `ready`
// says so. `act` must close it; it records what it saw, and the test checks
// afterwards, since a failed check inside would leave the dialog open.
template <typename T>
inline void whenOpen(std::function<void(T*)> act, std::function<bool(T*)> ready = {}) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ready] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || (ready && !ready(window)))
            return;
        timer->stop();
        timer->deleteLater();
        act(window);
    });
    timer->start();
}

}  // namespace dialogtesting
