#include "tools/server/wrong_code_limit.h"

#include <iterator>

namespace mavo::server {

void WrongCodeLimit::Forget(std::deque<qint64>& times) const {
    const qint64 now = clock_.elapsed();
    while (!times.empty() && now - times.front() >= WindowMs)
        times.pop_front();
}

bool WrongCodeLimit::MustWait(const QString& address) {
    const auto found = wrong_.find(address);
    if (found == wrong_.end())
        return false;
    Forget(*found);
    if (found->empty()) {
        wrong_.erase(found);
        return false;
    }
    return static_cast<int>(found->size()) >= MaxWrong;
}

void WrongCodeLimit::CountWrong(const QString& address) {
    // Addresses whose wrong codes are all old go, so that many guessing addresses do not
    // grow the list without end.
    if (wrong_.size() >= SweepAt) {
        for (auto it = wrong_.begin(); it != wrong_.end();) {
            Forget(*it);
            it = it->empty() ? wrong_.erase(it) : std::next(it);
        }
    }
    std::deque<qint64>& times = wrong_[address];
    Forget(times);
    times.push_back(clock_.elapsed());
}

} // namespace mavo::server
