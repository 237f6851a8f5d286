// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/dialogs/coefficientdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

using iec60364::CableKind;
using iec60364::GroundSpacing;
using iec60364::TrayFormation;

namespace {

// Uses the view's explicit size, so the caption needs no terminating NUL.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Sets the object name and returns the widget, so creating and naming fit in one expression; the
// name is read as Latin-1.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The value can be selected with the mouse and copied.
QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* l = named(new QLabel(parent), name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Wraps, for the longer descriptions of where a factor comes from.
QLabel* sourceLabel(QWidget* parent, const char* name) {
    auto* l = valueLabel(parent, name);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The order matters: widgets are built first, then the start arrangement is chosen and
// arrangementChanged runs once, and only after that are the change handlers connected. m_typeKind
// comes from the type's name and is what cableKindChanged compares each choice against.
TCoefficientDlg::TCoefficientDlg(const TCableString& cables, const QString& typeName,
                                 int mediumIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_cables(cables),
      m_typeName(typeName),
      m_typeKind(cableKindOfType(qtcommon::toStdString(typeName))) {
    setObjectName(QStringLiteral("CoefficientDlg"));
    setWindowTitle(QStringLiteral("校正系数计算"));
    setModal(true);
    // em, the advance of one CJK glyph, scales every fixed width and spacing below, so they follow
    // the font.
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));

    // How the cables are laid.
    auto* laying = named(new QGroupBox(QStringLiteral("敷设条件"), this), "grpLaying");
    m_form = new QFormLayout(laying);
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // Each item carries its Arrangement as int data, and every lookup goes by findData, not by
    // position.
    m_arrangement = named(new QComboBox(laying), "cmbArrangement");
    for (const ArrangementInfo& a : arrangements()) {
        m_arrangement->addItem(text(a.caption), static_cast<int>(a.arrangement));
    }
    m_form->addRow(QStringLiteral("敷设方式:"), m_arrangement);

    m_circuits = named(new QSpinBox(laying), "spinCircuits");
    m_circuits->setRange(1, 99);
    m_circuits->setValue(1);
    m_circuitsLabel = new QLabel(laying);
    m_form->addRow(m_circuitsLabel, m_circuits);

    m_trays = named(new QSpinBox(laying), "spinTrays");
    m_trays->setRange(1, 20);
    m_traysLabel = new QLabel(laying);
    m_form->addRow(m_traysLabel, m_trays);

    m_cableKind = named(new QComboBox(laying), "cmbCableKind");
    m_cableKind->addItem(QStringLiteral("多芯电缆"), static_cast<int>(CableKind::MultiCore));
    m_cableKind->addItem(QStringLiteral("单芯电缆（三相回路）"),
                         static_cast<int>(CableKind::SingleCore));
    m_cableKind->setCurrentIndex(m_cableKind->findData(static_cast<int>(m_typeKind)));
    m_form->addRow(QStringLiteral("电缆:"), m_cableKind);

    m_formation = named(new QComboBox(laying), "cmbFormation");
    // Captions stay empty here; arrangementChanged words them, since they depend on the cable
    // kind.
    m_formation->addItem(QString(), static_cast<int>(TrayFormation::Touching));
    m_formation->addItem(QString(), static_cast<int>(TrayFormation::Spaced));
    m_formation->setMinimumContentsLength(12);
    m_form->addRow(QStringLiteral("排列:"), m_formation);

    // Left empty; arrangementChanged lists the clearances of the table in use.
    m_spacing = named(new QComboBox(laying), "cmbSpacing");
    m_spacing->setMinimumContentsLength(8);
    m_form->addRow(QStringLiteral("间距:"), m_spacing);

    // Starts at the data's resistivity when it is above 0, else 2.5 K·m/W; the unit label quotes
    // the data's value whenever one is given, 0 included.
    const std::optional<long double> typeRho = typeSoilResistivity(cables);
    m_soil = named(new QLineEdit(laying), "editSoilResistivity");
    m_soil->setText(
        qtcommon::toQString(common::formatGeneral(typeRho && *typeRho > 0 ? *typeRho : 2.5L)));
    m_soil->setMaximumWidth(6 * em);
    // Input methods are off for this field. Text that recompute cannot parse still gives a refusal
    // rather than a factor.
    m_soil->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_soil->installEventFilter(
        new qtcommon::NumericKeyFilter(m_soil, qtcommon::NumericKeyFilter::Tab::Passes,
                                       qtcommon::NumericKeyFilter::Shortcuts::Pass));
    m_typeSoil = named(new QLabel(laying), "labTypeSoil");
    m_typeSoil->setText(typeRho ? QStringLiteral("K·m/W（电缆数据按 %1 K·m/W）")
                                      .arg(qtcommon::toQString(common::formatGeneral(*typeRho)))
                                : QStringLiteral("K·m/W"));
    // The field and its unit share one row widget; arrangementChanged hides the row through the
    // field's parent widget.
    auto* soilRow = new QWidget(laying);
    auto* soilLayout = new QHBoxLayout(soilRow);
    soilLayout->setContentsMargins(0, 0, 0, 0);
    soilLayout->addWidget(m_soil);
    soilLayout->addWidget(m_typeSoil);
    soilLayout->addStretch(1);
    m_form->addRow(QStringLiteral("土壤热阻系数:"), soilRow);

    // What the tables give.
    auto* factors = named(new QGroupBox(QStringLiteral("校正系数"), this), "grpFactors");
    auto* grid = new QGridLayout(factors);
    // Column 2 holds the wrapping source texts and takes the spare width.
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(em);
    m_groupingValue = valueLabel(factors, "labGroupingValue");
    m_groupingSource = sourceLabel(factors, "labGroupingSource");
    m_soilName = new QLabel(QStringLiteral("土壤热阻系数校正:"), factors);
    m_soilValue = valueLabel(factors, "labSoilValue");
    m_soilSource = sourceLabel(factors, "labSoilSource");
    m_product = valueLabel(factors, "labProduct");
    QFont bold = m_product->font();
    bold.setBold(true);
    m_product->setFont(bold);
    m_refusal = sourceLabel(factors, "labRefusal");
    m_refusal->setStyleSheet(QStringLiteral("color: #b00000"));
    m_methodNote = sourceLabel(factors, "labMethodNote");
    auto* source = new QLabel(QStringLiteral("数据来源：%1（GB/T 16895.6-2014 等同采用）")
                                  .arg(qtcommon::toQString(std::string(kCoefficientStandard))),
                              factors);
    source->setWordWrap(true);
    source->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("成组校正:"), factors), 0, 0, Qt::AlignTop);
    grid->addWidget(m_groupingValue, 0, 1, Qt::AlignTop);
    grid->addWidget(m_groupingSource, 0, 2);
    grid->addWidget(m_soilName, 1, 0, Qt::AlignTop);
    grid->addWidget(m_soilValue, 1, 1, Qt::AlignTop);
    grid->addWidget(m_soilSource, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("校正系数:"), factors), 2, 0);
    grid->addWidget(m_product, 2, 1, 1, 2);
    grid->addWidget(m_refusal, 3, 0, 1, 3);
    grid->addWidget(m_methodNote, 4, 0, 1, 3);
    grid->addWidget(source, 5, 0, 1, 3);
    // Gives the grouping source text room so it does not wrap into a tall, narrow column.
    m_groupingSource->setMinimumWidth(24 * em);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = named(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), "btnOK");
    named(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), "btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laying);
    layout->addWidget(factors);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog follows its content's size hint, so rows that
    // arrangementChanged shows or hides grow or shrink the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Medium index 0 starts at direct in ground; any other value starts at bunched, the reverse of
    // mediumIndex().
    const Arrangement start = mediumIndex == 0 ? Arrangement::DirectInGround : Arrangement::Bunched;
    m_arrangement->setCurrentIndex(m_arrangement->findData(static_cast<int>(start)));
    // Called by hand, before the connections exist, to set the rows, the spacing list and the
    // first result.
    arrangementChanged();

    using qtcommon::connectGuarded;
    // Arrangement and kind changes go through arrangementChanged, which redoes the rows and the
    // spacing list before recomputing. Count, tray, formation and spacing changes and soil edits
    // only recompute.
    connectGuarded(m_arrangement, &QComboBox::currentIndexChanged, this,
                   &TCoefficientDlg::arrangementChanged);
    connectGuarded(m_cableKind, &QComboBox::currentIndexChanged, this,
                   &TCoefficientDlg::cableKindChanged);
    for (QSpinBox* spin : {m_circuits, m_trays}) {
        connectGuarded(spin, &QSpinBox::valueChanged, this, &TCoefficientDlg::recompute);
    }
    for (QComboBox* box : {m_formation, m_spacing}) {
        connectGuarded(box, &QComboBox::currentIndexChanged, this, &TCoefficientDlg::recompute);
    }
    connectGuarded(m_soil, &QLineEdit::textChanged, this, &TCoefficientDlg::recompute);
}

