#include "qtcommon/qtuiservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "qtcommon/chinesedialogs.h"

namespace qtcommon {
namespace {

void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, r.title, r.directory, r.filter);
    completeChineseTexts(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtUiServices::showError(QWidget* parent, const QString& text) {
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
    return runFileDialog(parent, r, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiServices::getSaveFileName(QWidget* parent, const FileDialogRequest& r) {
    return runFileDialog(parent, r, QFileDialog::AcceptSave);
}

QString QtUiServices::inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : defaultText;
}

bool QtUiServices::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::printPreview(QWidget* parent, QPrinter& printer,
                                const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* pages) { paint(*pages); });
    // Big enough to read a page of the report without enlarging the dialog.
    if (parent) {
        const QSize around = parent->window()->size();
        dialog.resize(std::max(around.width(), 800), std::max(around.height(), 600));
    }
    dialog.exec();
}

QStringList QtUiServices::fontFamilies() {
    return QFontDatabase::families();
}

}  // namespace qtcommon
