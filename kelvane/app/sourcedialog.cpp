// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/sourcedialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/app/reportprinter.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/designchecktables.h"
#include "kelvane/core/sourcechecktables.h"
#include "kelvane/core/sourcesensitivity.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {
namespace {

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

constexpr ConductorInsulation kKinds[] = {
    {ConductorMaterial::Copper, InsulationMaterial::Pvc},
    {ConductorMaterial::Aluminium, InsulationMaterial::Pvc},
    {ConductorMaterial::Copper, InsulationMaterial::Xlpe},
    {ConductorMaterial::Aluminium, InsulationMaterial::Xlpe},
};

QLineEdit* numberBox(QWidget* parent, const char* name, const QString& text, int width) {
    auto* box = named(new QLineEdit(text, parent), name);
    box->setFixedWidth(width);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // A dialog's boxes take the editing shortcuts (Ctrl+A, the clipboard keys).
    box->installEventFilter(new qtcommon::NumericKeyFilter(
        box, qtcommon::NumericKeyFilter::Tab::Passes, qtcommon::NumericKeyFilter::Shortcuts::Pass));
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

std::optional<long double> numberIn(const QLineEdit* box) {
    return common::parseNumberText(qtcommon::toStdString(box->text()));
}

bool isBlank(const QLineEdit* box) {
    return box->text().trimmed().isEmpty();
}

QString upstreamText(const UpstreamLine& line) {
    return qtcommon::toQString(line.typeName + "  " +
                               common::formatGeneral(common::decimalOfFloat(line.record.section)) +
                               " mm²  " + common::formatGeneral(line.length) + " m");
}

// What the dialog's boxes describe: a source, or why not.
struct SourceInput {
    std::optional<Source> source;
    QString problem;
};

// What the withstand boxes ask for, once the source is known.
struct WithstandInput {
    std::optional<WithstandCheck> check;
    QString problem;  // empty when the check is made or simply not asked for
};

// The checks the dialog shows, one function each, in this order.
std::vector<CheckTable> checkTables(const CalculatedCable& cable, const SourceInput& source,
                                    const WithstandInput& withstand) {
    std::vector<CheckTable> tables;
    const TCableString& cables = *cable.cables;
    if (source.source) {
        const SourceSensitivity s =
            checkSensitivityWithSource(cables, cable.inputs, loopImpedance(*source.source));
        tables.push_back(sourceTable(*source.source));
        tables.push_back(sensitivityWithSourceTable(cables, cable.inputs, s));
        tables.push_back(shortCircuitTable(*source.source));
    }
    if (withstand.check)
        tables.push_back(withstandTable(cables, cable.calculation, *withstand.check));

    // The protective conductor: adiabatic for the withstand's clearing time,
    // with the single-phase fault at the start of the line (220 V / |Zs|)
    // when a source is given, else the withstand's current; else the table.
    std::optional<PeFault> fault;
    std::optional<WithstandK> k;
    if (withstand.check) {
        const WithstandInputs& w = withstand.check->inputs;
        fault = PeFault{w.currentKA * 1000, w.timeS};
        if (source.source) {
            const long double zs = loopImpedance(*source.source).magnitude();  // mΩ
            if (zs > 0)
                fault->currentA = kPhaseVoltage * 1000 / zs;
        }
        k = w.k;
    }
    const PeChecks pe = checkProtectiveConductors(cables, cable.typeName, fault, k);
    const StandardRating standard = standardRatings(cables, cable.inputs);
    tables.push_back(protectiveConductorTable(cables, cable.calculation, pe));
    tables.push_back(standardRatingTable(cables, cable.calculation, cable.inputs, standard));

    AllChecksInputs all;
    all.drop = {cable.calculation.dropIndex, cable.calculation.dropOk};
    all.sensitivity = {cable.calculation.sensIndex, cable.calculation.sensOk};
    if (source.source) {
        const SourceSensitivity s =
            checkSensitivityWithSource(cables, cable.inputs, loopImpedance(*source.source));
        all.sensitivity = {s.index, s.ok};
    }
    all.standardRating = {standard.index, standard.ok};
    if (withstand.check)
        all.withstandIndex = withstand.check->result.firstIndex;
    all.pe = &pe;
    tables.push_back(allChecksTable(cables, indexMeetingAllChecks(all)));
    return tables;
}

QGroupBox* tableBox(const CheckTable& table, QWidget* parent, int index) {
    QString title = qtcommon::toQString(table.title);
    if (table.ok)
        title += *table.ok ? QStringLiteral("：满足") : QStringLiteral("：不满足");
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QStringLiteral("grpCheck%1").arg(index));
    auto* layout = new QVBoxLayout(box);
    auto* clause = new QLabel(QStringLiteral("依据：") + qtcommon::toQString(table.clause), box);
    clause->setObjectName(QStringLiteral("labClause"));
    layout->addWidget(clause);
    auto* grid = new QTableWidget(static_cast<int>(table.rows.size()), 2, box);
    grid->setObjectName(QStringLiteral("tblCheck"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const CheckRow& row = table.rows[static_cast<std::size_t>(r)];
        grid->setItem(r, 0, new QTableWidgetItem(qtcommon::toQString(row.item)));
        grid->setItem(r, 1, new QTableWidgetItem(qtcommon::toQString(row.value)));
    }
    grid->resizeColumnToContents(0);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeRowsToContents();
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    grid->setFixedHeight(height);
    layout->addWidget(grid);
    return box;
}

}  // namespace

TSourceDlg::TSourceDlg(const CalculatedCable& cable, std::vector<LibraryType> library,
                       const SourceDialogInputs& inputs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_cable(cable),
      m_library(std::move(library)),
      m_upstream(inputs.upstream) {
    setObjectName(QStringLiteral("SourceDlg"));
    setWindowTitle(QStringLiteral("上级电源与短路校验"));
    setModal(true);
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));

