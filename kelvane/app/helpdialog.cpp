// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/helpdialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kelvane/app/helptexts.h"
#include "kelvane/app/programicon.h"
#include "kelvane/app/samplechart.h"

namespace kelvane {
namespace {

// The client area as designed; grown when the fonts in use need more.
constexpr QSize kDesignSize(449, 288);
// The margin around the tab widget, also used at the sides and bottom of the button strip.
constexpr int kPanelBorder = 5;
constexpr int kButtonStripHeight = 30;
constexpr int kIconSize = 32;

// Each label gets the object name it is given, so it can be found by that name.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// A modal, fixed-size dialog with two tabs: the program's credits and usage, and the chart legend
// with a sample chart.
TAboutDlg::TAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) {
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("关于..."));
    setModal(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder);

    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = buildAboutPage();
    TabSheet2 = buildLegendPage();
    PageControl1->addTab(TabSheet1, QStringLiteral("关于..."));
    PageControl1->addTab(TabSheet2, QStringLiteral("直方图"));
    PageControl1->setCurrentIndex(0);
    panelLayout->addWidget(PageControl1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1, 1);
    layout->addWidget(buildButtonStrip());

    // expandedTo takes the larger width and the larger height separately. A hint of 500 × 260
    // gives 500 × 288; a hint of 400 × 350 gives 449 × 350.
    setFixedSize(kDesignSize.expandedTo(sizeHint()));
}

// The page is built without a parent; addTab in the constructor gives it one.
QWidget* TAboutDlg::buildAboutPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));

    Image1 = label(page, "Image1", QString());
    Image1->setPixmap(programPixmap(kIconSize));
    Image1->setFixedSize(kIconSize, kIconSize);

    Label7 = label(page, "Label7", aboutProgramName());
    QFont nameFont = Label7->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.25);
    Label7->setFont(nameFont);

    // value() gives an empty string for an index past the end, so fewer than six credit lines
    // leave the last labels blank rather than failing.
    const QStringList credits = aboutCredits();
    Label1 = label(page, "Label1", credits.value(0));
    Label2 = label(page, "Label2", credits.value(1));
    Label3 = label(page, "Label3", credits.value(2));
    Label4 = label(page, "Label4", credits.value(3));
    Label6 = label(page, "Label6", credits.value(4));
    Label5 = label(page, "Label5", credits.value(5));
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabStopDistance(unitTabStop(Memo1->fontMetrics()));
    Memo1->setPlainText(usageText());
    // Read-only text still takes the keyboard, to scroll and select.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* credit = new QVBoxLayout;
    credit->setSpacing(2);
    auto* title = new QHBoxLayout;
    title->addWidget(Image1, 0, Qt::AlignTop);
    title->addWidget(Label7, 1, Qt::AlignVCenter);
    credit->addLayout(title);
    credit->addSpacing(8);
    // Label6 comes before Label5 here, as the credits are assigned, so the selectable Label5 stays
    // last.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label6, Label5}) {
        credit->addWidget(l);
    }
    credit->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(credit);
    layout->addWidget(Memo1, 1);
    return page;
}

// The legend lines fill the list, and a sample chart is drawn beside it at the chart's frame size.
QWidget* TAboutDlg::buildLegendPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));

    ListBox1 = new QListWidget(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(chartLegendLines());
    // The whole legend in view, axes included: the dialog grows for it rather
    // than hide its last lines behind a scroll bar.
    ListBox1->setMinimumHeight(ListBox1->count() * ListBox1->sizeHintForRow(0) +
                               2 * ListBox1->frameWidth());

    Image2 = label(page, "Image2", QString());
    Image2->setFixedSize(chartFrameSize());
    Image2->setScaledContents(true);
    Image2->setAlignment(Qt::AlignCenter);
    // The picture is drawn for the label's device pixel ratio, so it stays sharp on high-density
    // screens while filling the fixed label.
    Image2->setPixmap(
        QPixmap::fromImage(sampleChartImage(chartFrameSize(), Image2->devicePixelRatioF())));

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Image2, 0, Qt::AlignCenter);
    return page;
}

// OK is the default button, so Enter also accepts and closes the dialog.
QFrame* TAboutDlg::buildButtonStrip() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(kButtonStripHeight);
    OKBtn = new QPushButton(QStringLiteral("OK"), Panel2);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* strip = new QHBoxLayout(Panel2);
    // Four pixels more on the right set the OK button a little further in from the dialog's right
    // edge.
    strip->setContentsMargins(kPanelBorder, 0, kPanelBorder + 4, kPanelBorder);
    strip->addStretch();
    strip->addWidget(OKBtn);
    return Panel2;
}

// With no parent the dialog's own screen is used; with no screen it stays where the system places
// it.
void TAboutDlg::showEvent(QShowEvent* event) {
    // Centred on the screen (the one the main window is on), not on the main
    // window, wherever that has been moved; the window is not mapped yet here.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = owner->screen()) {
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // Focus is set after the base show, once the dialog is being shown.
    QDialog::showEvent(event);
    // The page's text takes the keyboard, so the arrow keys scroll it at once.
    if (PageControl1->currentWidget() == TabSheet1) {
        Memo1->setFocus();
    } else {
        ListBox1->setFocus();
    }
}

}  // namespace kelvane
