#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

// File permissions do not bind root. A test about them runs its body as an ordinary user:
// run by root, the test program runs that one test function again as uid and gid 65534
// through setpriv and passes when it passes; run by anyone else, the body runs at once.
//
//     void someTest() {
//         if (RerunAsOrdinaryUser())
//             return;
//         ... the body ...
//     }
//
// Skips with the reason when root cannot hand the test over (no setpriv, or a test
// program in a directory that uid 65534 cannot reach).
inline bool RerunAsOrdinaryUser() {
    if (::geteuid() != 0)
        return false;

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        QTest::qSkip("run as root without setpriv: permissions cannot be tested", __FILE__,
                     __LINE__);
        return true;
    }
    const QStringList asNobody{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")};
    const QString self = QCoreApplication::applicationFilePath();

    QProcess probe;
    probe.start(setpriv,
                asNobody + QStringList{QStringLiteral("test"), QStringLiteral("-x"), self});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
        QTest::qSkip(qPrintable(QStringLiteral("uid 65534 cannot run %1: permissions cannot be "
                                               "tested from this build directory")
                                    .arg(self)),
                     __FILE__, __LINE__);
        return true;
    }

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(setpriv,
              asNobody + QStringList{self, QString::fromLatin1(QTest::currentTestFunction())});
    const bool finished = run.waitForFinished(60000);
    const QByteArray output = run.readAll();
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        QTest::qFail(("as uid 65534:\n" + output).constData(), __FILE__, __LINE__);
    return true;
}
