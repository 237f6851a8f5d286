// SPDX-License-Identifier: GPL-3.0-or-later
// The window programs' command line: what each set of arguments asks for, the
// file's bytes kept as given (a GBK name too), and what is printed.
#include <QTest>

#include "qtcommon/commandline.h"
#include "qtcommon/qstrings.h"

using qtcommon::CommandLine;
using Action = CommandLine::Action;

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("takesFile");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{} << true << int(Action::Run) << "";
        QTest::newRow("a file") << QStringList{"cable.txt"} << true << int(Action::Run)
                                << "cable.txt";
        QTest::newRow("help wins over a file")
            << QStringList{"a.txt", "--help"} << true << int(Action::Help) << "";
        QTest::newRow("short version") << QStringList{"-v"} << true << int(Action::Version) << "";
        QTest::newRow("a file named like an option after --")
            << QStringList{"--", "--help"} << true << int(Action::Run) << "--help";
        QTest::newRow("a lone dash is a file name")
            << QStringList{"-"} << true << int(Action::Run) << "-";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << true << int(Action::Error) << "";
        QTest::newRow("two files")
            << QStringList{"a.txt", "b.txt"} << true << int(Action::Error) << "";
        QTest::newRow("no file taken") << QStringList{"a.txt"} << false << int(Action::Error) << "";
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, takesFile);
        QFETCH(int, action);
        QFETCH(QString, file);
        std::vector<std::string> args;
        for (const QString& a : arguments) args.push_back(a.toStdString());
        const CommandLine line = qtcommon::readCommandLine(args, takesFile);
        QCOMPARE(int(line.action), action);
        if (line.action == Action::Run)
            QCOMPARE(line.file, file);
        QCOMPARE(line.error.empty(), action != int(Action::Error));
    }

    // A name in GBK bytes, as a file manager passes it, keeps its bytes.
    void aGbkFileNameKeepsItsBytes() {
        const std::string name = "/tmp/\xB5\xE7\xC0\xC2.txt";
        const CommandLine line = qtcommon::readCommandLine({name}, true);
        QCOMPARE(qtcommon::toPath(line.file).native(), name);
    }

    // --help and --version are found before the application is made, among
    // Qt's own options; nothing after "--" counts.
    void infoBeforeTheApplication() {
        QCOMPARE(int(qtcommon::infoRequest({"-platform", "offscreen", "--version"}).action),
                 int(Action::Version));
        QCOMPARE(int(qtcommon::infoRequest({"-style", "fusion", "x.txt"}).action),
                 int(Action::Run));
        QCOMPARE(int(qtcommon::infoRequest({"--", "--help"}).action), int(Action::Run));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
