#pragma once

#include "engine/mavo_table.h"
#include "geometry/table_layout.h"

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace mavo {

// Captions in a failed comparison: {contract, winner's seat, "winner's name"}.
inline void PrintTo(const TableCaptions& captions, std::ostream* out) {
    *out << '{' << captions.Game << ", " << captions.HandSeat << ", \"" << captions.HandName
         << "\"}";
}

} // namespace mavo

namespace mavo::testing {

// A host that answers everything at once and writes down each call as a short line,
// so a test can compare the order of events with the rules.
class ScriptedHost : public TableHost {
public:
    MavoTable* table = nullptr;
    std::vector<std::string> events;
    // Contracts the chooser takes, in order; when empty the pick is random.
    std::deque<int> choices;
    // Runs when a chooser opens, before it picks: lets a test lay out a fixed deal.
    std::function<void()> beforeChoose;
    // Runs after every event, for invariant checks.
    std::function<void()> afterEvent;
    // Modal boxes and dialogs that opened while the table still took clicks.
    int modalWhileAccepting = 0;
    // A repaint has been asked for and not yet carried out by RepaintNow.
    bool paintRequested = false;
    // The pause takes its time as the window's does: the table waits for Resume.
    bool pausesTakeTime = false;

    void Beep() override { Log("beep"); }
    void Announce(MessageKind kind, const Announcement& announcement) override {
        static const char* kinds[] = {"information", "error", "confirmation"};
        CheckModal();
        Log(std::string(kinds[static_cast<int>(kind)]) + ": " + EnglishText(*table, announcement));
    }
    int ChooseContract() override {
        CheckModal();
        if (beforeChoose)
            beforeChoose();
        int game;
        if (!choices.empty()) {
            game = choices.front();
            choices.pop_front();
        } else {
            // A draw on a copy of the row: the table records the contract itself.
            auto row = table->PlayedGames[table->Chooser];
            game = table->PickUnplayedGame(row);
        }
        return game;
    }
    // Logged once the table has recorded the choice.
    void ContractChosen(int seat, int contract) override {
        Log("choose " + std::to_string(seat) + " " + std::to_string(contract));
    }
    void ShowScores() override {
        CheckModal();
        Log("scores");
    }
    void RecordMatchResult() override {
        CheckModal();
        Log("records");
    }
    void RepaintNow() override {
        paintRequested = false;
        Log("repaint");
    }
    void RepaintRequested() override { paintRequested = true; }
    bool Pause(int ms) override {
        Log("pause " + std::to_string(ms));
        return pausesTakeTime;
    }
    void ClearWholeTable() override { Log("erase"); }
    void Dealt() override { Log("deal"); }
    void CardPlayed(int seat, int card) override {
        Log("play " + std::to_string(seat) + " " + std::to_string(card));
    }
    void TrickSettled(int winner, int value) override {
        Log("trick " + std::to_string(winner) + " " + std::to_string(value));
    }

    std::vector<std::string> Take() {
        auto taken = std::move(events);
        events.clear();
        return taken;
    }

private:
    void Log(std::string line) {
        events.push_back(std::move(line));
        if (afterEvent)
            afterEvent();
    }
    void CheckModal() {
        if (table->AcceptClicks)
            ++modalWhileAccepting;
    }
};

// The table with a scripted host and a seeded random source, and small helpers to lay
// out fixed deals and press on the hand.
struct TableFixture {
    ScriptedHost host;
    SeededRandom random{12345};
    MavoTable table{host, random};

    TableFixture() { host.table = &table; }

    // Sets the four hands; missing slots stay empty.
    void SetHands(const std::array<std::vector<int>, SeatCount>& hands) {
        table.ResetHands();
        for (int seat = 0; seat < SeatCount; ++seat) {
            for (std::size_t slot = 0; slot < hands[seat].size(); ++slot)
                table.Seats[seat].Cards[slot] = hands[seat][slot];
        }
    }

    // Puts the table in the middle of a contract, as if it had just been chosen.
    void StartContract(int contract, int chooser, int leader) {
        table.CurrentGame = contract;
        table.Chooser = chooser;
        table.Leader = leader;
        table.GamesPlayed = chooser;
        table.ChoosePending = false;
        table.AcceptClicks = true;
        table.Captions.Game = contract;
    }

    static int SlotX(int slot) { return 20 + 74 * slot + 30; }
    void PressSlot(int slot) { table.PlaySlot(slot); }
    // A press at a table point, hit-tested as the window does it.
    void Click(int x, int y, bool humanDone) {
        table.HandleMove(layout::HandSlotAt(x, y), humanDone);
    }
    bool IsLegalClick(int x, int y) const { return table.IsLegalSlot(layout::HandSlotAt(x, y)); }
    bool IsIllegalClick(int x, int y) const {
        return table.IsIllegalSlot(layout::HandSlotAt(x, y));
    }

    // The first slot of the human's hand that may be played now, or -1.
    int FirstLegalSlot() const {
        for (int slot = 0; slot < HandSize; ++slot) {
            if (table.IsLegalSlot(slot))
                return slot;
        }
        return -1;
    }
};

} // namespace mavo::testing
