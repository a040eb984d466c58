/*
 * Passes each event of a match on to a row of observers, so that the code reporting events needs
 * to know just one. The overrides hold no logic: they name the matching MatchObserver member and
 * leave the loop to Tell. Observers hear an event in the order they were added, and an exception
 * from one keeps it from those after it.
 */
#pragma once

#include "tools/sim/match_observer.h"

#include <vector>

namespace mavo::sim {

// Tells every event to each of its observers in turn (the trace, the history).
class ObserverList : public MatchObserver {
public:
    // Keeps just the address, so the observer must outlive the list's use of it. One added twice
    // hears each event twice.
    void Add(MatchObserver& observer) { observers_.push_back(&observer); }

    void NewCommand(int match) override { Tell(&MatchObserver::NewCommand, match); }
    void MatchSeeded(std::uint64_t state) override { Tell(&MatchObserver::MatchSeeded, state); }
    void Dealt(const Hands& hands) override { Tell(&MatchObserver::Dealt, hands); }
    void Beeped() override { Tell(&MatchObserver::Beeped); }
    void ContractChosen(int seat, int contract) override {
        Tell(&MatchObserver::ContractChosen, seat, contract);
    }
    void Clicked(int x, int y) override { Tell(&MatchObserver::Clicked, x, y); }
    void CardPlayed(int seat, int card) override { Tell(&MatchObserver::CardPlayed, seat, card); }
    void TrickSettled(int winner, int value) override {
        Tell(&MatchObserver::TrickSettled, winner, value);
    }
    void Paused(int milliseconds) override { Tell(&MatchObserver::Paused, milliseconds); }
    void TableErased() override { Tell(&MatchObserver::TableErased); }
    void MessageShown(MessageKind kind, const std::string& text) override {
        Tell(&MatchObserver::MessageShown, kind, text);
    }
    void ScoresShown(const Scores& scores) override { Tell(&MatchObserver::ScoresShown, scores); }
    void TopListShown(const std::vector<TopEntry>& entries) override {
        Tell(&MatchObserver::TopListShown, entries);
    }
    void EventShown(const Match& table, const MatchEvent& event) override {
        Tell(&MatchObserver::EventShown, table, event);
    }

private:
    // The two packs are deduced apart, since an argument's type may differ from the parameter's.
    // The arguments are passed on unforwarded, as the next observer needs them too.
    template <typename... Parameters, typename... Arguments>
    void Tell(void (MatchObserver::*event)(Parameters...), Arguments&&... arguments) {
        for (MatchObserver* observer : observers_)
            (observer->*event)(arguments...);
    }

    std::vector<MatchObserver*> observers_;
};

} // namespace mavo::sim
