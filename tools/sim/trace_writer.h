#pragma once

#include "tools/sim/match_observer.h"

#include <ostream>
#include <string>

namespace mavo::sim {

// Writes each event of a match as one line of JSON, its keys in a fixed order, as the
// match trace defines them.
class TraceWriter : public MatchObserver {
public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}

    void NewCommand(int match) override;
    void Dealt(const Hands& hands) override;
    void Beeped() override;
    void ContractChosen(int seat, int contract) override;
    void Clicked(int x, int y) override;
    void CardPlayed(int seat, int card) override;
    void TrickSettled(int winner, int value) override;
    void Paused(int milliseconds) override;
    void TableErased() override;
    void MessageShown(MessageKind kind, const std::string& text) override;
    void ScoresShown(const Scores& scores) override;
    void TopListShown(const std::vector<TopEntry>& entries) override;

private:
    // A line is built as {"e":"event" ,"key":value ... } and written whole.
    void Begin(const char* event);
    void Key(const char* key);
    void Number(long long value);
    void End();

    std::ostream& out_;
    std::string line_;
};

} // namespace mavo::sim
