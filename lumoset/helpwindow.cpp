// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/helpwindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "lumoset/helptext.h"
#include "qtcommon/handlerguard.h"

namespace lumoset {
namespace {

constexpr int kClientWidth = 521;
constexpr int kClientHeight = 272;
constexpr int kPanelHeight = 225;
constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 30;

}  // namespace

// A fixed-size dialog with a title, a close button and a system menu, and nothing to resize,
// minimise or maximise it.
TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      Panel1(new QFrame(this)),
      Memo1(new QPlainTextEdit(Panel1)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("帮助...电缆数据库"));
    // Non-modal, so the main window stays usable while the help is open.
    setModal(false);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Of the 272-pixel client height, the panel takes 225 and the button 30; the remaining 17 are
    // shared by the two stretches above and below the button.
    Panel1->setFixedHeight(kPanelHeight);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Memo1);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont memoFont = Memo1->font();
    memoFont.setPixelSize(17);
    memoFont.setBold(true);
    Memo1->setFont(memoFont);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the OK button, as in any dialog.
    Memo1->setTabChangesFocus(true);
    // Set after setFont, so the tab stop is measured with the 17-pixel bold font the memo actually
    // draws in.
    Memo1->setTabStopDistance(unitColumn(Memo1->fontMetrics()));
    Memo1->setPlainText(helpText());

    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setFixedSize(kButtonWidth, kButtonHeight);
    OKBtn->setDefault(true);
    qtcommon::connectGuarded(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);

    auto* buttonRow = new QHBoxLayout;
    // The stretches on either side centre the button horizontally.
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    layout->addStretch();
    layout->addLayout(buttonRow);
    layout->addStretch();
    setFixedSize(kClientWidth, kClientHeight);
    // Centred on the screen like the main window, not over the main window
    // where a dialog opens by default; placing it here keeps it there.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
}

void TOKBottomDlg::showHelp() {
    // Read before show() so that focus moves to OK only when the window was hidden; an open window
    // keeps the focus where the user left it, for instance in the memo.
    const bool opening = !isVisible();
    show();
    raise();
    activateWindow();
    if (opening)
        OKBtn->setFocus();
}

void TOKBottomDlg::OKBtnClick() {
    // Only hides, so the same dialog and its memo text are there at the next showHelp.
    hide();
}

}  // namespace lumoset