// If the soil text does not parse, soilResistivity keeps the value LayingGroup starts with, since
// group() never sets it.
LayingGroup TCoefficientDlg::layingGroup() const {
    LayingGroup g = group();
    if (const auto soil = common::parseNumberText(qtcommon::toStdString(m_soil->text())))
        g.soilResistivity = *soil;
    return g;
}

// 0 for any arrangement in ground, 1 otherwise.
int TCoefficientDlg::mediumIndex() const {
    return arrangementInfo(group().arrangement).inGround ? 0 : 1;
}

// Each combo is set with its signals blocked and falls back to its first item when the saved value
// is not listed, so restoring triggers no handler per widget.
void TCoefficientDlg::setLayingGroup(const LayingGroup& g) {
    const auto select = [](QComboBox* box, int value) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(std::max(0, box->findData(value)));
    };
    select(m_arrangement, static_cast<int>(g.arrangement));
    select(m_cableKind, static_cast<int>(g.cableKind));
    select(m_formation, static_cast<int>(g.formation));
    // The clearances listed follow the arrangement: list them before choosing.
    arrangementChanged();
    select(m_spacing, static_cast<int>(g.spacing));
    {
        const QSignalBlocker quietCircuits(m_circuits);
        const QSignalBlocker quietTrays(m_trays);
        const QSignalBlocker quietSoil(m_soil);
        m_circuits->setValue(g.circuits);
        m_trays->setValue(g.trays);
        // The saved resistivity replaces the text only for an arrangement in ground with a value
        // above 0; otherwise the field keeps its text.
        if (arrangementInfo(g.arrangement).inGround && g.soilResistivity > 0)
            m_soil->setText(qtcommon::toQString(common::formatGeneral(g.soilResistivity)));
    }
    recompute();
}

