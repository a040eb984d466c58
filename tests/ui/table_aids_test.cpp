// Table Aids on the real window: the sorted hand and what a press on it plays, the dimmed
// cards refused on the table, the notices in place of boxes, the waits that a key cuts
// short and that key doing nothing else, the last trick, the hint, a whole match by keys.
#include "engine/players/strong_player.h"
#include "engine/seat_view.h"
#include "ui/input_wait.h"
#include "ui/shown_hand.h"
#include "ui/translations.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

namespace layout = mavo::layout;

// The window as the program makes it, with the human's cards noted as they are played.
class AidsWindow : public TfrmMavo {
public:
    using TfrmMavo::TfrmMavo;

    void CardPlayed(int seat, int card) override {
        TfrmMavo::CardPlayed(seat, card);
        if (seat == mavo::HumanSeat)
            HumanCards.push_back(card);
    }
    int ChooseContract() override {
        if (FirstContract != mavo::NoContract && CardTable().GamesPlayed == 0)
            return FirstContract;
        return TfrmMavo::ChooseContract();
    }

    std::vector<int> HumanCards;
    // The contract the human's first chooser takes, when set.
    int FirstContract = mavo::NoContract;
};

struct AidsUnderTest {
    explicit AidsUnderTest(std::uint32_t seed = 7)
        : random(seed), window(random, (directory.path() + QStringLiteral("/mavo")).toStdString()) {
    }
    FreshSettings settings;
    QTemporaryDir directory;
    mavo::SeededRandom random;
    AidsWindow window;
};

void SwitchAids(TfrmMavo& window, bool on) {
    QAction* item = window.findChild<QAction*>("miTableAids");
    QVERIFY(item != nullptr);
    if (item->isChecked() != on)
        item->trigger();
    QCOMPARE(window.TableAidsOn(), on);
}

// Every wait of the window is cut short at once by a key, as an impatient player would;
// the keys are counted.
class ImpatientPlayer {
public:
    explicit ImpatientPlayer(TfrmMavo& window, Qt::Key key = Qt::Key_Return) {
        QObject::connect(&window.Wait(), &InputWait::Started, &window.Wait(), [this, &window, key] {
            QTimer::singleShot(0, &window, [this, &window, key] {
                ++Keys;
                QTest::keyClick(window.Table(), key);
            });
        });
    }
    int Keys = 0;
};

// The move under way (the steps, the pauses, the computer seats' cards) has run its
// course: the table takes the player's next move, or the match is over.
bool MoveOver(TfrmMavo& window) {
    return QTest::qWaitFor(
        [&] { return window.CardTable().AcceptClicks && !window.Wait().Running(); }, 20000);
}

bool Settled(TfrmMavo& window) {
    return QTest::qWaitFor([&] { return !window.NeedsPaint; });
}

// A trick contract under way with these hands, the computer seats from the leader up to
// seat 3 having played; the human to play next.
void SetUpContract(TfrmMavo& window, int contract, int leader,
                   const std::array<std::array<int, 8>, 4>& hands) {
    mavo::MavoTable& table = window.CardTable();
    table.StartMatch();
    table.ChoosePending = false;
    table.CurrentGame = contract;
    table.PlayedGames[0][contract] = true;
    table.Captions.Game = contract;
    table.Leader = leader;
    for (int seat = 0; seat < 4; ++seat)
        table.Seats[seat].Cards = hands[seat];
    for (int seat = leader; leader != 0 && seat < 4; ++seat)
        table.ComputerPlay(table.Seats[seat], seat - leader);
    table.AcceptClicks = true;
    window.RequestPaint();
}

// The human holds hearts and spades seven to ten, unsorted; Jack the rest of both suits.
const std::array<std::array<int, 8>, 4> TwoSuits{{
    {11, 2, 8, 0, 3, 10, 1, 9},
    {4, 5, 6, 7, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22, 23},
    {24, 25, 26, 27, 28, 29, 30, 31},
}};

QPoint PlaceCentre(const TfrmMavo& window, int place) {
    const layout::Point centre = layout::HandSlotCentre(place);
    return WidgetPointOf(window, QPointF(centre.x, centre.y));
}

