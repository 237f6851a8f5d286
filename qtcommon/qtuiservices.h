// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real UiServices, built on Qt's message boxes and dialogs and our own
// file dialog (filedialog.h).

#include "qtcommon/uiservices.h"

namespace qtcommon {

// Every dialog-showing call runs its dialog modally and returns only after it is closed; beep()
// and fontFamilies() show nothing.
class QtUiServices final : public UiServices {
  public:
    void showError(QWidget* parent, const QString& text) override;
    void showInformation(QWidget* parent, const QString& caption, const QString& text) override;
    void showWarning(QWidget* parent, const QString& caption, const QString& text) override;
    void beep() override;
    // Both return nullopt when the dialog is cancelled, otherwise the chosen file as the dialog
    // gives it.
    std::optional<QString> getOpenFileName(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<QString> getSaveFileName(QWidget* parent, const FileDialogRequest& r) override;
    // Gives back `defaultText` when the box is cancelled.
    QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void printPreview(QWidget* parent, QPrinter& printer,
                      const std::function<void(QPrinter&)>& paint) override;
    QStringList fontFamilies() override;
    // The pressed button's index in q.buttons, or q.escapeButton when none of them is reported
    // pressed.
    int ask(QWidget* parent, const Question& q) override;
};

}  // namespace qtcommon
