/*
 * Plays a real match through the table and records it in a history, keeping a snapshot of the
 * table at each event for comparison. PlayIntoHistory presses the cards, and WritingHost gets the
 * resulting events, copies the state and passes each event on to the writer.
 */
#include "support/played_match.h"

#include "engine/mavo_table.h"
#include "engine/silent_host.h"
#include "history/match_recorder.h"
#include "history/match_writer.h"

#include <stdexcept>

namespace mavo::fixture {

namespace {

class WritingHost : public SilentHost {
public:
    explicit WritingHost(history::MatchWriter& writer) : writer_(writer) {}
    std::vector<PlayedEvent> events;

    int ChooseContract() override {
        if (table->Chooser != HumanSeat)
            return table->PickComputerContract();
        // The human seat takes its lowest-numbered contract not yet played, so the choice is
        // repeatable.
        for (int contract = 0; contract < ContractCount; ++contract) {
            if (!table->PlayedGames[HumanSeat][contract])
                return contract;
        }
        return NoContract;
    }
    void EventShown(const MatchEvent& event) override {
        PlayedEvent& played = events.emplace_back();
        played.event = event;
        for (int seat = 0; seat < SeatCount; ++seat) {
            played.hands[seat] = table->Seats[seat].Cards;
            played.scores[seat] = table->Seats[seat].Score;
        }
        played.trick = table->Trick;
        played.laid = table->Laid;
        writer_.Observe(*table, event);
    }

private:
    history::MatchWriter& writer_;
};

// Plays the first legal slot; finding none is thrown, as the loops in PlayIntoHistory would
// otherwise never advance.
void PressFirstLegal(MavoTable& table) {
    for (int slot = 0; slot < HandSize; ++slot) {
        if (table.IsLegalSlot(slot)) {
            table.PlaySlot(slot);
            return;
        }
    }
    throw std::logic_error("no legal card to press");
}

} // namespace

PlayedMatch PlayIntoHistory(const history::HistoryDatabase& history, std::uint64_t seed,
                            int contracts, int pressesMore) {
    history::MatchWriter writer(history);
    WritingHost host(writer);
    SeededRandom random(seed);
    MavoTable table(host, random);
    // The table needs the host first, so the host gets its pointer here, before any callback uses
    // it.
    host.table = &table;
    writer.StartMatch(random.State(), DefaultHumanName,
                      {history::HumanKind, "classic", "classic", "classic"});
    PlayedMatch played;
    played.id = *writer.MatchId();
    // Read before NewMatch, so it is the state the match starts from.
    played.seed = random.State();
    table.NewMatch();
    while (table.GamesPlayed < contracts && !table.MatchOver())
        PressFirstLegal(table);
    // Extra presses can leave a contract half played.
    for (int press = 0; press < pressesMore && !table.MatchOver(); ++press)
        PressFirstLegal(table);
    writer.LeaveMatch();
    played.events = std::move(host.events);
    return played;
}

} // namespace mavo::fixture
