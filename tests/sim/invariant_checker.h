#pragma once

#include "engine/mavo_table.h"
#include "tools/sim/match_observer.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace mavo::testing {

// Watches a simulated table and checks it after every event: each card is in exactly
// one place (its dealt hand until played, then the trick or the layout, then gone in a
// settled trick), seats follow suit and lay only what may be laid, the chooser moves
// on with the contracts and picks each contract once per match, scores change only by
// settled tricks and the layout's bonuses, and every contract hands out its fixed sum.
// The first broken rule is kept, with where it happened.
class InvariantChecker : public sim::MatchObserver {
public:
    void Watch(const MavoTable& table) { table_ = &table; }

    const std::string& FirstFault() const { return fault_; }
    int MatchesFinished() const { return matchesFinished_; }

    void NewCommand(int match) override;
    void Dealt(const sim::Hands& hands) override;
    void Beeped() override;
    void ContractChosen(int seat, int contract) override;
    void Clicked(int x, int y) override;
    void CardPlayed(int seat, int card) override;
    void TrickSettled(int winner, int value) override;
    void Paused(int milliseconds) override;
    void TableErased() override;
    void MessageShown(MessageKind kind, const std::string& text) override;
    void ScoresShown(const sim::Scores& scores) override;
    void TopListShown(const std::vector<sim::TopEntry>& entries) override;

private:
    void Event(const char* name);
    void Expect(bool condition, const char* what);
    void Fail(const std::string& what);
    // The checks that hold after every event.
    void CheckTable();
    void CheckCardPlaces();
    void CheckInsideDriverCall();
    sim::Scores TableScores() const;

    const MavoTable* table_ = nullptr;
    std::string fault_;
    const char* event_ = "";
    std::int64_t events_ = 0;
    int match_ = -1;
    int matchesFinished_ = 0;

    // Where the match stands, as the events have told it.
    enum class Phase {
        NothingDealt,     // before the first deal: nothing to check yet
        MatchStarting,    // a New command, its deal still to come
        BetweenContracts, // dealt, the chooser still to speak
        ContractInPlay,
        TrickShown, // a trick settled, its pause still to come
    };
    bool ContractInPlay() const {
        return phase_ == Phase::ContractInPlay || phase_ == Phase::TrickShown;
    }

    Phase phase_ = Phase::NothingDealt;
    std::array<int, DeckSize> dealtTo_{};
    std::bitset<DeckSize> played_;  // since the deal
    std::bitset<DeckSize> settled_; // gone with a settled trick or a finished layout
    int trickLeader_ = 0;

    std::array<std::array<bool, ContractCount>, SeatCount> chosen_{};
    int chosenThisMatch_ = 0;
    sim::Scores expectedScores_{};
    std::int64_t sumAtContractStart_ = 0;
};

} // namespace mavo::testing