double MeanLightness(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += image.pixelColor(x, y).lightnessF();
    return sum / (area.width() * area.height());
}

// The card picture at a hand place, darker than the picture itself: dimmed.
bool ShowsDimmed(const TfrmMavo& window, int place, int card) {
    const QImage picture = OverWhite(window.ImageList.OfCard(card));
    const QRect where(QPoint(20 + 74 * place, 25), picture.size());
    return MeanLightness(window.Surface(), where) < MeanLightness(picture, picture.rect()) - 0.1;
}

// The card's picture at a hand place, seen inside the keyboard's frame should it be there.
bool ShowsCardInside(const TfrmMavo& window, int place, int card) {
    const QImage picture = OverWhite(window.ImageList.OfCard(card));
    const QRect inside = picture.rect().adjusted(4, 4, -4, -4);
    return window.Surface().copy(inside.translated(20 + 74 * place, 25)) ==
           picture.copy(inside).convertToFormat(window.Surface().format());
}

// Whether the rules let the human play the card in the slot now.
bool MayPlay(const TfrmMavo& window, int slot) {
    const layout::Point centre = layout::HandSlotCentre(slot);
    return window.IsLegalClick(centre.x, centre.y);
}

} // namespace

class TableAidsTest : public QObject {
    Q_OBJECT
private slots:
    void offByDefaultRememberedAndTheInfoMenuIsTheDefaultOne() {
        AidsUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(!window.TableAidsOn());
        QVERIFY(!window.findChild<QAction*>("miTableAids")->isChecked());
        QVERIFY(!window.findChild<QAction*>("miLastTrick")->isVisible());
        QVERIFY(!window.findChild<QAction*>("miHint")->isVisible());
        SwitchAids(window, true);
        QVERIFY(window.findChild<QAction*>("miLastTrick")->isVisible());
        QVERIFY(window.findChild<QAction*>("miHint")->isVisible());
        QCOMPARE(QSettings("Mavo", "Mavo").value("Table/Aids").toString(), QStringLiteral("true"));
        // The next start opens with the aids on.
        mavo::SeededRandom random(1);
        TfrmMavo next(random, (table.directory.path() + "/mavo").toStdString());
        QVERIFY(next.TableAidsOn());
        QVERIFY(next.findChild<QAction*>("miTableAids")->isChecked());
    }

    // With the aids the window comes back where, as large and as maximised as it was left;
    // without them nothing of it is kept and the window opens at its described size.
    void withTheAidsTheWindowOpensAsItWasLeft() {
        const QRect left(120, 90, 900, 700);
        QSize described;
        {
            AidsUnderTest table;
            SwitchAids(table.window, true);
            QVERIFY(ShowAndSettle(table.window));
            described = table.window.size();
            table.window.setGeometry(left);
            QTRY_COMPARE(table.window.geometry(), left);
            table.window.FormClose();
        }
        {
            mavo::SeededRandom random(1);
            QTemporaryDir directory;
            TfrmMavo next(random, (directory.path() + "/mavo").toStdString());
            QVERIFY(ShowAndSettle(next));
            QCOMPARE(next.geometry(), left);
            next.showMaximized();
            QTRY_VERIFY(next.isMaximized());
            next.FormClose();
        }
        {
            mavo::SeededRandom random(1);
            QTemporaryDir directory;
            TfrmMavo next(random, (directory.path() + "/mavo").toStdString());
            QVERIFY(ShowAndSettle(next));
            QTRY_VERIFY(next.isMaximized());
            // Switched off, the next start is the described one and nothing is stored.
            SwitchAids(next, false);
            next.showNormal();
            next.setGeometry(left.translated(10, 10));
            next.FormClose();
        }
        mavo::SeededRandom random(1);
        QTemporaryDir directory;
        TfrmMavo plain(random, (directory.path() + "/mavo").toStdString());
        QVERIFY(ShowAndSettle(plain));
        QVERIFY(!plain.isMaximized());
        QCOMPARE(plain.size(), described);
    }

