// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

#include "kelvane/app/application.h"
#include "kelvane/app/cosspinedit.h"
#include "kelvane/app/helpdialog.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/startinputs.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/settingsstore.h"

namespace kelvane {

TfrmFace::TfrmFace(const QString& exePath, QWidget* parent)
    : QWidget(parent), m_programFolder(exePath) {
    setObjectName(QStringLiteral("frmFace"));
    setWindowTitle(applicationTitle());
    m_ui = buildFaceControls(this);
    setStartSize(this, m_ui);
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        move(free.center() - QPoint(width() / 2, height() / 2));
    }
    m_settings = std::make_unique<qtcommon::SettingsStore>(QStringLiteral("kelvane"));
    m_settings->restoreWindow(*this);
    connectHandlers();
    // A failing step is reported and the window opens with the state reached so far.
    qtcommon::guarded(this, [this] { FormCreate(); });
}

TfrmFace::~TfrmFace() {
    FormDestroy();
}

void TfrmFace::FormCreate() {
    m_calculated = false;
    m_userName.clear();
    m_saveCount = 0;
    m_saveFileChosen = false;
    setWindowTitle(applicationTitle() + QStringLiteral(" []"));
    m_chartPanel->resetCrossHair();
    m_circuit.Ki = kStart.Ki;
    m_exePath = QDir::fromNativeSeparators(m_programFolder);
    if (!m_exePath.endsWith(QLatin1Char('/'))) {
        m_exePath += QLatin1Char('/');
    }
    m_ui.cmbPhase->setCurrentIndex(kStart.cmbPhase);
    CalcLoadCurrent();
    m_ui.cmbSwitchCurrent->setCurrentIndex(kStart.cmbSwitchCurrent);

    // Start on the 23rd type of a full library (whatever the user has added
    // after it); a smaller one starts on its first type instead of on
    // nothing, which could only fail to load.
    const int shipped =
        ListCableFiles(libraryFolder() + qtcommon::toQString(kCableFileMask), m_ui.cmbCableType);
    const bool listed = shipped >= 0;
    if (listed) {
        m_ui.cmbCableType->setCurrentIndex(shipped >= 23 ? 22 : 0);
    }
    m_ui.cmbPosition->setCurrentIndex(kStart.cmbPosition);
    m_circuit.JZ = numberIn(m_ui.editCoefficient);
    m_circuit.lineLength = numberIn(m_ui.editLength);
    m_circuit.voltageDrop = numberIn(m_ui.editVoltageDrop);
    m_ui.seditTemperature->setValue(kStart.seditTemperature);
    m_cables.Clear();
    // With no type listed the user has been told already; a load could only
    // add a second, misleading error.
    if (listed) {
        cmbCableTypeChange();
    }
    m_circuit.Idz = selectedRating();
}

void TfrmFace::FormDestroy() {
    m_cables.Clear();
}

void TfrmFace::btnExitClick() {
    close();
}

void TfrmFace::closeEvent(QCloseEvent* event) {
    m_settings->keepWindow(*this);
    QWidget::closeEvent(event);
}

void TfrmFace::connectHandlers() {
    using qtcommon::connectGuarded;
    const FaceControls& c = m_ui;
    connectGuarded(c.editPjs, &QLineEdit::textChanged, this, &TfrmFace::cmbPhaseChange);
    connectGuarded(c.seditCOS, &TCosSpinEdit::changed, this, &TfrmFace::cmbPhaseChange);
    connectGuarded(c.cmbPhase, &QComboBox::activated, this, &TfrmFace::cmbPhaseChange);
    connectGuarded(c.cmbSwitchCurrent, &QComboBox::activated, this,
                   &TfrmFace::cmbSwitchCurrentChange);
    connectGuarded(c.editVoltageDrop, &QLineEdit::textChanged, this,
                   &TfrmFace::editVoltageDropChange);
    connectGuarded(c.editLength, &QLineEdit::textChanged, this, &TfrmFace::editLengthChange);
    connectGuarded(c.editCoefficient, &QLineEdit::textChanged, this,
                   &TfrmFace::editCoefficientChange);
    // The numeric boxes' key presses (editPJSKeyPress, editLengthKeyPress) are
    // the numeric key filter; their exits are watched in eventFilter.
    for (QLineEdit* box : {c.editPjs, c.editVoltageDrop, c.editLength, c.editCoefficient}) {
        box->installEventFilter(new qtcommon::NumericKeyFilter(box));
        box->installEventFilter(this);
    }
    connectGuarded(c.cmbCableType, &QComboBox::activated, this, &TfrmFace::cmbCableTypeChange);
    connectOutput();

    connectGuarded(c.btnJZ, &QToolButton::clicked, this, &TfrmFace::btnJZ1Click);
    connectGuarded(c.btnJZ, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_ui.JZPopupMenu->popup(m_ui.btnJZ->mapToGlobal(at));
    });
    connectGuarded(c.btnIdz3K, &QToolButton::clicked, this,
                   [this] { btnIdz3KClick(m_ui.btnIdz3K); });
    connectGuarded(c.btnIdz3K2, &QToolButton::clicked, this,
                   [this] { btnIdz3KClick(m_ui.btnIdz3K2); });
    connectGuarded(c.JZPopupMenu, &QMenu::triggered, this, &TfrmFace::JZPopupMenuTriggered);
    connectGuarded(c.KiPopupMenu, &QMenu::triggered, this, &TfrmFace::JZ3Click);

    connectGuarded(c.btnJS, &QToolButton::clicked, this, &TfrmFace::btnJSClick);
    connectGuarded(c.btnCalc, &QPushButton::clicked, this, &TfrmFace::btnJSClick);
    connectGuarded(c.btnExit, &QToolButton::clicked, this, &TfrmFace::btnExitClick);
    connectGuarded(c.btnExit2, &QPushButton::clicked, this, &TfrmFace::btnExitClick);
    connectGuarded(c.btnJZMore, &QToolButton::clicked, this, &TfrmFace::btnJZMoreClick);
    connectGuarded(c.btnCableMore, &QToolButton::clicked, this, &TfrmFace::btnCableMoreClick);
    connectGuarded(c.btnHelp, &QToolButton::clicked, this, &TfrmFace::btnHelpClick);
    connectGuarded(c.btnHelp2, &QPushButton::clicked, this, &TfrmFace::btnHelpClick);
    connectGuarded(c.btnLabel, &QToolButton::clicked, this, &TfrmFace::btnHelpClick);
    connectChart();
    connectResultMenu();
    connectShortcuts();
}

bool TfrmFace::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return QWidget::eventFilter(watched, event);
    }
    // Exit checks run when the focus moves to another control of this window,
    // not when a menu opens or another window becomes active.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const QWidget* next = QApplication::focusWidget();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || !next ||
        next->window() != this) {
        return QWidget::eventFilter(watched, event);
    }
    void (TfrmFace::*exit)() = nullptr;
    if (watched == m_ui.editPjs) {
        exit = &TfrmFace::editPjsExit;
    } else if (watched == m_ui.editLength) {
        exit = &TfrmFace::editLengthExit;
    } else if (watched == m_ui.editCoefficient) {
        exit = &TfrmFace::editCoefficientExit;
    } else if (watched == m_ui.editVoltageDrop) {
        exit = &TfrmFace::editVoltageDropExit;
    } else {
        return QWidget::eventFilter(watched, event);
    }
    // The box finishes losing the focus first (which clears its selection);
    // only then may the check select the offending character and call it back.
    watched->event(event);
    qtcommon::guarded(this, [this, exit] { (this->*exit)(); });
    return true;
}

}  // namespace kelvane