    auto* left = new QVBoxLayout;
    auto* type =
        named(new QLabel(QStringLiteral("电缆类型：") + qtcommon::toQString(cable.typeName), this),
              "labCableType");
    type->setWordWrap(true);
    left->addWidget(type);
    left->addWidget(sourceBox());
    left->addWidget(upstreamBox());
    left->addWidget(withstandBox());
    left->addStretch(1);

    // Restore what was typed the last time.
    m_kind->button(inputs.typedLoop ? 1 : 0)->setChecked(true);
    m_kva->setText(inputs.kva);
    m_uk->setText(inputs.uk);
    m_pk->setText(inputs.pk);
    m_mva->setText(inputs.mva);
    m_r->setText(inputs.r);
    m_x->setText(inputs.x);
    m_current->setText(inputs.current);
    m_time->setText(inputs.time);
    if (m_conductor->currentIndex() < 0 && inputs.conductorInsulation >= 0)
        m_conductor->setCurrentIndex(inputs.conductorInsulation);
    showUpstream();

    auto* results = new QWidget;
    m_results = new QVBoxLayout(results);
    m_problem = named(new QLabel(results), "labProblem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_results->addWidget(m_problem);
    m_results->addStretch(1);
    auto* scroll = named(new QScrollArea(this), "scrChecks");
    scroll->setWidget(results);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(50 * em);

    auto* buttons = new QDialogButtonBox(this);
    auto* copy =
        named(buttons->addButton(QStringLiteral("复制"), QDialogButtonBox::ActionRole), "btnCopy");
    auto* print = named(buttons->addButton(QStringLiteral("打印…"), QDialogButtonBox::ActionRole),
                        "btnPrint");
    named(buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole), "btnClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    qtcommon::connectGuarded(copy, &QPushButton::clicked, this, &TSourceDlg::copyClick);
    qtcommon::connectGuarded(print, &QPushButton::clicked, this, &TSourceDlg::printClick);
    for (QPushButton* b : {copy, print}) b->setAutoDefault(false);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    resize(92 * em, 46 * em);

    for (QLineEdit* box : {m_kva, m_uk, m_pk, m_mva, m_r, m_x, m_current, m_time})
        qtcommon::connectGuarded(box, &QLineEdit::textChanged, this, &TSourceDlg::recompute);
    qtcommon::connectGuarded(m_kind, &QButtonGroup::idToggled, this, &TSourceDlg::kindToggled);
    qtcommon::connectGuarded(m_conductor, &QComboBox::currentIndexChanged, this,
                             &TSourceDlg::recompute);
    recompute();
}

QWidget* TSourceDlg::sourceBox() {
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));
    auto* box = named(new QGroupBox(QStringLiteral("上级电源"), this), "grpSource");
    auto* layout = new QVBoxLayout(box);
    m_kind = new QButtonGroup(box);
    auto* transformer =
        named(new QRadioButton(QStringLiteral("变压器（Dyn11，400 V）"), box), "radTransformer");
    auto* loop =
        named(new QRadioButton(QStringLiteral("配电盘处相保回路阻抗（实测或上级计算）"), box),
              "radTypedLoop");
    m_kind->addButton(transformer, 0);
    m_kind->addButton(loop, 1);

    m_transformerFields = new QWidget(box);
    auto* tf = new QFormLayout(m_transformerFields);
    tf->setContentsMargins(2 * em, 0, 0, 0);
    m_kva = numberBox(m_transformerFields, "editSourceKva", {}, 6 * em);
    m_uk = numberBox(m_transformerFields, "editSourceUk", {}, 6 * em);
    m_pk = numberBox(m_transformerFields, "editSourcePk", {}, 6 * em);
    m_mva = numberBox(m_transformerFields, "editSourceMva", {}, 6 * em);
    tf->addRow(QStringLiteral("额定容量 S:"),
               withUnit(m_transformerFields, m_kva, QStringLiteral("kVA")));
    tf->addRow(QStringLiteral("短路电压 uk:"),
               withUnit(m_transformerFields, m_uk, QStringLiteral("%")));
    tf->addRow(QStringLiteral("负载损耗 ΔPk:"),
               withUnit(m_transformerFields, m_pk, QStringLiteral("kW")));
    tf->addRow(QStringLiteral("系统短路容量 S″kQ:"),
               withUnit(m_transformerFields, m_mva, QStringLiteral("MVA（不填为无穷大）")));

    m_loopFields = new QWidget(box);
    auto* lf = new QFormLayout(m_loopFields);
    lf->setContentsMargins(2 * em, 0, 0, 0);
    m_r = numberBox(m_loopFields, "editSourceR", {}, 6 * em);
    m_x = numberBox(m_loopFields, "editSourceX", {}, 6 * em);
    lf->addRow(QStringLiteral("电阻 R:"), withUnit(m_loopFields, m_r, QStringLiteral("mΩ")));
    lf->addRow(QStringLiteral("电抗 X:"), withUnit(m_loopFields, m_x, QStringLiteral("mΩ")));

    layout->addWidget(transformer);
    layout->addWidget(m_transformerFields);
    layout->addWidget(loop);
    layout->addWidget(m_loopFields);
    return box;
}

