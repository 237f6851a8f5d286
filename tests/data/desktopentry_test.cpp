// SPDX-License-Identifier: GPL-3.0-or-later
// Each program tells the desktop which entry its windows belong to; that
// desktop entry and the software-centre entry that points at it must exist
// under data/ and describe the same program. Kelvane and Lumoset show Qt's own
// texts in Chinese, Ohmara keeps them in English.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>

#include "kelvane/app/application.h"
#include "kelvane/board/programicon.h"
#include "lumoset/application.h"
#include "ohmara/application.h"

namespace {

using SetUp = void (*)();

// The [Desktop Entry] keys of a desktop file.
std::map<QString, QString> desktopEntry(const QString& path) {
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inEntry = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')))
            keys[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return keys;
}

struct Metainfo {
    QString file, id, name, launchable;
    QStringList binaries;
};

Metainfo readMetainfo(const QString& path) {
    Metainfo m;
    m.file = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return m;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto tag = xml.name();
        if (tag == QLatin1String("id"))
            m.id = xml.readElementText();
        else if (tag == QLatin1String("name") && xml.attributes().value("xml:lang").isEmpty())
            m.name = xml.readElementText();
        else if (tag == QLatin1String("launchable"))
            m.launchable = xml.readElementText();
        else if (tag == QLatin1String("binary"))
            m.binaries << xml.readElementText();
    }
    return m;
}

bool hasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
  private slots:
    void programs_data() {
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Kelvane") << SetUp([] { kelvane::setUpApplication(*qApp); }) << "kelvane"
                                 << true;
        QTest::newRow("Lumoset") << SetUp(&lumoset::setUpApplication) << "lumoset" << true;
        QTest::newRow("Ohmara") << SetUp(&ohmara::setUpApplication) << "ohmara" << false;
        QTest::newRow("kelvane-board")
            << SetUp(&kelvaneboard::setUpApplication) << "kelvane-board" << true;
    }
    void programs() {
        QFETCH(SetUp, setUp);
        QFETCH(QString, executable);
        QFETCH(bool, chinese);
        setUp();

        // The desktop entry the program names launches this program.
        const QDir data(QStringLiteral(KELVANE_DATA_DIR));
        const QString desktopId = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        const auto entry = desktopEntry(data.filePath(desktopId));
        QVERIFY2(!entry.empty(), qPrintable(desktopId));
        QCOMPARE(entry.at(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0), executable);
        // Docks group the windows (WM_CLASS instance: the program file's
        // name) with their launcher.
        QCOMPARE(
            entry.count(QStringLiteral("StartupWMClass")) ? entry.at("StartupWMClass") : QString(),
            executable == "ohmara" ? QString() : executable);
        // "Open with" offers Lumoset for a cable file, a plain .txt file, and
        // the schedule for a board, a CSV file.
        const QString opens = executable == "lumoset"         ? QStringLiteral("text/plain")
                              : executable == "kelvane-board" ? QStringLiteral("text/csv")
                                                              : QString();
        QCOMPARE(entry.at(QStringLiteral("Exec")).endsWith(QStringLiteral(" %f")),
                 !opens.isEmpty());
        QCOMPARE(entry.count(QStringLiteral("MimeType"))
                     ? entry.at(QStringLiteral("MimeType")).split(';').contains(opens)
                     : false,
                 !opens.isEmpty());

        // Exactly one software-centre entry points at it, under its own id, and
        // provides the program under the entry's name.
        QList<Metainfo> pointing;
        const QDir metainfoDir(data.filePath(QStringLiteral("metainfo")));
        for (const QString& name : metainfoDir.entryList({QStringLiteral("*.metainfo.xml")})) {
            const Metainfo m = readMetainfo(metainfoDir.filePath(name));
            if (m.launchable == desktopId)
                pointing << m;
        }
        QCOMPARE(pointing.size(), 1);
        const Metainfo& m = pointing.constFirst();
        QCOMPARE(m.file, m.id + QStringLiteral(".metainfo.xml"));
        QCOMPARE(m.name, entry.at(QStringLiteral("Name")));
        QVERIFY(m.binaries.contains(executable));

        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        QCOMPARE(hasChinese(lookIn), chinese);
    }

    // Each row starts from an application without another program's settings.
    void cleanup() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QGuiApplication::setDesktopFileName(QString());
    }
};

QTEST_MAIN(DesktopEntryTest)
#include "desktopentry_test.moc"
