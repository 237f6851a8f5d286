// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window driven by real pointer events at pixel positions: the
// read-out strip, band choices painted into the resistor, the layout buttons and
// the start-up font checks and boxes.
#include <QTest>
#include <memory>

#include "ohmara/calculatorwindow.h"
#include "ohmara/core/bandstate.h"
#include "ohmara/geometry.h"
#include "ohmara/imagebox.h"
#include "ohmara/pictures.h"
#include "qtcommon/testing/fakeuiservices.h"

using namespace ohmara;

namespace {

// The colour every pixel just outside a band region must still have after a click, so painting a
// band never spills over or recolours the resistor outline.
const QColor kOutline(153, 153, 153);
// Entries expected in fake->calls when no installed family matches Technical or Verdena; the row
// for Technical is always listed before the one for Verdena when both are missing.
const QString kTechnicalWarning = QStringLiteral(
    "warning: Warning | Cannot find font 'TECHNICAL'. Recommend its installation\n"
    "even though program will work fine.");
const QString kVerdenaWarning = QStringLiteral(
    "warning: Warning | Cannot find font 'VERDENA'. Recommend its installation\n"
    "even though program will work fine.");

// Rows run from 0 (Black) to 11 (Silver) and index bandColors directly, so this is the colour a
// band takes when that row is chosen.
QColor colourOf(int row) {
    return toQColor(bandColors[static_cast<std::size_t>(row)]);
}

// QRect's right() and bottom() are inclusive, so a 15 by 180 rectangle yields all 2700 of its
// pixels, row by row.
QList<QPoint> pointsOf(const QRect& r) {
    QList<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) points << QPoint(x, y);
    return points;
}

// Grows the rectangle by one pixel on every side and keeps what lies outside the original; for a 3
// by 2 rectangle that is 5 by 4 = 20 minus 6 = 14 points.
QList<QPoint> ring(const QRect& r) {
    QList<QPoint> points;
    for (const QPoint& p : pointsOf(r.adjusted(-1, -1, 1, 1)))
        if (!r.contains(p))
            points << p;
    return points;
}

// The box around the strongly red pixels of the read-out strip.
QRect redInk(const QImage& strip) {
    // Starts as a null rectangle, so the first red pixel becomes the whole box and an image with
    // no red pixels gives an invalid box, which callers test with isValid().
    QRect box;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QColor c = strip.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 110 && c.blue() < 110)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Compares full ARGB values, so any non-opaque pixel also fails; a null image has no rows and
// counts as white.
bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

}  // namespace

// init() builds a fresh fake and window before every slot and cleanup() destroys them, so no test
// sees another's clicks, layout or font answers.
class WindowTest : public QObject {
    Q_OBJECT
  private:
    // Held by pointer so open() can swap in a new fake with other font families in the middle of a
    // test.
    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<TfmRes> window;