QWidget* TSourceDlg::upstreamBox() {
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));
    auto* box =
        named(new QGroupBox(QStringLiteral("上级线路（电源至配电盘）"), this), "grpUpstream");
    auto* layout = new QVBoxLayout(box);
    m_upType = named(new QComboBox(box), "cmbUpstreamType");
    for (const LibraryType& t : m_library) m_upType->addItem(t.name);
    m_upType->setCurrentIndex(m_upType->findText(qtcommon::toQString(m_cable.typeName)));
    m_upType->setMinimumContentsLength(18);
    m_upType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_upSection = named(new QComboBox(box), "cmbUpstreamSection");
    m_upLength = numberBox(box, "editUpstreamLength", {}, 5 * em);
    auto* add = named(new QPushButton(QStringLiteral("添加"), box), "btnAddUpstream");
    auto* remove = named(new QPushButton(QStringLiteral("删除"), box), "btnRemoveUpstream");
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(m_upSection);
    row->addWidget(new QLabel(QStringLiteral("mm²"), box));
    row->addWidget(m_upLength);
    row->addWidget(new QLabel(QStringLiteral("m"), box));
    row->addWidget(add);
    row->addStretch(1);
    m_upList = named(new QListWidget(box), "lstUpstream");
    m_upList->setMaximumHeight(5 * fontMetrics().height());
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_upList, 1);
    listRow->addWidget(remove, 0, Qt::AlignTop);
    layout->addWidget(m_upType);
    layout->addLayout(row);
    layout->addLayout(listRow);
    qtcommon::connectGuarded(m_upType, &QComboBox::currentIndexChanged, this,
                             &TSourceDlg::upstreamTypeChange);
    qtcommon::connectGuarded(add, &QPushButton::clicked, this, &TSourceDlg::addUpstream);
    qtcommon::connectGuarded(remove, &QPushButton::clicked, this, &TSourceDlg::removeUpstream);
    // A type file that cannot be read shows its error and offers no sections.
    qtcommon::guarded(this, [this] { upstreamTypeChange(); });
    return box;
}

