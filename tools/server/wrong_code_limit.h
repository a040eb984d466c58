#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <deque>

namespace mavo::server {

// Wrong join codes counted by address: after five within a minute the address waits
// until the oldest of them is a minute old, so a code cannot be guessed at speed.
class WrongCodeLimit {
public:
    static constexpr int MaxWrong = 5;
    static constexpr qint64 WindowMs = 60'000;
    // How many addresses are kept before the old ones are swept out.
    static constexpr qsizetype SweepAt = 4096;

    WrongCodeLimit() { clock_.start(); }
    bool MustWait(const QString& address);
    void CountWrong(const QString& address);

private:
    void Forget(std::deque<qint64>& times) const;

    QElapsedTimer clock_;
    QHash<QString, std::deque<qint64>> wrong_;
};

} // namespace mavo::server
