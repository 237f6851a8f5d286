// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/qtuiservices.h"

#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "qtcommon/filedialog.h"
#include "qtcommon/handlerguard.h"

namespace qtcommon {
namespace {

// Modal with a single Ok button; returns when the box is closed.
void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// nullopt when the dialog is not accepted. `readOnly` is written only on acceptance, and only when
// the caller passed one.
std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r,
                                     FileDialog::Mode mode) {
    FileDialog dialog(parent, r, mode);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (r.readOnly != nullptr)
        *r.readOnly = dialog.openReadOnly();
    return dialog.selectedFile();
}

}  // namespace

void QtUiServices::showError(QWidget* parent, const QString& text) {
    // Errors always carry the application title as their caption, with the text passed through
    // errorBoxText().
    messageBox(parent, QMessageBox::Critical, applicationTitle(), errorBoxText(text));
}

void QtUiServices::showInformation(QWidget* parent, const QString& caption, const QString& text) {
    messageBox(parent, QMessageBox::Information, caption, text);
}

void QtUiServices::showWarning(QWidget* parent, const QString& caption, const QString& text) {
    messageBox(parent, QMessageBox::Warning, caption, text);
}

void QtUiServices::beep() {
    QApplication::beep();
}

std::optional<QString> QtUiServices::getOpenFileName(QWidget* parent, const FileDialogRequest& r) {
    return runFileDialog(parent, r, FileDialog::Mode::Open);
}

std::optional<QString> QtUiServices::getSaveFileName(QWidget* parent, const FileDialogRequest& r) {
    return runFileDialog(parent, r, FileDialog::Mode::Save);
}

QString QtUiServices::inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled box returns the default text, so the caller cannot tell cancelling from
    // accepting it unchanged.
    return ok ? text : defaultText;
}

bool QtUiServices::choosePrinter(QWidget* parent, QPrinter& printer) {
    // The dialog edits `printer` directly; the result is true only when it is accepted.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::printPreview(QWidget* parent, QPrinter& printer,
                                const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    // `paint` is captured by reference; this holds because exec() below runs the dialog to its end
    // before this function returns.
    connectGuarded(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* pages) { paint(*pages); });
    // Big enough to read a page of the report without enlarging the dialog.
    if (parent) {
        const QSize around = parent->window()->size();
        // The parent window's size, but never less than 800 by 600.
        dialog.resize(std::max(around.width(), 800), std::max(around.height(), 600));
    }
    dialog.exec();
}

QStringList QtUiServices::fontFamilies() {
    return QFontDatabase::families();
}

int QtUiServices::ask(QWidget* parent, const Question& q) {
    QMessageBox box(
        q.icon == Question::Icon::Warning ? QMessageBox::Warning : QMessageBox::Question, q.caption,
        q.text, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    // All buttons take the same role, so the answer is only the button's position in q.buttons.
    for (const QString& text : q.buttons) buttons << box.addButton(text, QMessageBox::ActionRole);
    // Out-of-range indexes, including -1, leave Qt's own default and escape behaviour in place.
    if (q.defaultButton >= 0 && q.defaultButton < buttons.size())
        box.setDefaultButton(buttons.at(q.defaultButton));
    if (q.escapeButton >= 0 && q.escapeButton < buttons.size())
        box.setEscapeButton(buttons.at(q.escapeButton));
    box.exec();
    const auto pressed = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // When no listed button is reported pressed, the answer is q.escapeButton as given, which may
    // itself be -1 or out of range.
    return pressed >= 0 ? static_cast<int>(pressed) : q.escapeButton;
}

}  // namespace qtcommon