QWidget* TSourceDlg::withstandBox() {
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("校"));
    auto* box = named(new QGroupBox(QStringLiteral("短路热稳定"), this), "grpWithstandInputs");
    auto* form = new QFormLayout(box);
    m_current = numberBox(box, "editShortCircuitCurrent", {}, 6 * em);
    form->addRow(QStringLiteral("短路电流:"),
                 withUnit(box, m_current, QStringLiteral("kA（不填取变压器电源的 Ik3）")));
    m_time = numberBox(box, "editClearingTime", {}, 6 * em);
    form->addRow(QStringLiteral("开断时间:"),
                 withUnit(box, m_time, QStringLiteral("s（0.1～5 s）")));
    m_conductor = named(new QComboBox(box), "cmbConductorInsulation");
    for (const ConductorInsulation& kind : kKinds) {
        const std::string_view caption = conductorInsulationCaption(kind);
        m_conductor->addItem(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    const auto fromName = conductorInsulationFromTypeName(m_cable.typeName);
    m_conductor->setCurrentIndex(-1);
    for (int i = 0; fromName && i < static_cast<int>(std::size(kKinds)); ++i) {
        if (kKinds[i] == *fromName)
            m_conductor->setCurrentIndex(i);
    }
    form->addRow(QStringLiteral("导体与绝缘:"), m_conductor);
    auto* note = named(new QLabel(box), "labKindNote");
    note->setWordWrap(true);
    note->setText(fromName ? QStringLiteral("由电缆型号判断。")
                           : QStringLiteral("从电缆型号看不出导体和绝缘材料，请选择。"));
    form->addRow(QString(), note);
    return box;
}

SourceDialogInputs TSourceDlg::inputs() const {
    SourceDialogInputs in;
    in.typedLoop = m_kind->checkedId() == 1;
    in.kva = m_kva->text();
    in.uk = m_uk->text();
    in.pk = m_pk->text();
    in.mva = m_mva->text();
    in.r = m_r->text();
    in.x = m_x->text();
    in.upstream = m_upstream;
    in.current = m_current->text();
    in.time = m_time->text();
    if (!conductorInsulationFromTypeName(m_cable.typeName))
        in.conductorInsulation = m_conductor->currentIndex();
    return in;
}

void TSourceDlg::upstreamTypeChange() {
    m_upSection->clear();
    m_upstreamType.Clear();
    const int index = m_upType->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_library.size()))
        return;
    // A type that stops early offers the sections before the stop, as the
    // window's own table does.
    readCableFile(m_library[static_cast<std::size_t>(index)].file, m_upstreamType);
    for (int i = 0; i < m_upstreamType.Count(); ++i)
        m_upSection->addItem(qtcommon::toQString(m_upstreamType.SectionText(i)));
}

void TSourceDlg::addUpstream() {
    const int section = m_upSection->currentIndex();
    const auto length = numberIn(m_upLength);
    if (section < 0 || !length) {
        qtcommon::ui().beep();
        return;
    }
    m_upstream.push_back({qtcommon::toStdString(m_upType->currentText()),
                          m_upstreamType.GetRecord(section), *length});
    showUpstream();
    recompute();
}

void TSourceDlg::removeUpstream() {
    const int row = m_upList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_upstream.size()))
        return;
    m_upstream.erase(m_upstream.begin() + row);
    showUpstream();
    recompute();
}