    // Controls are found by object name, Image1 upwards; a missing name gives a null pointer that
    // the helpers below dereference.
    ImageBox* box(int number) const {
        return window->findChild<ImageBox*>(QStringLiteral("Image%1").arg(number));
    }
    QImage picture(int number) const { return box(number)->picture(); }
    // Column controls are Image2 (position 1) to Image6 (position 5).
    void pointAt(int column, int row) {
        // Keeps the pointer 7 pixels inside the 15-pixel-wide column and 7 pixels into the cell of
        // the given row, so row 0 is at y 7 and each further row is kCellHeight lower.
        QTest::mouseMove(box(column), QPoint(7, row * kCellHeight + 7));
    }
    void clickAt(int column, int row) {
        // Moving first makes the window see the pointer on the row before the button goes down, as
        // a real pointer would; refusedRowsChangeNothing checks the hover row this leaves.
        pointAt(column, row);
        QTest::mouseClick(box(column), Qt::LeftButton, {}, QPoint(7, row * kCellHeight + 7));
    }
    // The window background between columns 1 and 2.
    void pointAtBackground() { QTest::mouseMove(window.get(), QPoint(88, 150)); }
    // The families must be set before the window is built, because the font checks and their
    // warnings happen at construction; fontChecks reads fake->calls straight after this returns.
    void open(const QStringList& families, int argumentCount = 0) {
        // The old fake goes first: its destructor puts the real services back.
        window.reset();
        fake.reset();
        fake = std::make_unique<qtcommon::FakeUiServices>();
        fake->families = families;
        // A non-zero argument count is what leaves the credit box blank in creditBox.
        window = std::make_unique<TfmRes>(argumentCount);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

  private slots:
    // Both wanted families are installed here, so startsWithTheFiveBandResistor can expect an
    // empty call list.
    void init() { open({QStringLiteral("Technical"), QStringLiteral("Verdena")}); }
    void cleanup() {
        // The window goes before the fake that answers its services, matching the order in open().
        window.reset();
        fake.reset();
    }

    void startsWithTheFiveBandResistor() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ohmara"));
        QCOMPARE(window->size(), QSize(kClientWidth, kClientHeight));
        QVERIFY(fake->calls.isEmpty());
        QCOMPARE(window->valueLine(), QStringLiteral("162K Ohm   \u00B1 1%"));
        QCOMPARE(window->state(), fiveBandDefaults());
        // Brown, Blue, Red read 1, 6, 2 and Orange multiplies by 1000, giving 162 x 1000 = 162K;
        // the Brown tolerance gives 1%.
        const int rows[] = {1, 6, 2, 3, 1};  // Brown, Blue, Red, Orange, Brown
        for (int position = 1; position <= 5; ++position) {
            // The resistor image and the read-out strip both sit at x 44 and are 180 wide, so the
            // same bandX positions serve both; y 25 is the middle row of the 50-pixel-tall
            // resistor.
            QCOMPARE(picture(1).pixelColor(bandX[static_cast<std::size_t>(position - 1)], 25),
                     colourOf(rows[position - 1]));
        }
        // Image5 is band position 4, the column that the four-band layout hides.
        QVERIFY(box(5)->isVisible());
        QVERIFY(!box(17)->isVisible());
    }

    void controlsSitAtTheirPixelPlaces() {
        const QRect expected[] = {{44, 30, 180, 50},  {71, 80, 15, 180},   {91, 80, 15, 180},
                                  {111, 80, 15, 180}, {131, 80, 15, 180},  {162, 80, 15, 180},
                                  {12, 80, 55, 180},  {240, 30, 90, 25},   {240, 62, 90, 25},
                                  {44, 4, 180, 25},   {236, 208, 125, 61}, {228, 100, 117, 21}};
        // Box 1 is the resistor, 2 to 6 the five columns (the tolerance column sits further
        // right), 7 the legend, 8 and 9 the layout buttons, 10 the read-out strip, 11 the credit
        // box and 12 the value box.
        for (int n = 1; n <= 12; ++n) QCOMPARE(box(n)->geometry(), expected[n - 1]);
    }

    // The value box: a black frame round the whole image, the line inside it.
    void valueBoxIsFramedAndFollowsTheChoices() {
        const QImage before = picture(12);
        QCOMPARE(before.size(), QSize(117, 21));
        // A ring around (1,1,115,19) covers columns 0 and 116 and rows 0 and 20, which are exactly
        // the outermost pixels of the 117 by 21 image.
        for (const QPoint& p : ring(QRect(1, 1, 115, 19)))
            QCOMPARE(before.pixelColor(p), QColor(Qt::black));
        QVERIFY(!allWhite(before.copy(2, 2, 113, 17)));
        // Image6 is the tolerance column and row 6 is Blue, which means 0.25%.
        clickAt(6, 6);  // Blue tolerance
        QCOMPARE(window->valueLine(), QStringLiteral("162K Ohm   \u00B1 0.25%"));
        QVERIFY(picture(12) != before);
        for (const QPoint& p : ring(QRect(1, 1, 115, 19)))
            QCOMPARE(picture(12).pixelColor(p), QColor(Qt::black));
    }

