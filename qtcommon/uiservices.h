// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UiServices: the one place where the programs talk to the user outside their
// windows (message boxes, beeps, file/input/print dialogs, installed fonts).
// The real implementation uses Qt; tests install FakeUiServices instead so no
// test ever blocks on a modal dialog and every beep can be counted.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace qtcommon {

struct FileDialogRequest {
    QString title;
    QString directory;      // start folder, may be empty
    QString fileName;       // proposed name or path (as toPath() reads it), may be empty
    QString filter;         // Qt filter string, e.g. "文本文件 (*.txt);;所有文件 (*)"
    QString defaultSuffix;  // added to a typed name without extension, before the overwrite check
    bool confirmOverwrite = false;  // save dialogs only
    // Folders the program offers beside the desktop's places (its cable
    // libraries, for example), and the folders used recently, newest first;
    // both as toPath() reads them. The dialog shows them and stores nothing.
    QStringList places;
    QStringList recentFolders;
    // Open dialogs: when set, the dialog offers the read-only box and, once
    // accepted, writes here whether it was ticked.
    bool* readOnly = nullptr;
};

// A question in a message box with buttons of its own.
struct Question {
    enum class Icon { Warning, Question };
    QString caption;
    QString text;
    QStringList buttons;    // in the order shown, left to right
    int defaultButton = 0;  // the one Enter presses
    int escapeButton = 0;   // the one Esc and the close box stand for
    Icon icon = Icon::Warning;
};

class UiServices {
  public:
    virtual ~UiServices() = default;

    // The standard error box: `text` with a full stop added when it does not end
    // in one, the application title as caption, OK, stop icon.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    virtual void showInformation(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void showWarning(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The system's default beep.
    virtual void beep() = 0;
    // The chosen file, empty when the user cancels. The QString stands for the
    // path byte for byte, also for a name that is not valid UTF-8: open it
    // through toPath() and show it through fileNameText() (qstrings.h).
    virtual std::optional<QString> getOpenFileName(QWidget* parent, const FileDialogRequest& r) = 0;
    virtual std::optional<QString> getSaveFileName(QWidget* parent, const FileDialogRequest& r) = 0;
    // An input box: returns the edited text on OK, `defaultText` on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& defaultText) = 0;
    // Lets the user choose and set up `printer`; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // Shows the pages that `paint` draws on `printer` in a preview, from which
    // the user may also print them; returns when the preview is closed.
    // `paint` runs inside the preview's event handling and must not throw.
    virtual void printPreview(QWidget* parent, QPrinter& printer,
                              const std::function<void(QPrinter&)>& paint) = 0;
    virtual QStringList fontFamilies() = 0;
    // Asks `q` and returns the index of the button pressed.
    virtual int ask(QWidget* parent, const Question& q) = 0;
};

// The services in use; the Qt implementation unless a test installed another.
UiServices& ui();
// Installs `services` (not owned) or, with nullptr, goes back to the Qt one.
void setUiServices(UiServices* services);

// The application title: the caption of the standard error box. It is kept as
// the application name rather than Qt's display name, which the platform would
// append to every window title ("Kelvane V1.1 [] — Kelvane V1.1").
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Adds the full stop of the standard error box.
QString errorBoxText(const QString& text);

}  // namespace qtcommon
