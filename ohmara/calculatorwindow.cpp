// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/calculatorwindow.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QShowEvent>

#include "ohmara/borderfill.h"
#include "ohmara/core/valuetext.h"
#include "ohmara/geometry.h"
#include "ohmara/imagebox.h"
#include "ohmara/pictures.h"
#include "ohmara/surfacetext.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace ohmara {
namespace {

const QString kMaker = QStringLiteral("Quillory");
// Under the maker's name: the set Ohmara ships with and what it is. No web
// address: an invented one would send users to a stranger's site.
const QString kMakerNotice = QStringLiteral("Kelvane tool set");
const QString kMakerLine = QStringLiteral("Resistor calculator");

const QColor kNavy(0, 0, 128);
const QColor kReadoutRed(255, 0, 0);

constexpr int kReadoutTop = 10;
constexpr QPoint kValueTextAt{10, 4};
// The widest line any band choice can give; the value box font is chosen so it fits.
const QString kWidestValueLine = QStringLiteral("88.8M Ohm   \u00B1 0.25%");

QString fontWarning(const QString& upperName) {
    return QStringLiteral(
               "Cannot find font '%1'. Recommend its installation\n"
               "even though program will work fine.")
        .arg(upperName);
}

// The default surface font, made smaller only when a wide substitute face would
// push the value line out of its box.
QFont fittingValueFont(int boxWidth) {
    QFont font = defaultSurfaceFont();
    const int room = boxWidth - kValueTextAt.x() - 2;
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(kWidestValueLine) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace

TfmRes::TfmRes(int argumentCount, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fmRes"));
    setWindowTitle(QStringLiteral("Ohmara"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(defaultSurfaceFont());
    setMouseTracking(true);
    resize(kClientWidth, kClientHeight);
    move(kWindowPosition);

    createControls();
    connectHandlers();
    FormCreate(argumentCount);
}

void TfmRes::createControls() {
    struct Control {
        int number;
        QRect geometry;
    };
    const Control controls[] = {
        {1, {44, 30, 180, 50}},   {2, {71, 80, 15, 180}},    {3, {91, 80, 15, 180}},
        {4, {111, 80, 15, 180}},  {5, {131, 80, 15, 180}},   {6, {162, 80, 15, 180}},
        {7, {12, 80, 55, 180}},   {8, {240, 30, 90, 25}},    {9, {240, 62, 90, 25}},
        {10, {44, 4, 180, 25}},   {11, {236, 208, 125, 61}}, {12, {228, 100, 117, 21}},
        {13, {236, 4, 37, 17}},   {14, {300, 4, 33, 17}},    {15, {228, 128, 45, 25}},
        {16, {300, 128, 33, 21}}, {17, {4, 24, 29, 21}},     {18, {4, 52, 29, 21}},
    };
    // The pictures are drawn for the screen the window opens on.
    const qreal ratio = devicePixelRatioF();
    for (const Control& c : controls) {
        m_ui.images[static_cast<std::size_t>(c.number - 1)] =
            new ImageBox(QStringLiteral("Image%1").arg(c.number), c.geometry, ratio, this);
    }
    auto grid = [this](int number) { return image(number)->grid(); };
    image(1)->setPicture(resistorPicture(false, grid(1)));
    image(2)->setPicture(colourColumn(BandKind::FirstDigit, grid(2)));
    image(3)->setPicture(colourColumn(BandKind::Digit, grid(3)));
    image(4)->setPicture(colourColumn(BandKind::Digit, grid(4)));
    image(5)->setPicture(colourColumn(BandKind::Multiplier, grid(5)));
    image(6)->setPicture(colourColumn(BandKind::Tolerance, grid(6)));
    image(7)->setPicture(legendPicture(defaultSurfaceFont(), grid(7)));
    image(8)->setPicture(layoutIcon(true, true, grid(8)));
    image(9)->setPicture(layoutIcon(false, false, grid(9)));
    // Picture stores for the layout switch; never shown themselves, so each is
    // drawn on the grid of the box that will show it.
    image(13)->setPicture(layoutIcon(true, false, grid(8)));
    image(14)->setPicture(layoutIcon(true, true, grid(8)));
    image(15)->setPicture(layoutIcon(false, false, grid(9)));
    image(16)->setPicture(layoutIcon(false, true, grid(9)));
    image(17)->setPicture(resistorPicture(true, grid(1)));
    image(18)->setPicture(resistorPicture(false, grid(1)));
    for (int n = 13; n <= 18; ++n) image(n)->hide();

    image(8)->setToolTip(QStringLiteral("Four-band resistor"));
    image(9)->setToolTip(QStringLiteral("Five-band resistor"));
    updateLayoutButtons();
    m_valueFont = fittingValueFont(image(12)->width());
}

void TfmRes::connectHandlers() {
    using qtcommon::connectGuarded;
    connectGuarded(image(2), &ImageBox::mouseMoved, this, &TfmRes::Image2MouseMove);
    connectGuarded(image(3), &ImageBox::mouseMoved, this, &TfmRes::Image3MouseMove);
    connectGuarded(image(4), &ImageBox::mouseMoved, this, &TfmRes::Image4MouseMove);
    connectGuarded(image(5), &ImageBox::mouseMoved, this, &TfmRes::Image5MouseMove);
    connectGuarded(image(6), &ImageBox::mouseMoved, this, &TfmRes::Image6MouseMove);
    connectGuarded(image(1), &ImageBox::mouseMoved, this, &TfmRes::Image1MouseMove);
    connectGuarded(image(7), &ImageBox::mouseMoved, this, &TfmRes::Image7MouseMove);
    connectGuarded(image(2), &ImageBox::clicked, this, &TfmRes::Image2Click);
    connectGuarded(image(3), &ImageBox::clicked, this, &TfmRes::Image3Click);
    connectGuarded(image(4), &ImageBox::clicked, this, &TfmRes::Image4Click);
    connectGuarded(image(5), &ImageBox::clicked, this, &TfmRes::Image5Click);
    connectGuarded(image(6), &ImageBox::clicked, this, &TfmRes::Image6Click);
    connectGuarded(image(8), &ImageBox::clicked, this, &TfmRes::Image8Click);
    connectGuarded(image(9), &ImageBox::clicked, this, &TfmRes::Image9Click);
}

// --- start-up -------------------------------------------------------------

void TfmRes::FormCreate(int argumentCount) {
    m_state = fiveBandDefaults();
    const QStringList installed = qtcommon::ui().fontFamilies();
    m_titleFont = checkFont(installed, QStringLiteral("Technical"), QStringLiteral("TECHNICAL"));
    m_readoutFont = checkFont(installed, QStringLiteral("Verdena"), QStringLiteral("VERDENA"));
    if (argumentCount == 0)
        drawCredit();

    drawValueFrame();
}

QString TfmRes::checkFont(const QStringList& installed, const QString& family,
                          const QString& warningName) {
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    qtcommon::ui().showWarning(this, QStringLiteral("Warning"), fontWarning(warningName));
    return QStringLiteral("Arial");
}

void TfmRes::drawCredit() {
    QImage& box = image(11)->canvas();
    // The lines overlap the name's descent, so on this blank surface they are
    // written without their white boxes, which would cut into one another.
    writeText(box, surfaceFont(m_titleFont, 18), kNavy, QPoint(0, 0), kMaker,
              Background::Transparent);
    const QFont small = surfaceFont(m_readoutFont, 9);
    writeText(box, small, Qt::black, QPoint(10, 25), kMakerNotice, Background::Transparent);
    writeText(box, small, Qt::black, QPoint(0, 40), kMakerLine, Background::Transparent);
    image(11)->update();
}

// The whole value box: white inside a black one-pixel frame.
void TfmRes::drawValueFrame() {
    QImage& box = image(12)->canvas();
    box.fill(Qt::black);
    const int line = image(12)->grid().lineWidth();
    fillDevicePixels(box, box.rect().adjusted(line, line, -line, -line), Qt::white);
    image(12)->update();
}

void TfmRes::FormShow() {
    ShowValue();
}

void TfmRes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        qtcommon::guarded(this, [this] { FormShow(); });
}

void TfmRes::ShowValue() {
    m_valueLine = qtcommon::toQString(ValueLine(m_state));
    drawValueFrame();
    writeText(image(12)->canvas(), m_valueFont, Qt::black, kValueTextAt, m_valueLine);
}

// --- read-out strip -------------------------------------------------------

void TfmRes::ClearReadout() {
    image(10)->canvas().fill(Qt::white);
    m_readoutTexts.clear();
    image(10)->update();
}

void TfmRes::ShowReadout(const QString& text, int position) {
    const QFont font = surfaceFont(m_readoutFont, 8);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const int left = bandX[static_cast<std::size_t>(position - 1)] - width / 2;
    writeText(image(10)->canvas(), font, kReadoutRed, QPoint(left, kReadoutTop), text);
    m_readoutTexts << text;
    image(10)->update();
}

void TfmRes::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    qtcommon::guarded(this, [this] { FormMouseMove(); });
}

void TfmRes::FormMouseMove() {
    ClearReadout();
}
void TfmRes::Image1MouseMove() {
    ClearReadout();
}
void TfmRes::Image7MouseMove() {
    ClearReadout();
}

void TfmRes::Image2MouseMove(int /*x*/, int y) {
    columnMouseMove(1, y);
}
void TfmRes::Image3MouseMove(int /*x*/, int y) {
    columnMouseMove(2, y);
}
void TfmRes::Image4MouseMove(int /*x*/, int y) {
    columnMouseMove(3, y);
}
void TfmRes::Image5MouseMove(int /*x*/, int y) {
    columnMouseMove(4, y);
}
void TfmRes::Image6MouseMove(int /*x*/, int y) {
    columnMouseMove(5, y);
}

// Only the height counts: a drag that left the column sideways with the button
// held still reads the row it is level with.
void TfmRes::columnMouseMove(int position, int y) {
    // The clicks read this row, so it is set before anything else.
    m_hoverRow = rowAt(y);
    if (!kindAt(m_state.fourBand, position))
        return;  // the hidden column
    const auto readout = readoutAt(m_state.fourBand, position, m_hoverRow);
    if (!readout || readout->clearFirst)
        ClearReadout();
    if (readout)
        ShowReadout(qtcommon::toQString(readout->text), position);
}

// --- band choices ---------------------------------------------------------

void TfmRes::Image2Click() {
    columnClick(1);
}
void TfmRes::Image3Click() {
    columnClick(2);
}
void TfmRes::Image4Click() {
    columnClick(3);
}
void TfmRes::Image5Click() {
    columnClick(4);
}
void TfmRes::Image6Click() {
    columnClick(5);
}

void TfmRes::columnClick(int position) {
    const int row = m_hoverRow;
    if (!chooseRow(m_state, position, row))
        return;
    FillBand(position, row);
    ShowValue();
}

// The fill runs in device pixels, from the first device pixel of the start point.
void TfmRes::FillBand(int position, int row) {
    const QPoint start = image(1)->grid().pixel(
        QPoint(bandX[static_cast<std::size_t>(position - 1)], kResistorSize.height() / 2));
    borderFill(image(1)->canvas(), start, toQColor(bandColors[static_cast<std::size_t>(row)]).rgb(),
               toQColor(kOutlineGrey).rgb());
    image(1)->update();
}

// --- layout buttons -------------------------------------------------------

void TfmRes::Image8Click() {
    if (m_state.fourBand)
        return;
    image(8)->setPicture(image(13)->picture());
    image(9)->setPicture(image(16)->picture());
    image(4)->setPicture(image(5)->picture());
    image(1)->setPicture(image(17)->picture());
    image(5)->hide();
    m_state = fourBandDefaults();
    updateLayoutButtons();
    ShowValue();
}

void TfmRes::Image9Click() {
    if (!m_state.fourBand)
        return;
    image(8)->setPicture(image(14)->picture());
    image(9)->setPicture(image(15)->picture());
    image(1)->setPicture(image(18)->picture());
    image(5)->show();
    image(4)->setPicture(image(3)->picture());
    m_state = fiveBandDefaults();
    updateLayoutButtons();
    ShowValue();
}

// The button that leads to the other layout looks clickable; the active one does not.
void TfmRes::updateLayoutButtons() {
    image(8)->setCursor(m_state.fourBand ? Qt::ArrowCursor : Qt::PointingHandCursor);
    image(9)->setCursor(m_state.fourBand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace ohmara
