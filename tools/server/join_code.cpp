#include "tools/server/join_code.h"

#include <QRandomGenerator>

namespace mavo::server {

namespace {

// The digits 2..9 and the letters but I, L, O and U: nothing two friends mix up on the
// phone. Ten of these thirty symbols hold 49 bits of chance.
const QString Symbols = QStringLiteral("23456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr int CodeLetters = 10;

} // namespace

QString NewJoinCode() {
    QString code;
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < CodeLetters; ++i) {
        if (i == CodeLetters / 2)
            code += QLatin1Char('-');
        code += Symbols.at(static_cast<int>(random->bounded(static_cast<quint32>(Symbols.size()))));
    }
    return code;
}

QString NormalizedCode(const QString& code) {
    QString normal;
    for (const QChar c : code) {
        if (c != QLatin1Char('-') && !c.isSpace())
            normal += c.toUpper();
    }
    return normal;
}

QString NewSeatToken() {
    QString token;
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < 4; ++i)
        token += QStringLiteral("%1").arg(random->generate(), 8, 16, QLatin1Char('0'));
    return token;
}

} // namespace mavo::server