// The tables for single-core circuits differ from those for multi-core
// cables: a kind other than the type's is taken only when the user says so.
void TCoefficientDlg::cableKindChanged() {
    // The user is asked only when the choice differs from the type's kind.
    const auto chosen = static_cast<CableKind>(m_cableKind->currentData().toInt());
    if (chosen != m_typeKind) {
        const bool single = m_typeKind == CableKind::SingleCore;
        qtcommon::Question q;
        q.caption = windowTitle();
        q.icon = qtcommon::Question::Icon::Question;
        q.text =
            QStringLiteral("电缆类型“%1”是%2，确实按%3查表吗？")
                .arg(m_typeName, single ? QStringLiteral("单芯电缆") : QStringLiteral("多芯电缆"),
                     single ? QStringLiteral("多芯电缆") : QStringLiteral("单芯电缆"));
        q.buttons = {QStringLiteral("是"), QStringLiteral("否")};
        // The second button is both default and escape, so Enter or Esc keeps the type's kind.
        q.defaultButton = 1;
        q.escapeButton = 1;
        // Any answer but the first button puts the box back on the type's kind, with its signal
        // blocked so that this handler does not run again.
        if (qtcommon::ui().ask(this, q) != 0) {
            const QSignalBlocker quiet(m_cableKind);
            m_cableKind->setCurrentIndex(m_cableKind->findData(static_cast<int>(m_typeKind)));
        }
    }
    // Runs whether the choice stood or was put back, because the labels and formation captions
    // depend on the kind.
    arrangementChanged();
}

// Reads each combo's item data, not its index; soilResistivity is left for layingGroup or
// recompute to fill.
LayingGroup TCoefficientDlg::group() const {
    LayingGroup g;
    g.arrangement = static_cast<Arrangement>(m_arrangement->currentData().toInt());
    g.circuits = m_circuits->value();
    g.trays = m_trays->value();
    g.cableKind = static_cast<CableKind>(m_cableKind->currentData().toInt());
    g.formation = static_cast<TrayFormation>(m_formation->currentData().toInt());
    g.spacing = static_cast<GroundSpacing>(m_spacing->currentData().toInt());
    return g;
}

