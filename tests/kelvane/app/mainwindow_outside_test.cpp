// SPDX-License-Identifier: GPL-3.0-or-later
// The two buttons that call the optional outside library: the coefficient that
// comes back fills the coefficient box, the cable-data list gets the path of
// the chosen type's file, and without a usable library in the program folder
// both buttons do nothing. The library is a small stand-in built by the tests
// (outsidelibrary_testlib.cpp), copied into each test's program folder.

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/numbertext.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

namespace {

// The controls of the stand-in library, reached by opening the very file the
// program opens (the same file gives the same loaded library).
class StandIn {
  public:
    explicit StandIn(const QString& file) {
        m_handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    bool loaded() const { return m_handle != nullptr; }
    void answer(long double value) { get<void (*)(long double)>("CorvixTestAnswer")(value); }
    void echo() { get<void (*)()>("CorvixTestEcho")(); }
    int calls() { return get<int (*)()>("CorvixTestCalls")(); }
    double lastCoefficient() { return get<double (*)()>("CorvixTestLastCoefficient")(); }
    QByteArray lastPath() { return get<const char* (*)()>("CorvixTestLastPath")(); }

  private:
    template <typename F>
    F get(const char* name) {
        return reinterpret_cast<F>(dlsym(m_handle, name));
    }
    void* m_handle = nullptr;
};

enum class Library { None, StandIn, Bare, NotALibrary, OnlyInCurrentDirectory };

void putLibrary(Library kind, const QString& folder) {
    const QString target = folder + QStringLiteral("/libcorvix.so");
    switch (kind) {
        case Library::StandIn:
        case Library::OnlyInCurrentDirectory:
            QVERIFY(QFile::copy(QStringLiteral(CORVIX_TEST_LIBRARY), target));
            break;
        case Library::Bare:
            QVERIFY(QFile::copy(QStringLiteral(CORVIX_TEST_BARE_LIBRARY), target));
            break;
        case Library::NotALibrary: {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a shared object\n");
            break;
        }
        case Library::None:
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Library)

class OutsideTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;

    void open(Library library, const QString& typeFile = QStringLiteral("VV.txt")) {
        if (!typeFile.isEmpty())
            folder->addFile(typeFile, facetesting::recordLines({16, 25}));
        else
            folder->makeEmptyLib();
        if (library != Library::OnlyInCurrentDirectory)
            putLibrary(library, folder->path());
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
        fake->calls.clear();
    }
    QLineEdit* coefficientBox() { return child<QLineEdit>(face.get(), "editCoefficient"); }
    // The items marked in the coefficient quick menu.
    QStringList coefficientMenuMarks() {
        QStringList names;
        for (const QAction* a : face->controls().JZPopupMenu->actions()) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    }
    void click(const char* button) {
        QTest::mouseClick(child<QToolButton>(face.get(), button), Qt::LeftButton);
    }
    StandIn standIn() { return StandIn(folder->path() + QStringLiteral("/libcorvix.so")); }
    // The path the cable-data list receives for a type file in this folder.
    QByteArray libPath(const QString& fileName) {
        return QFile::encodeName(QDir(folder->path()).absolutePath() + QStringLiteral("/LIB/") +
                                 fileName);
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
    }
    void cleanup() {
        face.reset();
        folder.reset();
        fake.reset();
    }

    void coefficientComesBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("sent");
        // The box's change handler stores the number of the text shown, so JZ
        // ends as that number, not as the bits the library returned.
        QTest::newRow("0.65 chosen") << "0.70" << false << 0.65 << "0.65" << 0.7;
        QTest::newRow("unchanged 0.70 comes back as 0.7") << "0.70" << true << 0.0 << "0.7" << 0.7;
        QTest::newRow("typed 0.8 sent as it stands") << "0.8" << true << 0.0 << "0.8" << 0.8;
        QTest::newRow("a third, 15 digits")
            << "0.70" << false << 1.0 / 3 << "0.333333333333333" << 0.7;
        QTest::newRow("no check of range or sign") << "0.70" << false << -2.5 << "-2.5" << 0.7;
    }
    void coefficientComesBack() {
        QFETCH(QString, typed);
        QFETCH(bool, echo);
        QFETCH(double, answer);
        QFETCH(QString, shown);
        QFETCH(double, sent);
        open(Library::StandIn);
        StandIn lib = standIn();
        QVERIFY(lib.loaded());
        if (echo)
            lib.echo();
        else
            lib.answer(answer);

        QLineEdit* box = coefficientBox();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        const QStringList marks = coefficientMenuMarks();
        QVERIFY(!marks.isEmpty());
        click("btnJZMore");

        QCOMPARE(lib.calls(), 1);
        QCOMPARE(lib.lastCoefficient(), sent);
        QCOMPARE(box->text(), shown);
        QCOMPARE(face->JZ(), common::parseNumberToken<long double>(shown.toStdString()));
        // The quick menu keeps its mark, though it may no longer match the box.
        QCOMPARE(coefficientMenuMarks(), marks);
        QCOMPARE(fake->beeps, 0);
        QVERIFY(fake->calls.isEmpty());
    }