void TSourceDlg::showUpstream() {
    m_upList->clear();
    for (const UpstreamLine& line : m_upstream) m_upList->addItem(upstreamText(line));
}

void TSourceDlg::kindToggled(int, bool on) {
    if (on)
        recompute();
}

void TSourceDlg::recompute() {
    const bool typedLoop = m_kind->checkedId() == 1;
    m_transformerFields->setEnabled(!typedLoop);
    m_loopFields->setEnabled(typedLoop);

    SourceInput source;
    if (typedLoop) {
        const auto r = numberIn(m_r), x = numberIn(m_x);
        if (r && x)
            source.source = Source{.origin = Impedance{*r, *x}, .upstream = m_upstream};
        else
            source.problem = QStringLiteral("请输入配电盘处相保回路的电阻和电抗。");
    } else {
        const auto kva = numberIn(m_kva), uk = numberIn(m_uk), pk = numberIn(m_pk);
        const auto mva = numberIn(m_mva);
        if (kva && uk && pk && (mva || isBlank(m_mva)))
            source.source =
                Source{.origin = Transformer{*kva, *uk, *pk, mva}, .upstream = m_upstream};
        else
            source.problem = QStringLiteral("请输入变压器的额定容量、短路电压和负载损耗。");
    }
    if (source.source) {
        if (const std::string why = sourceProblem(*source.source); !why.empty()) {
            source.problem = qtcommon::toQString(why);
            source.source.reset();
        }
    }

    WithstandInput withstand;
    const std::optional<long double> ik3 =
        source.source ? threePhaseFaultCurrent(*source.source) : std::nullopt;
    const auto typed = numberIn(m_current);
    const auto time = numberIn(m_time);
    const auto current = withstandCurrent(typed, ik3);
    if (!isBlank(m_time) || typed) {
        if (!current) {
            withstand.problem =
                QStringLiteral("热稳定校验：请输入短路电流（直接输入阻抗时没有 Ik3）。");
        } else if (!time) {
            withstand.problem = QStringLiteral("热稳定校验：请输入开断时间。");
        } else if (m_conductor->currentIndex() < 0) {
            withstand.problem = QStringLiteral("热稳定校验：请选择导体与绝缘材料。");
        } else {
            const WithstandInputs in{current->kA, *time,
                                     WithstandK::forKind(kKinds[m_conductor->currentIndex()])};
            if (const std::string why = withstandInputProblem(in); !why.empty()) {
                withstand.problem = QStringLiteral("热稳定校验：") + qtcommon::toQString(why);
            } else {
                withstand.check = WithstandCheck{in, current->from,
                                                 checkWithstand(sectionsOf(*m_cable.cables), in)};
            }
        }
    }

    QStringList problems;
    for (const QString& p : {source.problem, withstand.problem})
        if (!p.isEmpty())
            problems << p;
    m_problem->setText(problems.join(QLatin1Char('\n')));
    m_problem->setVisible(!problems.isEmpty());
    m_checked.reset();
    if (withstand.check)
        m_checked = withstand.check->inputs;
    m_tables = checkTables(m_cable, source, withstand);
    showTables();
}

void TSourceDlg::showTables() {
    // The problem label first, the stretch last; the tables between them.
    while (m_results->count() > 2) {
        QLayoutItem* item = m_results->takeAt(1);
        delete item->widget();
        delete item;
    }
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        m_results->insertWidget(
            static_cast<int>(i) + 1,
            tableBox(m_tables[i], m_results->parentWidget(), static_cast<int>(i)));
    }
}

void TSourceDlg::copyClick() {
    QApplication::clipboard()->setText(
        qtcommon::toQString("电缆类型：" + m_cable.typeName + "\n\n" + checkTablesText(m_tables)));
}

void TSourceDlg::printClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("上级电源与短路校验"));
    setReportMargins(printer);
    if (!qtcommon::ui().choosePrinter(this, printer))
        return;
    const QString text =
        qtcommon::toQString("电缆类型：" + m_cable.typeName + "\n\n" + checkTablesText(m_tables));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    printReport(printer, lines, reportFont(font()));
}

}  // namespace kelvane
