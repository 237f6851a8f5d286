// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exceptions never cross Qt's event loop: every handler bound to a signal runs
// inside guarded(), which shows an escaping error in the standard error box and
// lets the program go on with whatever the handler changed before the error.
//
// Windows bind their handlers with connectGuarded(), the one way to do it:
//
//     connectGuarded(m_ui.btnCalc, &QPushButton::clicked, this, &TfrmFace::btnJSClick);
//     connectGuarded(m_ui.btnIdz3K, &QToolButton::clicked, this,
//                    [this] { btnIdz3KClick(m_ui.btnIdz3K); });

#include <QObject>
#include <QString>
#include <QWidget>
#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

#include "qtcommon/uiservices.h"

namespace qtcommon {

template <typename Handler>
void guarded(QWidget* parent, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ui().showError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ui().showError(parent, QStringLiteral("Unknown error"));
    }
}

// The widget an error of `receiver`'s handlers is shown over: the receiver
// itself when it is a widget, else the nearest widget it belongs to.
inline QWidget* errorBoxParent(QObject* receiver) noexcept {
    for (QObject* o = receiver; o; o = o->parent()) {
        if (o->isWidgetType()) {
            return static_cast<QWidget*>(o);
        }
    }
    return nullptr;
}

// Runs the member function `handler` of `receiver` inside guarded() on every
// `signal` of `sender`. Like a slot, the handler takes the signal's first
// arguments or none. The connection ends with either object.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        guarded(errorBoxParent(receiver), [&] { (receiver->*handler)(args...); });
    });
}

// The same for a handler that needs more than the signal gives (which button
// was pressed, say): a callable taking nothing, run for `receiver`.
template <typename Sender, typename Signal, typename Handler>
requires std::invocable<Handler&> QMetaObject::Connection connectGuarded(const Sender* sender,
                                                                         Signal signal,
                                                                         QObject* receiver,
                                                                         Handler handler) {
    return QObject::connect(sender, signal, receiver, [receiver, handler = std::move(handler)] {
        guarded(errorBoxParent(receiver), handler);
    });
}

// The same for a callable that takes every argument of the signal (the
// point of a context menu, a key and its value).
template <typename Sender, typename Signal, typename Handler>
requires(!std::invocable<Handler&> &&
         !std::is_member_function_pointer_v<Handler>) QMetaObject::Connection
    connectGuarded(const Sender* sender, Signal signal, QObject* receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler = std::move(handler)](const auto&... args) {
                                guarded(errorBoxParent(receiver), [&] { handler(args...); });
                            });
}

}  // namespace qtcommon