    void readouts_data() {
        // The column is the box number, one more than the band position that the row names use.
        QTest::addColumn<bool>("fourBand");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");  // empty: the strip is cleared
        QTest::newRow("White in column 1") << false << 2 << 9 << "9";
        QTest::newRow("Black in column 1") << false << 2 << 0 << "";
        QTest::newRow("Black in column 2") << false << 3 << 0 << "0";
        QTest::newRow("Orange in the multiplier column") << false << 5 << 3 << "X 1000";
        QTest::newRow("Blue in the multiplier column") << false << 5 << 6 << "X 1000000";
        QTest::newRow("Gold in the multiplier column") << false << 5 << 10 << "\u00F7 10";
        QTest::newRow("Silver in the multiplier column") << false << 5 << 11 << "\u00F7 100";
        QTest::newRow("Purple in the multiplier column") << false << 5 << 7 << "";
        QTest::newRow("White in the multiplier column") << false << 5 << 9 << "";
        QTest::newRow("Brown in column 5") << false << 6 << 1 << "\u00B1 1%";
        QTest::newRow("Grey in column 5") << false << 6 << 8 << "\u00B1 0.05%";
        QTest::newRow("Orange in column 5") << false << 6 << 3 << "";
        QTest::newRow("Black in column 5") << false << 6 << 0 << "";
        QTest::newRow("four bands: Red in column 3") << true << 4 << 2 << "X 100";
        QTest::newRow("four bands: Gold in column 3") << true << 4 << 10 << "\u00F7 10";
        QTest::newRow("four bands: Grey in column 3") << true << 4 << 8 << "";
    }
    // Each text is centred on its band position; a refused row wipes the strip.
    void readouts() {
        QFETCH(bool, fourBand);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        if (fourBand)
            QTest::mouseClick(box(8), Qt::LeftButton, {}, QPoint(45, 12));
        if (text.isEmpty()) {
            // The strip must show text first, so the refused row is seen to wipe it rather than
            // just leaving it empty.
            pointAt(column, 1);  // Brown: every column shows something for it
            QVERIFY(!window->readoutTexts().isEmpty());
            pointAt(column, row);
            QVERIFY(window->readoutTexts().isEmpty());
            QVERIFY(allWhite(picture(10)));
            // The hover row follows the pointer even onto a row the band refuses.
            QCOMPARE(window->hoverRow(), row);
            return;
        }
        // Leaving a column clears the strip, so the next readout is the only text; without this a
        // digit would be drawn over whatever an earlier row left.
        pointAtBackground();
        pointAt(column, row);
        QCOMPARE(window->readoutTexts(), QStringList{text});
        const QRect ink = redInk(picture(10));
        QVERIFY(ink.isValid());
        // The column's band position is column - 1, and bandX is indexed from position 1, hence
        // column - 2.
        const int centre = bandX[static_cast<std::size_t>(column - 2)];
        QVERIFY2(qAbs((ink.left() + ink.right()) / 2 - centre) <= 2,
                 qPrintable(QStringLiteral("ink %1..%2").arg(ink.left()).arg(ink.right())));
        // The strip is 25 pixels tall, so the ink must start at least 10 pixels down.
        QVERIFY(ink.top() >= 10);
    }

    // A new digit covers the previous one; wider texts wipe the strip first.
    void digitsOverwriteAndMultipliersClear() {
        pointAtBackground();
        pointAt(3, 4);
        pointAt(3, 7);
        // Digits are drawn on top without wiping, so both texts stay in the list.
        QCOMPARE(window->readoutTexts(), QStringList({"4", "7"}));
        pointAt(5, 4);
        // Multiplier texts wipe the strip first, so only one text remains.
        QCOMPARE(window->readoutTexts(), QStringList{"X 10000"});
        pointAt(5, 10);
        QCOMPARE(window->readoutTexts(), QStringList{"\u00F7 10"});
        // bandX[3] is the multiplier position; red ink further than 20 pixels to its left would be
        // the wider X 10000 not wiped.
        QVERIFY(redInk(picture(10)).left() > bandX[3] - 20);  // nothing left of "X 10000"
    }

    void onlyBackgroundResistorAndLegendClearTheStrip() {
        const int keeps[] = {8, 9, 10, 11, 12};
        // Boxes 8 to 12 are the layout buttons, strip, credit and value boxes; entering any of
        // them keeps the digit shown.
        for (int number : keeps) {
            pointAtBackground();
            pointAt(2, 9);
            QTest::mouseMove(box(number), QPoint(5, 5));
            QCOMPARE(window->readoutTexts(), QStringList{"9"});
        }
        // Only the resistor and the legend clear the strip on entry; each loop first points at
        // White in column 1 so there is text to clear.
        const int clears[] = {1, 7};
        for (int number : clears) {
            pointAt(2, 9);
            QTest::mouseMove(box(number), QPoint(20, 20));
            QVERIFY(window->readoutTexts().isEmpty());
        }
        pointAt(2, 9);
        pointAtBackground();
        QVERIFY(window->readoutTexts().isEmpty());
        QVERIFY(allWhite(picture(10)));
    }

