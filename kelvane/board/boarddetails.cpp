// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boarddetails.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "kelvane/chart/chartview.h"
#include "kelvane/chart/levelpainter.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {

BoardDetails::BoardDetails(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("circuitDetails"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("labCircuit"));
    m_caption->setWordWrap(true);
    layout->addWidget(m_caption);

    auto* split = new QSplitter(Qt::Vertical, this);
    // As Kelvane's result box shows it.
    m_report = new QPlainTextEdit(split);
    m_report->setObjectName(QStringLiteral("memoReport"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_chart = new kelvane::chart::ChartView(split);
    m_chart->setObjectName(QStringLiteral("chartCircuit"));
    m_chart->setMinimumHeight(200);
    m_chart->setSeries1BeforeDrawValues([this](kelvane::chart::ChartCanvas& canvas) {
        kelvane::chart::drawRearLevelOutlines(canvas, m_levels);
    });
    m_chart->setSeries2AfterDrawValues([this](kelvane::chart::ChartCanvas& canvas) {
        kelvane::chart::drawFrontLevelOutlines(canvas, m_levels);
    });
    split->addWidget(m_report);
    split->addWidget(m_chart);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    showCircuit(std::nullopt, {});
}

void BoardDetails::showCircuit(const std::optional<FullCircuit>& circuit, const QString& caption) {
    m_caption->setText(
        caption.isEmpty() ? QStringLiteral("选择一个回路，这里显示它的计算结果和图表。") : caption);
    if (!circuit) {
        m_report->clear();
        m_chart->setData(nullptr);
        m_chart->refresh();
        return;
    }
    const kelvanecalc::ComputedCircuit& c = circuit->computed;
    const kelvane::CalculationInputs& in = c.circuit.inputs;
    QStringList lines;
    for (const std::string& line : c.result.reportLines) lines << qtcommon::toQString(line);
    m_report->setPlainText(lines.join(QLatin1Char('\n')));
    m_data = c.chart;
    m_levels = {in.lineLength, in.Ijs, in.Idz, in.voltageDrop};
    m_chart->setData(&m_data);
    m_chart->refresh();
}

}  // namespace kelvaneboard
