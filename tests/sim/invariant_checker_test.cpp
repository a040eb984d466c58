// The soak's checker must see a broken table, or a clean soak would prove nothing.
#include "engine/scripted_host.h"
#include "invariant_checker.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace mavo::testing {
namespace {

// Starts a match on the table and lets the checker see its New command and deal.
void WatchFreshMatch(TableFixture& fixture, InvariantChecker& checker) {
    // The match starts before the checker is attached, so its New command and its deal are
    // reported by hand below, in that order.
    fixture.table.StartMatch();
    checker.Watch(fixture.table);
    checker.NewCommand(0);
    // The hands are read back from the table after the deal, so the checker's record and the table
    // agree until a test changes one of them.
    sim::Hands hands{};
    for (int seat = 0; seat < SeatCount; ++seat)
        hands[seat] = fixture.table.Seats[seat].Cards;
    checker.Dealt(hands);
}

// One way to spoil a freshly dealt table: apply makes the change, and fault is a part of the
// message that must follow.
struct Breakage {
    const char* name;
    std::function<void(MavoTable&)> apply;
    const char* fault;
};

TEST(InvariantChecker, SeesABrokenTable) {
    const Breakage breakages[] = {
        {"card in two hands", [](MavoTable& t) { t.Seats[1].Cards[0] = t.Seats[0].Cards[0]; },
         "is not (only) in the hand it was dealt to"},
        {"card lost", [](MavoTable& t) { t.Seats[2].Cards[3] = NoCard; },
         "is not (only) in the hand it was dealt to"},
        {"card in a hand and the trick", [](MavoTable& t) { t.Trick[0] = t.Seats[3].Cards[5]; },
         "is not (only) in the hand it was dealt to"},
        {"score out of nowhere", [](MavoTable& t) { t.Seats[3].Score += 50; },
         "a score changed outside a trick or a bonus"},
        {"choice not made", [](MavoTable& t) { t.PlayedGames[2][4] = true; },
         "PlayedGames differs from the choices made"},
    };
    for (const Breakage& breakage : breakages) {
        TableFixture fixture;
        InvariantChecker checker;
        WatchFreshMatch(fixture, checker);
        // Without this check a fault from the fresh deal could pass for the one the breakage
        // should cause.
        ASSERT_EQ(checker.FirstFault(), "") << breakage.name;

        breakage.apply(fixture.table);
        // The change itself tells the checker nothing; this event makes it look at the table
        // again.
        checker.TableErased();
        EXPECT_NE(checker.FirstFault().find(breakage.fault), std::string::npos)
            << breakage.name << ": " << checker.FirstFault();
    }
}

TEST(InvariantChecker, SeesACardPlayedByTheWrongSeat) {
    TableFixture fixture;
    InvariantChecker checker;
    WatchFreshMatch(fixture, checker);
    fixture.table.AcceptClicks = false;
    checker.Beeped();
    // The table must show the choice before the checker hears of it, as PlayedGames is compared
    // with the choices reported.
    fixture.table.PlayedGames[0][Wist] = true;
    fixture.table.CurrentGame = Wist;
    checker.ContractChosen(0, Wist);
    ASSERT_EQ(checker.FirstFault(), "");

    // Seat 1's card turns up in the trick as if seat 0 had played it.
    const int card = fixture.table.Seats[1].Cards[0];
    // The card leaves seat 1's hand as it enters the trick, so it is neither lost nor doubled and
    // the seat is the one thing wrong.
    fixture.table.Trick[0] = card;
    fixture.table.Seats[1].Cards[0] = NoCard;
    checker.CardPlayed(0, card);
    EXPECT_NE(checker.FirstFault().find("a seat played a card that was not dealt to it"),
              std::string::npos)
        << checker.FirstFault();
}

} // namespace
} // namespace mavo::testing