    // The Background dialog opens at its own last colour, black at first; with the aids at
    // the table's colour.
    void withTheAidsTheBackgroundDialogOpensAtTheTablesColour() {
        AidsUnderTest table;
        QColor offered;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* colours = qobject_cast<QColorDialog*>(modal))
                offered = colours->currentColor();
            qobject_cast<QDialog*>(modal)->reject();
        });
        table.window.miBackgroundClick();
        QCOMPARE(offered, QColor(Qt::black));
        SwitchAids(table.window, true);
        table.window.miBackgroundClick();
        QCOMPARE(offered, QColor(0, 128, 0));
    }

    // With the aids every menu and item has an access key of its own among its neighbours,
    // F10 opens the first menu; switched off, every text is as it was and F10 is the
    // table's key again.
    void withTheAidsTheMenusHaveAccessKeys() {
        AidsUnderTest table;
        TfrmMavo& window = table.window;
        const auto texts = [&window] {
            QStringList all;
            for (QAction* menu : window.menuBar()->actions()) {
                all << menu->text();
                for (QAction* item : menu->menu()->actions())
                    all << item->text();
            }
            return all;
        };
        const QStringList plain = texts();
        QVERIFY(!plain.join(QString()).contains(QLatin1Char('&')));
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        const auto keyOf = [](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 ? QChar() : text[at + 1].toLower();
        };
        QSet<QChar> barKeys;
        for (QAction* menu : window.menuBar()->actions()) {
            QVERIFY2(!keyOf(menu->text()).isNull(), qPrintable(menu->text()));
            QVERIFY(!barKeys.contains(keyOf(menu->text())));
            barKeys.insert(keyOf(menu->text()));
            QSet<QChar> itemKeys;
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                QVERIFY2(!keyOf(item->text()).isNull(), qPrintable(item->text()));
                QVERIFY2(!itemKeys.contains(keyOf(item->text())), qPrintable(item->text()));
                itemKeys.insert(keyOf(item->text()));
                QCOMPARE(QString(item->text()).remove(QLatin1Char('&')),
                         item->property("mavoPlainText").toString());
            }
        }
        QCOMPARE(window.menuBar()->actions().constFirst()->text(), QStringLiteral("&Game"));
        QTest::keyClick(&window, Qt::Key_F10);
        QTRY_COMPARE(window.menuBar()->activeAction(), window.menuBar()->actions().constFirst());
        window.menuBar()->actions().constFirst()->menu()->close();
        SwitchAids(window, false);
        QCOMPARE(texts(), plain);
    }

    void switchedOffTheTableIsTheDefaultOnePixelForPixel() {
        AidsUnderTest plain;
        AidsUnderTest aided;
        QVERIFY(ShowAndSettle(plain.window));
        QVERIFY(ShowAndSettle(aided.window));
        SwitchAids(aided.window, true);
        for (TfrmMavo* window :
             {static_cast<TfrmMavo*>(&plain.window), static_cast<TfrmMavo*>(&aided.window)})
            SetUpContract(*window, mavo::Wist, 2, TwoSuits);
        QVERIFY(Settled(aided.window));
        QVERIFY(aided.window.Surface() != plain.window.Surface());
        SwitchAids(aided.window, false);
        QVERIFY(Settled(aided.window));
        QVERIFY(Settled(plain.window));
        QCOMPARE(aided.window.Surface(), plain.window.Surface());
    }

    void theHandIsSortedAndClosedUpAndAPressPlaysTheCardShown() {
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        ImpatientPlayer player(window);
        SetUpContract(window, mavo::Wist, 0, TwoSuits);
        QVERIFY(Settled(window));
        const int sorted[] = {0, 1, 2, 3, 8, 9, 10, 11};
        for (int place = 0; place < 8; ++place)
            QVERIFY(ShowsPicture(window.Surface(), QPoint(20 + 74 * place, 25),
                                 window.ImageList.OfCard(sorted[place])));

        // The third card shown is the nine of hearts, in slot 1 of the hand.
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, PlaceCentre(window, 2));
        QVERIFY(MoveOver(window));
        QCOMPARE(window.HumanCards, std::vector<int>{2});
        QCOMPARE(window.CardTable().Seats[0].Cards[1], mavo::NoCard);
        // The rest close up: the places right of the shown cards are the table colour.
        QVERIFY(Settled(window));
        // Jack won and has led a heart: the spades are dimmed.
        const int left[] = {0, 1, 3, 8, 9, 10, 11};
        for (int place = 0; place < 3; ++place)
            QVERIFY(ShowsPicture(window.Surface(), QPoint(20 + 74 * place, 25),
                                 window.ImageList.OfCard(left[place])));
        for (int place = 3; place < 7; ++place)
            QVERIFY(ShowsDimmed(window, place, left[place]));
        QVERIFY(IsAllColor(window.Surface(), QRect(20 + 74 * 7, 25, 74, 100), window.TableColor()));
        // The keys that cut the computer seats' steps and the trick pause short played
        // nothing: the human's one card is the only one gone.
        QVERIFY(player.Keys > 0);
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), 7);
    }

    void aCardThatMayNotBePlayedIsDimmedAndRefusedOnTheTable() {
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        // Jack leads the jack of hearts: the human must follow hearts, so spades are dimmed.
        SetUpContract(window, mavo::Wist, 1, TwoSuits);
        QVERIFY(Settled(window));
        const int sorted[] = {0, 1, 2, 3, 8, 9, 10, 11};
        for (int place = 0; place < 8; ++place)
            QCOMPARE(ShowsDimmed(window, place, sorted[place]), place >= 4);
        // A screen reader hears whose turn it is and what may be played.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window.Table());
        const QString words = reader->text(QAccessible::Description);
        QVERIFY2(words.contains(QStringLiteral("Your turn. Playable: seven of hearts, eight of "
                                               "hearts, nine of hearts, ten of hearts. Cards "
                                               "held: Jack 7, Sandra 7, Ben 7.")),
                 qPrintable(words));
        ModalAnswerer answerer(AcceptModal);
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, PlaceCentre(window, 5));
        QTest::qWait(50);
        QVERIFY(answerer.Titles.isEmpty());
        QCOMPARE(window.Aids().Notice, QStringLiteral("Follow suit: hearts"));
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), 8);
        QVERIFY(Settled(window));
        QVERIFY(HasPixelNear(window.Surface(), QRect(356, 407, 200, 23), QColor(0, 255, 255)));
        QVERIFY(reader->text(QAccessible::Description)
                    .endsWith(QStringLiteral("Notice: Follow suit: hearts.")));
    }

    void theTableSpeaksThePlayersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notice");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Farbe bedienen: Herz");
        // French puts a no-break space before a colon.
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringLiteral("Fournir à la couleur\u00a0: cœur");
        QTest::newRow("Dutch") << QStringLiteral("nl") << QStringLiteral("Kleur bekennen: harten");
    }

    // The refusal on the table and what a screen reader hears are in the player's language.
    void theTableSpeaksThePlayersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, notice);
        const Translations translations(QStringList{language});
        QCOMPARE(translations.Language(), language);
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        SetUpContract(window, mavo::Wist, 1, TwoSuits);
        QVERIFY(Settled(window));
        ModalAnswerer answerer(AcceptModal);
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, PlaceCentre(window, 5));
        QTest::qWait(50);
        QCOMPARE(window.Aids().Notice, notice);
        const QString words =
            QAccessible::queryAccessibleInterface(window.Table())->text(QAccessible::Description);
        QVERIFY2(words.contains(notice), qPrintable(words));
        for (const char* english : {"turn", "Playable", "hearts", "Cards held", "Notice"})
            QVERIFY2(!words.contains(QLatin1String(english)), qPrintable(words));
    }

    void aKeyEndsTheTrickPauseAtOnceAndPlaysNothing() {
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        window.CardTable().TrickPauseMs = 3000;
        SetUpContract(window, mavo::Wist, 1, TwoSuits);
        QVERIFY(Settled(window));
        // The human completes the trick; during its pause Space is pressed, with the frame
        // on a card that Space would otherwise play.
        bool sawFinishedTrick = false;
        QObject::connect(&window.Wait(), &InputWait::Started, &window, [&] {
            QTimer::singleShot(100, &window, [&] {
                sawFinishedTrick = sawFinishedTrick ||
                                   (mavo::MavoTable::CardCount(window.CardTable().Seats[0]) == 7 &&
                                    window.CardTable().Trick[3] != mavo::NoCard);
                QTest::keyClick(window.Table(), Qt::Key_Space);
            });
        });
        QTest::keyClick(window.Table(), Qt::Key_Home);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.Table(), Qt::Key_Return);
        QVERIFY(MoveOver(window));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(sawFinishedTrick);
        QCOMPARE(window.HumanCards, std::vector<int>{0});
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), 7);
        // Jack won with the jack of hearts and leads again; the cleared trick is gone.
        QCOMPARE(window.Aids().Last->winner, 1);
        QVERIFY(window.Aids().Notice.startsWith(QStringLiteral("Trick to Jack: ")));
    }

    void aCloseAskedForDuringAWaitIsAskedOnceTheMoveIsOver() {
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        SetUpContract(window, mavo::Wist, 0, TwoSuits);
        bool askedDuringTheMove = false;
        int questions = 0;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->windowTitle() == QLatin1String("Confirm")) {
                ++questions;
                askedDuringTheMove = askedDuringTheMove || !window.CardTable().AcceptClicks;
                QTest::keyClick(modal, Qt::Key_Escape); // No: the match goes on
                return;
            }
            AcceptModal(modal);
        });
        int waits = 0;
        QObject::connect(&window.Wait(), &InputWait::Started, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                if (waits++ == 0)
                    window.close();
                QTest::keyClick(window.Table(), Qt::Key_Shift);
            });
        });
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, PlaceCentre(window, 0));
        QVERIFY(MoveOver(window));
        QVERIFY(waits > 1);
        QTRY_COMPARE(questions, 1);
        QVERIFY(!askedDuringTheMove);
        QVERIFY(window.isVisible());
    }

    void theLastTrickShowsUntilTheNextKeyWhichPlaysNothing() {
        AidsUnderTest table;
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        ImpatientPlayer player(window);
        SetUpContract(window, mavo::Wist, 1, TwoSuits);
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, PlaceCentre(window, 0));
        QVERIFY(MoveOver(window));
        QVERIFY(window.Aids().Last.has_value());
        const TableAids::FinishedTrick last = *window.Aids().Last;
        QCOMPARE(last.seats, (std::array<int, 4>{1, 2, 3, 0}));
        QVERIFY(Settled(window));
        const int before = mavo::MavoTable::CardCount(window.CardTable().Seats[0]);

        // While the last trick is on show the surface holds its four cards.
        QObject::disconnect(&window.Wait(), nullptr, nullptr, nullptr);
        bool showed = false;
        QObject::connect(&window.Wait(), &InputWait::Started, &window, [&] {
            QTimer::singleShot(20, &window, [&] {
                showed = true;
                for (int position = 0; position < 4; ++position)
                    showed =
                        showed && ShowsPicture(window.Surface(), QPoint(168 + 74 * position, 163),
                                               window.ImageList.OfCard(last.cards[position]));
                QTest::keyClick(window.Table(), Qt::Key_Return);
            });
        });
        QTest::keyClick(window.Table(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(MoveOver(window));
        QVERIFY(showed);
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), before);
        QVERIFY(Settled(window));
        for (int position = 0; position < 4; ++position)
            QVERIFY(ShowsPicture(window.Surface(), QPoint(168 + 74 * position, 163),
                                 window.ImageList.OfCard(window.CardTable().Trick[position])));
    }

    void theHintPlaysTheStrongLevelsCardInEveryContract_data() {
        QTest::addColumn<int>("contract");
        for (int contract = 0; contract < mavo::ContractCount; ++contract)
            QTest::newRow(mavo::MavoTable::GameName(contract).c_str()) << contract;
    }
    void theHintPlaysTheStrongLevelsCardInEveryContract() {
        QFETCH(int, contract);
        AidsUnderTest table(31 + contract);
        AidsWindow& window = table.window;
        window.FirstContract = contract;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        ImpatientPlayer player(window, Qt::Key_Shift);
        ModalAnswerer answerer(AnswerAsThePlayer);
        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(MoveOver(window));
        QCOMPARE(window.CardTable().CurrentGame, contract);
        mavo::players::StrongPlayer strong;
        int hints = 0;
        while (window.CardTable().GamesPlayed == 0 && hints < 20) {
            const mavo::MavoTable& cards = window.CardTable();
            const bool layoutContract = cards.CurrentGame == mavo::MavoLayout;
            const mavo::SeatView view(cards, mavo::HumanSeat,
                                      layoutContract ? mavo::SeatView::Ask::LayoutCard
                                                     : mavo::SeatView::Ask::TrickCard);
            const int expected = layoutContract ? strong.LayoutCard(view) : strong.TrickCard(view);
            const int card = cards.Seats[0].Cards[expected];
            QTest::keyClick(window.Table(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(window.FramedSlot(), expected);
            const std::size_t played = window.HumanCards.size();
            QTest::keyClick(window.Table(), Qt::Key_Return);
            QVERIFY(MoveOver(window));
            QVERIFY(window.HumanCards.size() > played);
            QCOMPARE(window.HumanCards[played], card);
            ++hints;
        }
        QCOMPARE(window.CardTable().GamesPlayed, 1);
        QVERIFY(!answerer.Titles.contains(QStringLiteral("Error")));
        QVERIFY(!answerer.Titles.contains(QStringLiteral("Information")));
    }

    void inThePlayersChooserTheHintKeyTicksTheStrongLevelsContract() {
        AidsUnderTest table(5);
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        int expected = mavo::NoContract;
        int ticked = mavo::NoContract;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* games = modal->findChild<QListWidget*>();
            if (games != nullptr && games->isEnabled()) {
                mavo::players::StrongPlayer strong;
                expected = strong.Contract(mavo::SeatView(window.CardTable(), mavo::HumanSeat,
                                                          mavo::SeatView::Ask::Contract));
                QTest::keyClick(modal->focusWidget(), Qt::Key_H,
                                Qt::ControlModifier | Qt::ShiftModifier);
                for (int row = 0; row < games->count(); ++row) {
                    if (games->item(row)->checkState() == Qt::Checked)
                        ticked = row;
                }
                // Nothing ticked would leave the dialog open: the check below then fails.
                if (ticked == mavo::NoContract) {
                    AnswerAsThePlayer(modal);
                    return;
                }
            }
            AcceptModal(modal);
        });
        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(MoveOver(window));
        QVERIFY(expected != mavo::NoContract);
        QCOMPARE(ticked, expected);
        QCOMPARE(window.CardTable().CurrentGame, expected);
    }

    // At a match's end the top ten marks the new entry, and its "New Match" (Return)
    // starts the next match: the chooser of its first contract comes up.
    void theTopTensNewMatchStartsTheNextMatch() {
        AidsUnderTest table(9);
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SwitchAids(window, true);
        QStringList markedRows;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->windowTitle() == QLatin1String("Top")) {
                auto* list = modal->findChild<QTreeWidget*>();
                for (const QTreeWidgetItem* row : list->selectedItems()) {
                    if (row->font(0).bold())
                        markedRows << row->text(0) + QLatin1Char('|') + row->text(1);
                }
                QTest::keyClick(list, Qt::Key_Return);
                return;
            }
            AnswerAsThePlayer(modal);
        });
        window.CardTable().Seats[mavo::HumanSeat].Name = "Ann";
        window.CardTable().Seats[mavo::HumanSeat].Score = 510;
        window.RecordMatchResult();
        QCOMPARE(markedRows, QStringList{QStringLiteral("Ann|510")});
        QCOMPARE(answerer.Titles.count(QStringLiteral("Choose a game")), 0);
        QTRY_VERIFY(answerer.Titles.count(QStringLiteral("Choose a game")) >= 1);
        QCOMPARE(window.CardTable().Seats[mavo::HumanSeat].Score, 0);
    }

    void aWholeMatchIsPlayedByKeysAloneWithNoBoxButTheEnd() {
        AidsUnderTest table(77);
        AidsWindow& window = table.window;
        QVERIFY(ShowAndSettle(window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        SwitchAids(window, true);
        ImpatientPlayer impatient(window, Qt::Key_Space);
        int choices = 0;
        bool handShownAtEveryChoice = true;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* games = modal->findChild<QListWidget*>();
            if (games != nullptr && games->isEnabled()) {
                // The new hand is on the table before the player chooses.
                const mavo::ShownHand hand = window.ShownHand();
                for (int place = 0; place < hand.Count; ++place)
                    handShownAtEveryChoice =
                        handShownAtEveryChoice &&
                        ShowsCardInside(window, place, hand.Cards.Cards[place]);
                handShownAtEveryChoice = handShownAtEveryChoice && hand.Count == 8;
                const int steps = 1 + choices++ % 3;
                for (int step = 0; step < steps; ++step)
                    QTest::keyClick(modal->focusWidget(), Qt::Key_Down);
                QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            } else if (modal->windowTitle() == QLatin1String("Top")) {
                QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_W,
                                Qt::ControlModifier);
            } else {
                QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal,
                                Qt::Key_Return);
            }
        });

        QTest::keyClick(window.Table(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(MoveOver(window));
        int plays = 0;
        while (!window.CardTable().MatchOver() && plays < 2000) {
            // The first card the rules allow, found with the frame walking the shown hand.
            const mavo::ShownHand hand = window.ShownHand();
            int target = -1;
            for (int place = 0; place < hand.Count && target < 0; ++place) {
                if (MayPlay(window, hand.SlotAt(place)))
                    target = hand.SlotAt(place);
            }
            QVERIFY2(target >= 0, "the human's turn always offers a card");
            QTest::keyClick(window.Table(), Qt::Key_Home);
            if (window.FramedSlot() != hand.SlotAt(0))
                QTest::keyClick(window.Table(), Qt::Key_Home);
            while (window.FramedSlot() != target) {
                const int before = hand.PlaceOf(window.FramedSlot());
                QTest::keyClick(window.Table(), Qt::Key_Right);
                QVERIFY(hand.PlaceOf(window.FramedSlot()) > before);
            }
            const int card = window.CardTable().Seats[0].Cards[target];
            const std::size_t playedBefore = window.HumanCards.size();
            QTest::keyClick(window.Table(), Qt::Key_Return);
            QVERIFY(MoveOver(window));
            ++plays;
            QVERIFY(window.HumanCards.size() > playedBefore);
            QCOMPARE(window.HumanCards[playedBefore], card);
        }
        QVERIFY(window.CardTable().MatchOver());
        QVERIFY(impatient.Keys > 0);
        QVERIFY(handShownAtEveryChoice);
        QCOMPARE(answerer.Titles.count(QStringLiteral("Score")), 32);
        QCOMPARE(answerer.Titles.count(QStringLiteral("Choose a game")), 32);
        // No pass, skip, finish or refusal needed a box; Game Over names the winner.
        QVERIFY(!answerer.Titles.contains(QStringLiteral("Information")));
        QVERIFY(!answerer.Titles.contains(QStringLiteral("Error")));
        const auto gameOver =
            std::find_if(answerer.Texts.begin(), answerer.Texts.end(),
                         [](const QString& text) { return text.startsWith("Game Over !!!\n"); });
        QVERIFY(gameOver != answerer.Texts.end());
        QVERIFY(gameOver->contains(QStringLiteral(" the match with ")) ||
                gameOver->contains(QStringLiteral(" share the win with ")));
        QCOMPARE(answerer.Titles.last(), QStringLiteral("Top"));
    }
};

QTEST_MAIN(TableAidsTest)
#include "table_aids_test.moc"
