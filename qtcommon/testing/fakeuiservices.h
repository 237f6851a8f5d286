// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FakeUiServices: a scripted UiServices for window tests. Answers are queued in
// advance; every call is recorded in `calls` as "kind: detail", so a test can
// check which dialog opened with which title and how often the program beeped.
// Installs itself on construction and restores the real services on destruction.

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "qtcommon/uiservices.h"

namespace qtcommon {

class FakeUiServices final : public UiServices {
  public:
    FakeUiServices();
    ~FakeUiServices() override;

    // Queued answers; an empty queue answers "cancel". File answers get the
    // request's default suffix when they have none, as the real dialogs do.
    std::deque<std::optional<QString>> openFileAnswers;
    std::deque<std::optional<QString>> saveFileAnswers;
    // Whether the read-only box is ticked, for each open answer to a request
    // that offers it; an empty queue leaves it unticked.
    std::deque<bool> readOnlyAnswers;
    std::deque<std::optional<QString>> inputAnswers;  // nullopt = Cancel
    // Each print answer sets the printer up (e.g. a PDF file) and accepts;
    // an empty function, or an empty queue, cancels.
    std::deque<std::function<void(QPrinter&)>> printAnswers;
    // Each preview answer sets the printer up (e.g. a PDF file) before the
    // pages are drawn on it, as a preview draws them; with an empty queue the
    // preview opens and closes without drawing.
    std::deque<std::function<void(QPrinter&)>> previewAnswers;
    QStringList families = {QStringLiteral("Arial")};
    // Each question answer is the text of the button to press; an empty queue,
    // or a text the question does not offer, presses its escape button.
    std::deque<QString> questionAnswers;
    QList<Question> questions;  // every question asked, in order

    QStringList calls;
    int beeps = 0;
    QStringList errors;            // texts as the standard error box shows them
    QList<QWidget*> errorParents;  // the window each of those boxes was shown over
    QList<FileDialogRequest> fileRequests;

    void showError(QWidget* parent, const QString& text) override;
    void showInformation(QWidget* parent, const QString& caption, const QString& text) override;
    void showWarning(QWidget* parent, const QString& caption, const QString& text) override;
    void beep() override;
    std::optional<QString> getOpenFileName(QWidget* parent, const FileDialogRequest& r) override;
    std::optional<QString> getSaveFileName(QWidget* parent, const FileDialogRequest& r) override;
    QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void printPreview(QWidget* parent, QPrinter& printer,
                      const std::function<void(QPrinter&)>& paint) override;
    QStringList fontFamilies() override;
    int ask(QWidget* parent, const Question& q) override;
};

}  // namespace qtcommon