// Shows the inputs the chosen arrangement's table reads, worded for it.
void TCoefficientDlg::arrangementChanged() {
    const LayingGroup g = group();
    const ArrangementInfo& info = arrangementInfo(g.arrangement);
    const bool ducts = g.arrangement == Arrangement::InDucts;
    const bool multiCore = g.cableKind == CableKind::MultiCore;
    const bool ladder = g.arrangement == Arrangement::Ladder;

    // Trays and formation apply on trays, cable kind on trays or in ducts, and spacing and soil
    // resistivity in ground.
    m_form->setRowVisible(m_trays, info.onTrays);
    m_form->setRowVisible(m_cableKind, info.onTrays || ducts);
    m_form->setRowVisible(m_formation, info.onTrays);
    m_form->setRowVisible(m_spacing, info.inGround);
    m_form->setRowVisible(m_soil->parentWidget(), info.inGround);
    m_soilName->setVisible(info.inGround);
    m_soilValue->setVisible(info.inGround);
    m_soilSource->setVisible(info.inGround);
    m_methodNote->setText(text(info.methodNote));
    m_methodNote->setVisible(!info.methodNote.empty());

    // The count label is worded for what the chosen table counts: cables or circuits per tray,
    // cables one per duct, or circuits.
    if (info.onTrays) {
        m_circuitsLabel->setText(multiCore ? QStringLiteral("每层电缆根数:")
                                           : QStringLiteral("每层三相回路数:"));
    } else if (ducts && multiCore) {
        m_circuitsLabel->setText(QStringLiteral("电缆根数（每管一根）:"));
    } else if (info.inGround) {
        m_circuitsLabel->setText(QStringLiteral("回路数:"));
    } else {
        m_circuitsLabel->setText(QStringLiteral("回路数或多芯电缆根数:"));
    }
    m_traysLabel->setText(ladder ? QStringLiteral("梯架层数:") : QStringLiteral("托盘层数:"));
    m_formation->setItemText(
        0, multiCore ? QStringLiteral("相互接触") : QStringLiteral("水平排列、相互接触"));
    m_formation->setItemText(1, multiCore ? QStringLiteral("间距为一根电缆外径")
                                          : QStringLiteral("品字形、回路间距两倍外径"));

    // The clearances of the table in use; the one chosen stays when it is one.
    const QVariant chosen = m_spacing->currentData();
    {
        // Blocked so that clearing and refilling do not call recompute on a half-built list; the
        // single recompute at the end follows.
        const QSignalBlocker quiet(m_spacing);
        m_spacing->clear();
        for (const SpacingInfo& s : groundSpacings()) {
            if (ducts ? s.ducts : s.direct) {
                m_spacing->addItem(text(s.caption), static_cast<int>(s.spacing));
            }
        }
        m_spacing->setCurrentIndex(std::max(0, m_spacing->findData(chosen)));
    }
    recompute();
}

// In ground, an unparsable soil text gives a refusal without calling correctionCoefficient.
// Elsewhere the soil value is passed as parsed, or 0 when it does not parse.
void TCoefficientDlg::recompute() {
    LayingGroup g = group();
    const ArrangementInfo& info = arrangementInfo(g.arrangement);
    CorrectionCoefficient result;
    const std::optional<long double> soil =
        common::parseNumberText(qtcommon::toStdString(m_soil->text()));
    if (info.inGround && !soil) {
        result.refusal = "请输入土壤热阻系数（K·m/W）。";
    } else {
        g.soilResistivity = soil.value_or(0);
        result = correctionCoefficient(g, m_cables);
    }
    // m_result holds the result the labels below show.
    m_result = result;

    // Looks up the first factor of a kind; a kind missing from the result leaves its value and
    // source labels blank.
    const auto factorOf = [&](CoefficientFactor::Kind kind) -> const CoefficientFactor* {
        for (const CoefficientFactor& f : result.factors) {
            if (f.kind == kind) {
                return &f;
            }
        }
        return nullptr;
    };
    const CoefficientFactor* grouping = factorOf(CoefficientFactor::Kind::Grouping);
    const CoefficientFactor* soilFactor = factorOf(CoefficientFactor::Kind::SoilResistivity);
    // Grouping is shown to 2 places and the soil factor to 4.
    m_groupingValue->setText(grouping ? qtcommon::toQString(common::formatFixed(grouping->value, 2))
                                      : QString());
    m_groupingSource->setText(grouping ? qtcommon::toQString(grouping->description) : QString());
    m_soilValue->setText(soilFactor ? qtcommon::toQString(common::formatFixed(soilFactor->value, 4))
                                    : QString());
    m_soilSource->setText(soilFactor ? qtcommon::toQString(soilFactor->description) : QString());
    m_product->setText(result.ok() ? qtcommon::toQString(common::formatGeneral(result.product))
                                   : QStringLiteral("—"));
    m_refusal->setText(qtcommon::toQString(result.refusal));
    m_refusal->setVisible(!result.ok());
    // OK is enabled only for a result that is ok, so the dialog cannot be accepted while a refusal
    // shows.
    m_ok->setEnabled(result.ok());
}

}  // namespace kelvane
