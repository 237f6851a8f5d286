// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/testing/fakeuiservices.h"

#include <QFileInfo>

namespace qtcommon {

// Installs this object as the target of ui(), so every ui() call made while it is alive lands here
// and none reaches the Qt services.
FakeUiServices::FakeUiServices() {
    setUiServices(this);
}

FakeUiServices::~FakeUiServices() {
    // Resets to nullptr, so ui() falls back to the Qt services and not to a fake installed before
    // this one; two fakes alive at once would leave ui() on the real dialogs after the inner one
    // dies.
    setUiServices(nullptr);
}

void FakeUiServices::showError(QWidget* parent, const QString& text) {
    // Stores the text with the full stop errorBoxText adds, e.g. "Disk full" is recorded as "Disk
    // full.", and keeps errorParents index-aligned with errors.
    errors << errorBoxText(text);
    errorParents << parent;
    calls << QStringLiteral("error: ") + errorBoxText(text);
}

void FakeUiServices::showInformation(QWidget*, const QString& caption, const QString& text) {
    calls << QStringLiteral("information: %1 | %2").arg(caption, text);
}

void FakeUiServices::showWarning(QWidget*, const QString& caption, const QString& text) {
    calls << QStringLiteral("warning: %1 | %2").arg(caption, text);
}

void FakeUiServices::beep() {
    ++beeps;
    calls << QStringLiteral("beep");
}

namespace {

// An empty queue yields a value-initialised element: nullopt for file and input answers, an empty
// std::function for print answers, an empty QString for questions, false for read-only ticks; the
// callers treat each of these as cancel.
template <typename Queue>
auto takeFront(Queue& queue) -> typename Queue::value_type {
    if (queue.empty())
        return {};
    // Moved out before pop_front, which destroys the front element.
    auto answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

// The real dialogs add the default suffix to a name typed without one.
std::optional<QString> withSuffix(std::optional<QString> answer, const FileDialogRequest& r) {
    // Only an accepted answer with no suffix of its own gets one, and only when the request names
    // a suffix: "report" with suffix "txt" becomes "report.txt", "report.csv" stays as it is.
    if (answer && !r.defaultSuffix.isEmpty() && QFileInfo(*answer).suffix().isEmpty()) {
        *answer += QLatin1Char('.') + r.defaultSuffix;
    }
    return answer;
}

}  // namespace

std::optional<QString> FakeUiServices::getOpenFileName(QWidget*, const FileDialogRequest& r) {
    fileRequests << r;
    calls << QStringLiteral("open: ") + r.title;
    auto answer = withSuffix(takeFront(openFileAnswers), r);
    // A cancelled open leaves *r.readOnly untouched; an accepted one with no queued tick writes
    // false.
    if (answer && r.readOnly != nullptr)
        *r.readOnly = !readOnlyAnswers.empty() && takeFront(readOnlyAnswers);
    return answer;
}

std::optional<QString> FakeUiServices::getSaveFileName(QWidget*, const FileDialogRequest& r) {
    fileRequests << r;
    calls << QStringLiteral("save: ") + r.title;
    return withSuffix(takeFront(saveFileAnswers), r);
}

QString FakeUiServices::inputBox(QWidget*, const QString& caption, const QString& prompt,
                                 const QString& defaultText) {
    calls << QStringLiteral("input: %1 | %2").arg(caption, prompt);
    // Both a queued nullopt and an empty queue give defaultText, as the real box returns on
    // Cancel.
    return takeFront(inputAnswers).value_or(defaultText);
}

bool FakeUiServices::choosePrinter(QWidget*, QPrinter& printer) {
    calls << QStringLiteral("print dialog");
    auto answer = takeFront(printAnswers);
    // An empty queue and an empty function both cancel without touching the printer.
    if (!answer)
        return false;
    answer(printer);
    return true;
}

void FakeUiServices::printPreview(QWidget*, QPrinter& printer,
                                  const std::function<void(QPrinter&)>& paint) {
    calls << QStringLiteral("print preview");
    auto answer = takeFront(previewAnswers);
    if (!answer)
        return;
    // The answer sets the printer up first, so paint draws on it as configured, e.g. into a PDF
    // file.
    answer(printer);
    paint(printer);
}

QStringList FakeUiServices::fontFamilies() {
    return families;
}

int FakeUiServices::ask(QWidget*, const Question& q) {
    questions << q;
    calls << QStringLiteral("question: %1 | %2 | %3").arg(q.caption, q.text, q.buttons.join('/'));
    const QString answer = takeFront(questionAnswers);
    // For buttons {"Save", "Discard", "Cancel"}, the answer "Discard" gives 1; a text no button
    // carries gives -1 and so the escape button.
    const auto index = q.buttons.indexOf(answer);
    return index >= 0 ? static_cast<int>(index) : q.escapeButton;
}

}  // namespace qtcommon