    void clicksPaintTheBand_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("White as first digit") << 2 << 9 << QColor(255, 255, 255);
        QTest::newRow("Black as second digit") << 3 << 0 << QColor(0, 0, 0);
        QTest::newRow("Grey as third digit") << 4 << 8 << QColor(191, 191, 191);
        QTest::newRow("Gold multiplier") << 5 << 10 << QColor(255, 204, 51);
        QTest::newRow("Purple tolerance") << 6 << 7 << QColor(204, 0, 204);
    }
    // Exactly the band region takes the colour; the outline and the rest stay.
    void clicksPaintTheBand() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QColor, colour);
        // The column argument is the box number, one more than the band position that bandRegion
        // takes.
        const int position = column - 1;
        const QImage before = picture(1);
        clickAt(column, row);
        const QImage after = picture(1);
        const QRect region = bandRegion(position);
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                // Every pixel is checked: inside the region it must be the new colour, outside it
                // exactly what was there before.
                const QColor expected = region.contains(x, y) ? colour : before.pixelColor(x, y);
                QCOMPARE(after.pixelColor(x, y), expected);
            }
        }
        for (const QPoint& p : ring(region)) QCOMPARE(after.pixelColor(p), kOutline);
        // Picture 18 holds the blank resistor picture; clicks paint the shown copy and leave this
        // one as resistorPicture(false) returns it.
        QVERIFY(picture(18) == resistorPicture(false));  // the stored picture is untouched
    }

    void clicksSetTheBandsAndTheValue() {
        // Black as second digit makes the digits 1, 0, 2.
        clickAt(3, 0);
        QCOMPARE(window->state().band2, 0.0);
        clickAt(5, 10);
        QCOMPARE(window->state().band4, 0.1);
        // Digits 102 times the Gold multiplier 0.1 give 10.2.
        QCOMPARE(window->valueLine(), QStringLiteral("10.2 Ohm   \u00B1 1%"));
        clickAt(4, 8);  // Grey, then Brown repaints the whole band again
        // Painting Brown over Grey must fill the whole region again with no Grey left in it; the
        // digits become 101, so 10.1 Ohm.
        clickAt(4, 1);
        for (const QPoint& p : pointsOf(bandRegion(3)))
            QCOMPARE(picture(1).pixelColor(p), colourOf(1));
        QCOMPARE(window->valueLine(), QStringLiteral("10.1 Ohm   \u00B1 1%"));
    }

    void refusedRowsChangeNothing_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // These are the rows that colourcode_test lists as refused for each band kind.
        QTest::newRow("Black as first digit") << 2 << 0;
        QTest::newRow("Gold as first digit") << 2 << 10;
        QTest::newRow("Silver as second digit") << 3 << 11;
        QTest::newRow("Purple multiplier") << 5 << 7;
        QTest::newRow("Grey multiplier") << 5 << 8;
        QTest::newRow("White multiplier") << 5 << 9;
        QTest::newRow("Orange tolerance") << 6 << 3;
        QTest::newRow("Yellow tolerance") << 6 << 4;
        QTest::newRow("White tolerance") << 6 << 9;
    }
    void refusedRowsChangeNothing() {
        QFETCH(int, column);
        QFETCH(int, row);
        const QImage resistor = picture(1);
        const QImage value = picture(12);
        clickAt(column, row);
        // A refused click still moves the hover row, yet leaves the state, the resistor and the
        // value box untouched.
        QCOMPARE(window->hoverRow(), row);
        QCOMPARE(window->state(), fiveBandDefaults());
        QCOMPARE(picture(1), resistor);
        QCOMPARE(picture(12), value);
    }

    // With the button held after a press in a column, movements outside it still
    // reach that column. Above or below it they give no row; beside it the row is
    // the one level with the pointer. A release outside is no click.
    void dragOutsideAColumnSelectsNothing() {
        const QImage resistor = picture(1);
        pointAt(3, 2);
        // Presses on row 2 of Image3 at the y that pointAt uses for that row.
        QTest::mousePress(box(3), Qt::LeftButton, {}, QPoint(7, 37));
        // Negative y is above the column and y 180 is just below its 180-pixel height.
        for (const QPoint& outside : {QPoint(7, -5), QPoint(7, -15), QPoint(7, 180)}) {
            QTest::mouseMove(box(3), outside);
            QCOMPARE(window->hoverRow(), -1);
            QVERIFY(window->readoutTexts().isEmpty());
        }
        // x 30 is right of the 15-pixel column while y stays on the Yellow row.
        QTest::mouseMove(box(3), QPoint(30, 67));  // beside the column, level with Yellow
        QCOMPARE(window->hoverRow(), 4);
        QCOMPARE(window->readoutTexts(), QStringList{"4"});
        // Releasing beside the column is no click, so the state and picture stay at the defaults.
        QTest::mouseRelease(box(3), Qt::LeftButton, {}, QPoint(30, 67));
        QCOMPARE(window->state(), fiveBandDefaults());
        QCOMPARE(picture(1), resistor);
    }

    void fourBandLayoutAndBack() {
        // These choices are made only to show that switching layout drops them.
        pointAt(2, 9);
        clickAt(3, 0);
        clickAt(6, 11);
        QTest::mouseClick(box(8), Qt::LeftButton, {}, QPoint(45, 12));
        // The layout switch resets to the four-band defaults whatever was chosen before.
        QCOMPARE(window->state(), fourBandDefaults());
        QCOMPARE(window->valueLine(), QStringLiteral("1K Ohm   \u00B1 5%"));
        QVERIFY(!box(5)->isVisible());
        QCOMPARE(picture(1), resistorPicture(true));
        // The four-band position 3 shows the same multiplier picture as Image5.
        QCOMPARE(picture(4), picture(5));  // column 3 now offers multipliers
        QCOMPARE(picture(8), layoutIcon(true, false));
        QCOMPARE(picture(9), layoutIcon(false, true));
        // The last pointer position was Silver in the tolerance column, and the switch leaves that
        // text in place.
        QCOMPARE(window->readoutTexts(), QStringList{"\u00B1 10%"});  // the strip is left alone

        // The four-band defaults give digits 10, so Gold makes 10 x 0.1 = 1.
        clickAt(4, 10);  // Gold after the four-band defaults: 10 x 0.1
        QCOMPARE(window->state().band3, 0.1);
        QCOMPARE(window->valueLine(), QStringLiteral("1 Ohm   \u00B1 5%"));
        // Where column 4 was, the pointer is over the window background.
        pointAt(2, 9);
        // x 138 falls inside the hidden Image5 span, 131 to 145, so the move reaches the window
        // itself.
        QTest::mouseMove(window.get(), QPoint(138, 150));
        QVERIFY(window->readoutTexts().isEmpty());

        QTest::mouseClick(box(9), Qt::LeftButton, {}, QPoint(45, 12));
        QCOMPARE(window->state(), fiveBandDefaults());
        QCOMPARE(window->valueLine(), QStringLiteral("162K Ohm   \u00B1 1%"));
        QVERIFY(box(5)->isVisible());
        // Image4 is a digit column again and shows the same picture as Image3.
        QCOMPARE(picture(4), picture(3));
        QCOMPARE(picture(8), layoutIcon(true, true));
        QCOMPARE(picture(9), layoutIcon(false, false));
        const int rows[] = {1, 6, 2, 3, 1};
        // Switching back must repaint every whole band region in its default colour.
        for (int position = 1; position <= 5; ++position) {
            for (const QPoint& p : pointsOf(bandRegion(position))) {
                QCOMPARE(picture(1).pixelColor(p), colourOf(rows[position - 1]));
            }
        }
    }

    void activeLayoutButtonDoesNothing() {
        clickAt(2, 4);
        const BandState state = window->state();
        const QImage resistor = picture(1), value = picture(12), four = picture(8),
                     five = picture(9);
        // Five bands is already the active layout, so this click must change no state and no
        // picture.
        QTest::mouseClick(box(9), Qt::LeftButton, {}, QPoint(45, 12));
        QCOMPARE(window->state(), state);
        QCOMPARE(picture(1), resistor);
        QCOMPARE(picture(12), value);
        QCOMPARE(picture(8), four);
        QCOMPARE(picture(9), five);

        QTest::mouseClick(box(8), Qt::LeftButton, {}, QPoint(45, 12));
        // Changes the four-band state, so a reset to defaults would show when the active button is
        // clicked again.
        clickAt(3, 5);
        const BandState fourState = window->state();
        const QImage fourResistor = picture(1), fourValue = picture(12);
        QTest::mouseClick(box(8), Qt::LeftButton, {}, QPoint(45, 12));
        QCOMPARE(window->state(), fourState);
        QCOMPARE(picture(1), fourResistor);
        QCOMPARE(picture(12), fourValue);
    }

    void fontChecks_data() {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("titleFont");
        QTest::addColumn<QString>("readoutFont");
        QTest::newRow("both installed")
            << QStringList{"Arial", "Technical", "Verdena"} << QStringList{} << "Technical"
            << "Verdena";
        // Verdana differs from Verdena by one letter and must not match; both fonts fall back to
        // Arial and both warnings appear.
        QTest::newRow("neither installed")
            << QStringList{"Arial", "Verdana"} << QStringList{kTechnicalWarning, kVerdenaWarning}
            << "Arial"
            << "Arial";
        QTest::newRow("only Technical")
            << QStringList{"Technical"} << QStringList{kVerdenaWarning} << "Technical"
            << "Arial";
        QTest::newRow("only Verdena")
            << QStringList{"Verdena"} << QStringList{kTechnicalWarning} << "Arial"
            << "Verdena";
        // Matching ignores case, yet the reported font name keeps the form Technical and Verdena.
        QTest::newRow("names in other case")
            << QStringList{"TECHNICAL", "verdena"} << QStringList{} << "Technical"
            << "Verdena";
    }
    void fontChecks() {
        QFETCH(QStringList, families);
        QFETCH(QStringList, warnings);
        QFETCH(QString, titleFont);
        QFETCH(QString, readoutFont);
        open(families);
        // open() made a new fake, so calls hold only this window's start-up warnings.
        QCOMPARE(fake->calls, warnings);
        QCOMPARE(window->titleFont(), titleFont);
        QCOMPARE(window->readoutFont(), readoutFont);
        QCOMPARE(window->valueLine(), QStringLiteral("162K Ohm   \u00B1 1%"));
    }

    // The maker's name in navy at the top, then a black line indented by 10
    // pixels and one flush left, none of them cut off at the right edge; nothing
    // at all when the program was given an argument.
    void creditBox() {
        const QImage credit = picture(11);
        QCOMPARE(credit.size(), QSize(125, 61));
        int navy = 0;
        QRect second, third;
        for (int y = 0; y < credit.height(); ++y) {
            for (int x = 0; x < credit.width(); ++x) {
                const QColor c = credit.pixelColor(x, y);
                // Counts exact navy pixels in the top 25 rows; more than 30 means the name line
                // was drawn.
                if (c == QColor(0, 0, 128) && y < 25)
                    ++navy;
                // Any colour whose channels are all below 90 counts as black, which keeps
                // anti-aliased text in the count.
                const bool black = qMax(c.red(), qMax(c.green(), c.blue())) < 90;
                if (black && y >= 29 && y <= 37)
                    second |= QRect(x, y, 1, 1);
                if (black && y >= 44 && y <= 52)
                    third |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(navy > 30);
        QVERIFY(second.isValid() && third.isValid());
        QVERIFY2(
            second.left() >= 10 && third.left() < 5,
            qPrintable(
                QStringLiteral("lines start at %1 and %2").arg(second.left()).arg(third.left())));
        for (int y = 0; y < credit.height(); ++y)
            QCOMPARE(credit.pixelColor(credit.width() - 1, y), QColor(Qt::white));

        open({QStringLiteral("Technical"), QStringLiteral("Verdena")}, 1);
        // With an argument the credit box may hold no image at all or an all-white one.
        QVERIFY(picture(11).isNull() || allWhite(picture(11)));
        QCOMPARE(window->valueLine(), QStringLiteral("162K Ohm   \u00B1 1%"));
    }
};

// Builds the QApplication the widgets need and runs every private slot, each between init() and
// cleanup().
QTEST_MAIN(WindowTest)
#include "calculatorwindow_test.moc"
