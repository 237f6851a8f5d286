#include "kelvane/app/withstanddialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString sectionText(float section) {
    return qtcommon::toQString(common::formatGeneral(common::decimalOfFloat(section))) +
           QStringLiteral(" mm²");
}

constexpr ConductorInsulation kKinds[] = {
    {ConductorMaterial::Copper, InsulationMaterial::Pvc},
    {ConductorMaterial::Aluminium, InsulationMaterial::Pvc},
    {ConductorMaterial::Copper, InsulationMaterial::Xlpe},
    {ConductorMaterial::Aluminium, InsulationMaterial::Xlpe},
};

QLineEdit* numberBox(QWidget* parent, const char* name, const QString& text, int width) {
    auto* box = named(new QLineEdit(text, parent), name);
    box->setMaximumWidth(width);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new qtcommon::NumericKeyFilter(
        box, qtcommon::NumericKeyFilter::Tab::Passes,
        qtcommon::NumericKeyFilter::Shortcuts::Pass));
    return box;
}

QWidget* withUnit(QWidget* parent, QWidget* field, const QString& unit) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    layout->addWidget(new QLabel(unit, row));
    layout->addStretch(1);
    return row;
}

}  // namespace

TWithstandDlg::TWithstandDlg(const CalculatedCable& cable, const QString& currentText,
                             const QString& timeText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_cable(cable) {
    setObjectName(QStringLiteral("WithstandDlg"));
    setWindowTitle(QStringLiteral("短路热稳定校验"));
    setModal(true);
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));

    auto* inputs = named(new QGroupBox(QStringLiteral("短路条件"), this), "grpShortCircuit");
    auto* form = new QFormLayout(inputs);
    auto* type = named(new QLabel(qtcommon::toQString(cable.typeName), inputs), "labCableType");
    type->setWordWrap(true);
    form->addRow(QStringLiteral("电缆类型:"), type);
    m_current = numberBox(inputs, "editShortCircuitCurrent", currentText, 7 * em);
    form->addRow(QStringLiteral("预期短路电流:"),
                 withUnit(inputs, m_current, QStringLiteral("kA（线路首端）")));
    m_time = numberBox(inputs, "editClearingTime", timeText, 7 * em);
    form->addRow(QStringLiteral("开断时间:"),
                 withUnit(inputs, m_time, QStringLiteral("s（0.1～5 s）")));

    m_kind = named(new QComboBox(inputs), "cmbConductorInsulation");
    for (const ConductorInsulation& kind : kKinds) {
        const std::string_view caption = conductorInsulationCaption(kind);
        m_kind->addItem(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    const std::optional<ConductorInsulation> fromName =
        conductorInsulationFromTypeName(cable.typeName);
    m_kind->setCurrentIndex(-1);
    for (int i = 0; fromName && i < static_cast<int>(std::size(kKinds)); ++i) {
        if (kKinds[i] == *fromName) {
            m_kind->setCurrentIndex(i);
        }
    }
    form->addRow(QStringLiteral("导体与绝缘:"), m_kind);
    m_kindNote = named(new QLabel(inputs), "labKindNote");
    m_kindNote->setWordWrap(true);
    m_kindNote->setText(fromName ? QStringLiteral("由电缆型号判断。")
                                 : QStringLiteral("从电缆型号看不出导体和绝缘材料，请选择。"));
    form->addRow(QString(), m_kindNote);

    auto* results =
        named(new QGroupBox(QStringLiteral("校验结果（k²S² ≥ I²t）"), this), "grpWithstand");
    auto* out = new QFormLayout(results);
    const auto value = [&](const char* name) {
        auto* l = named(new QLabel(results), name);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    m_k = value("labK");
    m_minSection = value("labMinSection");
    m_firstSection = value("labFirstSection");
    m_proposed = value("labProposed");
    m_allFour = value("labAllFour");
    out->addRow(QStringLiteral("k:"), m_k);
    out->addRow(QStringLiteral("最小截面:"), m_minSection);
    out->addRow(QStringLiteral("本类型满足的最小截面:"), m_firstSection);
    out->addRow(QStringLiteral("推荐截面:"), m_proposed);
    out->addRow(QStringLiteral("四项均满足的最小截面:"), m_allFour);
    m_problem = named(new QLabel(results), "labProblem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    out->addRow(m_problem);
    results->setMinimumWidth(26 * em);

    auto* buttons = new QDialogButtonBox(this);
    named(buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole), "btnClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(results);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_current, &QLineEdit::textChanged, this, &TWithstandDlg::recompute);
    connect(m_time, &QLineEdit::textChanged, this, &TWithstandDlg::recompute);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TWithstandDlg::recompute);
    recompute();
}

QString TWithstandDlg::currentText() const {
    return m_current->text();
}

QString TWithstandDlg::timeText() const {
    return m_time->text();
}

void TWithstandDlg::recompute() {
    m_checked.reset();
    for (QLabel* l : {m_k, m_minSection, m_firstSection, m_proposed, m_allFour}) {
        l->setText(QStringLiteral("—"));
    }
    const auto problem = [this](const QString& text) {
        m_problem->setText(text);
        m_problem->setVisible(true);
    };
    const std::optional<long double> current =
        common::parseNumberText(qtcommon::toStdString(m_current->text()));
    const std::optional<long double> time =
        common::parseNumberText(qtcommon::toStdString(m_time->text()));
    if (!current || !time) {
        problem(QStringLiteral("请输入短路电流和开断时间。"));
        return;
    }
    if (m_kind->currentIndex() < 0) {
        problem(QStringLiteral("请选择导体与绝缘材料。"));
        return;
    }
    const ConductorInsulation kind = kKinds[m_kind->currentIndex()];
    const WithstandInputs in{*current, *time, WithstandK::forKind(kind)};
    if (const std::string why = withstandInputProblem(in); !why.empty()) {
        problem(qtcommon::toQString(why));
        return;
    }
    m_problem->setVisible(false);
    m_checked = in;

    const WithstandResult r = checkWithstand(m_cable.sections, in);
    QString k = qtcommon::toQString(common::formatGeneral(r.k));
    if (r.k != in.k.at(0)) {
        k += QStringLiteral("（截面大于 300 mm²）");
    }
    m_k->setText(k);
    m_minSection->setText(qtcommon::toQString(common::formatFixed(r.minSection, 2)) +
                          QStringLiteral(" mm²"));
    const auto sectionAt = [this](int index) {
        return m_cable.sections[static_cast<std::size_t>(index)];
    };
    m_firstSection->setText(r.firstIndex >= 0 ? sectionText(sectionAt(r.firstIndex))
                                              : QStringLiteral("本类型没有满足的截面"));
    const CalculationResult& calc = m_cable.calculation;
    const float proposed = sectionAt(calc.chosenIndex);
    m_proposed->setText(sectionText(proposed) + (withstands(proposed, in)
                                                     ? QStringLiteral("，满足")
                                                     : QStringLiteral("，不满足")));
    const int all = indexMeetingAllFour(calc, r);
    m_allFour->setText(all >= 0 ? sectionText(sectionAt(all))
                                : QStringLiteral("本类型没有四项均满足的截面"));
}

}  // namespace kelvane
