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

namespace qtcommon {
namespace {

void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r,
                                     FileDialog::Mode mode) {
    FileDialog dialog(parent, r, mode);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFile();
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

SaveChangesAnswer QtUiServices::askSaveChanges(QWidget* parent, const QString& caption,
                                               const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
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
