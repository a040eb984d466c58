#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Writes a settings file by hand, directories made as needed. Each file gets a
// modification time of its own, older than any the program writes, so that QSettings
// reads it afresh rather than reusing what it parsed from an earlier file of the same
// name and size in the same process.
inline void WriteSettingsFile(const QString& path, const QByteArray& content) {
    static int filesWritten = 0;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    ++filesWritten;
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * filesWritten),
                             QFileDevice::FileModificationTime));
}
