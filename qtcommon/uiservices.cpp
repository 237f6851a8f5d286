// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/uiservices.h"

#include <QCoreApplication>

#include "qtcommon/qtuiservices.h"

namespace qtcommon {
namespace {

// The installed services, not owned; null makes ui() use the Qt ones.
UiServices* g_installed = nullptr;

}  // namespace

UiServices& ui() {
    // Built on the first ui() call even when a fake is installed.
    static QtUiServices real;
    return g_installed ? *g_installed : real;
}

void setUiServices(UiServices* services) {
    g_installed = services;
}

void setApplicationTitle(const QString& title) {
    QCoreApplication::setApplicationName(title);
}

QString applicationTitle() {
    return QCoreApplication::applicationName();
}

QString errorBoxText(const QString& text) {
    // "Saved" becomes "Saved."; a text already ending in '.' is returned unchanged.
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

}  // namespace qtcommon
