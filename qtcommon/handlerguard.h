#pragma once
// Exceptions never cross Qt's event loop: every handler bound to a signal runs
// inside guarded(), which shows an escaping error in the standard error box and
// lets the program go on with whatever the handler changed before the error.

#include <QString>
#include <exception>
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

}  // namespace qtcommon