    void unusableLibraryDoesNothing_data() {
        QTest::addColumn<Library>("library");
        QTest::newRow("no library") << Library::None;
        QTest::newRow("library without the two functions") << Library::Bare;
        QTest::newRow("file that is no library") << Library::NotALibrary;
        QTest::newRow("library only in the current directory") << Library::OnlyInCurrentDirectory;
    }
    void unusableLibraryDoesNothing() {
        QFETCH(Library, library);
        QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        if (library == Library::OnlyInCurrentDirectory) {
            putLibrary(library, elsewhere.path());
            QVERIFY(QDir::setCurrent(elsewhere.path()));
        }
        open(library);
        const int windows = static_cast<int>(QApplication::topLevelWidgets().size());

        click("btnJZMore");
        click("btnCableMore");
        QDir::setCurrent(previous);

        QCOMPARE(coefficientBox()->text(), QString("0.70"));
        QCOMPARE(face->JZ(), 0.7L);
        QVERIFY(fake->calls.isEmpty());
        QCOMPARE(fake->beeps, 0);
        QCOMPARE(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
        if (library == Library::OnlyInCurrentDirectory) {
            StandIn lib(elsewhere.path() + QStringLiteral("/libcorvix.so"));
            QCOMPARE(lib.calls(), 0);
        }
    }

    void cableListGetsTheTypeFile_data() {
        QTest::addColumn<QString>("typeFile");
        QTest::addColumn<QString>("passed");
        QTest::newRow("type file named with .TXT") << "VV.TXT"
                                                   << "VV.TXT";
        // The file on disk, which the library can open, not a .TXT name that
        // a case-sensitive file system does not have.
        QTest::newRow("type file named with .txt") << "VV.txt"
                                                   << "VV.txt";
        QTest::newRow("Chinese name, in UTF-8") << "YJV-0.6／1kV 4芯铜电缆.txt"
                                                << "YJV-0.6／1kV 4芯铜电缆.txt";
        QTest::newRow("no type selected") << ""
                                          << ".TXT";
    }
    void cableListGetsTheTypeFile() {
        QFETCH(QString, typeFile);
        QFETCH(QString, passed);
        open(Library::StandIn, typeFile);
        StandIn lib = standIn();
        click("btnCableMore");
        QCOMPARE(lib.calls(), 1);
        QCOMPARE(lib.lastPath(), libPath(passed));
        // Nothing else happens: no message, no reload, the coefficient untouched.
        QVERIFY(fake->calls.isEmpty());
        QCOMPARE(face->cables().Count(), typeFile.isEmpty() ? 0 : 2);
    }

    // The buffer holds 255 bytes and the terminator; a longer path is not cut
    // (it would name another file) but not passed at all.
    void cableListPathMustFitTheBuffer_data() {
        QTest::addColumn<int>("pathBytes");
        QTest::addColumn<bool>("passed");
        QTest::newRow("255 bytes") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
    }
    void cableListPathMustFitTheBuffer() {
        QFETCH(int, pathBytes);
        QFETCH(bool, passed);
        const int fixed = static_cast<int>(libPath(QStringLiteral(".TXT")).size());
        const QString type(pathBytes - fixed, QLatin1Char('k'));
        open(Library::StandIn, type + QStringLiteral(".TXT"));
        QCOMPARE(libPath(type + QStringLiteral(".TXT")).size(), pathBytes);
        StandIn lib = standIn();
        click("btnCableMore");
        QCOMPARE(lib.calls(), passed ? 1 : 0);
        if (passed)
            QCOMPARE(lib.lastPath(), libPath(type + QStringLiteral(".TXT")));
        QVERIFY(fake->calls.isEmpty());
    }
};

QTEST_MAIN(OutsideTest)
#include "mainwindow_outside_test.moc"
