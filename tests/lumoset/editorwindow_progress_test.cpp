// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a large file through the real window: the window-modal
// progress dialog, the window painting behind it, cancelling an open, and the
// work that cannot be cancelled. The dialog's delay is set to nothing, so a
// file of a few megabytes, read and written in pieces, reports many times.
#include <QProgressDialog>
#include <QTimer>
#include <functional>

#include "lumoset/application.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

// Each line is about 50 bytes, so 60,000 rows come to roughly 3 MB, which is read in many pieces.
constexpr int kLargeRows = 60000;

// `rows` records whose sections count down, so that sorting reverses them.
QByteArray largeFile(int rows) {
    QByteArray bytes;
    // Record r starts with section rows - r, so for 3 rows the sections are 3, 2, 1, and the last
    // record is always section 1.
    for (int r = 0; r < rows; ++r) {
        bytes +=
            QByteArray::number(rows - r) + " 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";
    }
    return bytes;
}

// Three records whose sections 4, 1.5 and 2.5 are in no order.
const QByteArray kSmall =
    "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"
    "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n"
    "2.5 12 200 30 40 7.41 0.1 14.8 0.2 30 25 0.7 1.2 70\r\n";

// What a check of the work's dialog found.
struct Sighting {
    QString label;
    // Qt::WindowModal: the dialog blocks only the window it belongs to.
    bool windowModal = false;
    bool overTheWindow = false;
    QString cancelText;  // empty: no cancel button
    // Defaulted equality lets whole sightings be compared by QCOMPARE and checked for change.
    bool operator==(const Sighting&) const = default;
};

// Runs `look` whenever the work handles events while its progress dialog
// shows; the work handles them at every report.
class DialogWatch {
  public:
    DialogWatch(QWidget& window, std::function<void(QProgressDialog&)> look)
        : m_window(window), m_look(std::move(look)) {
        // A zero-interval timer fires each time the event loop runs, so the check happens whenever
        // the work processes events; the dialog is looked up afresh each time because it exists
        // only while work runs.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = m_window.findChild<QProgressDialog*>();
            if (dialog && dialog->isVisible())
                m_look(*dialog);
        });
        m_timer.start(0);
    }

    // The cancel button is the dialog's first QPushButton child; a hidden one counts as no button
    // and gives an empty cancelText.
    static Sighting sight(const QProgressDialog& dialog, const QWidget& window) {
        auto* cancel = dialog.findChild<QPushButton*>();
        return {dialog.labelText(), dialog.windowModality() == Qt::WindowModal,
                dialog.parentWidget() == &window,
                cancel && cancel->isVisible() ? cancel->text() : QString()};
    }

  private:
    QWidget& m_window;
    std::function<void(QProgressDialog&)> m_look;
    // The timer is a member, so the watching stops when the watch goes out of scope at the end of
    // the test.
    QTimer m_timer;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event through, so counting does not change what the
        // widget draws.
        return false;
    }
};

}  // namespace

class FrmSJKProgressTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
        // The large file is written afresh before each test, so a save in one test cannot change
        // what the next one opens.
        writeFile(m->path("large.txt"), largeFile(kLargeRows));
    }
    void cleanup() { m.reset(); }

    void cancellingAnOpenPutsEverythingBack_data() {
        QTest::addColumn<bool>("fileOpenBefore");
        QTest::newRow("right after start") << false;
        QTest::newRow("with a file open") << true;
    }
    void cancellingAnOpenPutsEverythingBack() {
        QFETCH(bool, fileOpenBefore);
        if (fileOpenBefore) {
            writeFile(m->path("small.txt"), kSmall);
            m->open(m->path("small.txt"));
            // With a file open, a cell away from the top-left is made current, so the restored
            // cell is a distinct one.
            m->selectCell(2, 4);
        }
        // The state that cancelling must restore is captured before the open starts.
        const QStringList rowsBefore = m->rows();
        const QString captionBefore = m->window.windowTitle();
        const QString fileBefore = m->window.currentFile();
        const QModelIndex cellBefore = m->grid()->currentIndex();

        // A zero delay makes the dialog appear at the first report instead of after a wait.
        m->window.setProgressDelay(std::chrono::milliseconds(0));
        PaintCounter painted(m->grid()->viewport());
        QList<Sighting> sightings;
        int paintsAsked = -1;
        bool cancelled = false;
        DialogWatch watch(m->window, [&](QProgressDialog& dialog) {
            sightings << DialogWatch::sight(dialog, m->window);
            if (cancelled)
                return;
            // At the first sighting the watch notes the paint count and asks the viewport to
            // repaint; later sightings cancel only once that paint has arrived, which proves the
            // window painted while the dialog was up.
            if (paintsAsked < 0) {
                // The window behind the dialog must still paint when asked.
                paintsAsked = painted.paints;
                m->grid()->viewport()->update();
            } else if (painted.paints > paintsAsked) {
                cancelled = true;
                QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        m->open(m->path("large.txt"));

        QVERIFY2(cancelled, "the window did not paint while the dialog showed");
        // Only the first sighting is compared, since later ones may come after the click.
        QCOMPARE(sightings.front(), (Sighting{"正在读取电缆数据库...", true, true, "取消"}));
        QCOMPARE(m->rows(), rowsBefore);
        QCOMPARE(m->window.windowTitle(), captionBefore);
        QCOMPARE(m->window.currentFile(), fileBefore);
        QCOMPARE(m->window.fileChosen(), fileOpenBefore);
        QCOMPARE(m->grid()->currentIndex(), cellBefore);
        QCOMPARE(m->fake.errors, QStringList());
        // The dialog is gone, not merely hidden: no QProgressDialog is left under the window.
        QVERIFY(!m->window.findChild<QProgressDialog*>());

        // The grid is the one it was, and the large file still opens.
        m->window.setProgressDelay(std::chrono::seconds(60));
        m->open(m->path("large.txt"));
        QCOMPARE(m->window.model().rowCount(), kLargeRows);
        QVERIFY(m->window.fileChosen());
    }

    void anOpenThatGoesOnLoadsEveryRow() {
        m->window.setProgressDelay(std::chrono::milliseconds(0));
        int looks = 0;
        DialogWatch watch(m->window, [&](QProgressDialog&) { ++looks; });
        m->open(m->path("large.txt"));
        // More than one look means the open reported several times and did not finish in a single
        // step.
        QVERIFY(looks > 1);
        QCOMPARE(m->window.model().rowCount(), kLargeRows);
        // The last row has section 1, as largeFile counts down, so opening keeps the file's order.
        QCOMPARE(m->window.model().text(kLargeRows - 1, 0), QString("1"));
        QVERIFY(m->window.fileChosen());
        QCOMPARE(m->window.windowTitle(), QString("Lumoset large.txt"));
        QVERIFY(!m->window.findChild<QProgressDialog*>());
    }

    // Tidying up, sorting and writing cannot be stopped half way: their
    // dialogs offer no 取消 and ignore Escape.
    void savingShowsProgressThatCannotBeCancelled() {
        // The file is opened before the delay is set to zero, so only the save's dialogs are
        // watched.
        m->open(m->path("large.txt"));
        m->window.setProgressDelay(std::chrono::milliseconds(0));
        QList<Sighting> sightings;
        bool escaped = false;
        bool visibleAfterEscape = false;
        DialogWatch watch(m->window, [&](QProgressDialog& dialog) {
            const Sighting seen = DialogWatch::sight(dialog, m->window);
            // A sighting is recorded only when it differs from the last one, so the many reports
            // collapse into one entry per phase.
            if (sightings.isEmpty() || !(sightings.back() == seen))
                sightings << seen;
            if (!escaped) {
                escaped = true;
                // Escape is sent once, at the first sighting, and the dialog must still be visible
                // right after it.
                QTest::keyClick(&dialog, Qt::Key_Escape);
                visibleAfterEscape = dialog.isVisible();
            }
        });
        m->click("btnSave");

        // The tidy-up dialog comes first, then the save dialog, and neither has a cancel button.
        QCOMPARE(sightings, (QList<Sighting>{{"正在整理...", true, true, ""},
                                             {"正在保存电缆数据库...", true, true, ""}}));
        QVERIFY(visibleAfterEscape);
        QCOMPARE(m->fake.errors, QStringList());
        const QByteArray written = readAll(m->path("large.txt"));
        // Sorting reverses the countdown: the file now starts with section 1 and ends with 60000,
        // still one line per row.
        QCOMPARE(written.count('\n'), kLargeRows);
        QVERIFY(written.startsWith("1 13 300 "));
        QVERIFY(written.endsWith(QByteArray::number(kLargeRows) +
                                 " 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"));
        QVERIFY(!m->window.findChild<QProgressDialog*>());
    }

    void aBadRecordEndsTheOpenAsAlways() {
        QByteArray bytes = largeFile(kLargeRows);
        const int badLine = 50000;
        int at = 0;
        // After the loop, at points just past the 50,000th line break, so the inserted record
        // becomes row index 50,000.
        for (int line = 0; line < badLine; ++line) at = bytes.indexOf('\n', at) + 1;
        // The section is written with a comma as its decimal mark, and the open reports it as
        // invalid numeric input.
        bytes.insert(at, "1,5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n");
        writeFile(m->path("bad.txt"), bytes);
        m->window.setProgressDelay(std::chrono::milliseconds(0));
        int looks = 0;
        DialogWatch watch(m->window, [&](QProgressDialog&) { ++looks; });
        m->open(m->path("bad.txt"));
        QVERIFY(looks > 1);
        QCOMPARE(m->fake.errors, QStringList{"Invalid numeric input."});
        // The rows before the bad record stay loaded, exactly 50,000 of them.
        QCOMPARE(m->window.model().rowCount(), badLine);
        QCOMPARE(m->window.currentFile(), m->path("bad.txt"));
        QCOMPARE(m->window.windowTitle(), QString("Lumoset bad.txt"));
        // The file's name is kept and shown in the title, yet fileChosen is false after the error.
        QVERIFY(!m->window.fileChosen());
        QVERIFY(!m->window.findChild<QProgressDialog*>());
    }
};

QTEST_MAIN(FrmSJKProgressTest)
#include "editorwindow_progress_test.moc"
