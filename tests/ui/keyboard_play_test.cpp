// The hand played from the keyboard on the real window: the focus frame on the retained
// surface, the keys that move it and play, and the table as a screen reader reads it.
#include "window_fixture.h"

#include <QAccessible>
#include <QTest>

namespace {

const QColor FrameBlue(0, 90, 255);

QPoint SlotPlace(int slot) {
    return QPoint(20 + 74 * slot, 25);
}

// In a trick contract the human holds hearts and spades seven to ten and Jack the rest of
// both suits; in the layout contract every seat holds one whole suit, the human hearts.
// Sandra has the diamonds and Ben the clubs.
void DealFixedHands(TfrmMavo& window, bool layout) {
    if (layout) {
        window.CardTable().Seats[0].Cards = {0, 1, 2, 3, 4, 5, 6, 7};
        window.CardTable().Seats[1].Cards = {8, 9, 10, 11, 12, 13, 14, 15};
    } else {
        window.CardTable().Seats[0].Cards = {0, 1, 2, 3, 8, 9, 10, 11};
        window.CardTable().Seats[1].Cards = {4, 5, 6, 7, 12, 13, 14, 15};
    }
    window.CardTable().Seats[2].Cards = {16, 17, 18, 19, 20, 21, 22, 23};
    window.CardTable().Seats[3].Cards = {24, 25, 26, 27, 28, 29, 30, 31};
}

// A contract under way with the fixed hands, the human to play next.
void SetUpContract(TfrmMavo& window, int contract, int leader) {
    window.CardTable().StartMatch();
    window.CardTable().ChoosePending = false;
    window.CardTable().CurrentGame = contract;
    window.CardTable().PlayedGames[0][contract] = true;
    window.CardTable().Captions.Game = contract;
    window.CardTable().Leader = leader;
    DealFixedHands(window, contract == mavo::MavoLayout);
    for (int seat = leader; leader != 0 && seat < 4; ++seat)
        window.CardTable().ComputerPlay(window.CardTable().Seats[seat], seat - leader);
    window.CardTable().AcceptClicks = true;
    window.RequestPaint();
}

bool Settled(TfrmMavo& window) {
    return QTest::qWaitFor([&] { return !window.NeedsPaint; });
}

// The slot's card shows as its picture alone, or with the frame drawn over its border.
bool ShowsPlainCard(TfrmMavo& window, int slot) {
    return ShowsPicture(window.Surface(), SlotPlace(slot),
                        window.ImageList.OfCard(window.CardTable().Seats[0].Cards[slot]));
}
bool ShowsFramedCard(TfrmMavo& window, int slot) {
    const QImage& surface = window.Surface();
    const QPoint corner = SlotPlace(slot);
    const QImage picture = window.ImageList.OfCard(window.CardTable().Seats[0].Cards[slot]);
    const QRect frame(corner, picture.size());
    const QRect inside = frame.adjusted(4, 4, -4, -4);
    for (QPoint edge : {frame.topLeft(), frame.bottomRight(), QPoint(frame.center().x(), 27),
                        QPoint(frame.left() + 3, frame.center().y())}) {
        if (surface.pixelColor(edge) != FrameBlue)
            return false;
    }
    return surface.copy(inside) ==
           picture.copy(inside.translated(-corner)).convertToFormat(surface.format());
}

// The window, with the accessibility events it sends about its table noted as they go to
// Qt. (Qt hands them to a screen reader only where the platform has one running, which
// the offscreen platform of the tests never has.)
class ListenedWindow : public QuickWindow {
public:
    using QuickWindow::QuickWindow;
    std::vector<QAccessible::Event> Told;

protected:
    void TableAccessibilityChanged(QAccessible::Event change) override {
        Told.push_back(change);
        TfrmMavo::TableAccessibilityChanged(change);
    }
};

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
private slots:
    void theFrameAppearsAtTheFirstKeyMovesOverTheCardsAndIsErasedCleanly() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SetUpContract(window, mavo::Wist, 0);
        window.CardTable().Seats[0].Cards[1] = mavo::NoCard;
        window.CardTable().Seats[0].Cards[6] = mavo::NoCard;
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), -1);
        QVERIFY(ShowsPlainCard(window, 0));

        // The first key only shows the frame, on the first card.
        QTest::keyClick(window.Table(), Qt::Key_Right);
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), 0);
        QVERIFY(ShowsFramedCard(window, 0));
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), 6);

        // Empty slots are passed over; the frame left behind is gone from the surface.
        const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Right, 2}, {Qt::Key_End, 7},
                                                 {Qt::Key_Left, 5},  {Qt::Key_Right, 7},
                                                 {Qt::Key_Right, 7}, {Qt::Key_Home, 0}};
        int from = 0;
        for (const auto& [key, to] : moves) {
            QTest::keyClick(window.Table(), key);
            QVERIFY(Settled(window));
            QCOMPARE(window.FramedSlot(), to);
            QVERIFY(ShowsFramedCard(window, to));
            if (from != to)
                QVERIFY(ShowsPlainCard(window, from));
            from = to;
        }

        // A mouse press takes the frame away until the next key, which plays nothing.
        QTest::mouseClick(window.Table(), Qt::LeftButton, {}, QPoint(600, 300));
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), -1);
        QVERIFY(ShowsPlainCard(window, 0));
        QTest::keyClick(window.Table(), Qt::Key_Return);
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), 0);
        QCOMPARE(mavo::MavoTable::CardCount(window.CardTable().Seats[0]), 6);
    }

    void returnPlaysTheFramedCardAsAPressAtItsCentre() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        // Jack leads a heart, Sandra and Ben follow: the human must follow hearts.
        SetUpContract(window, mavo::Wist, 1);
        QCOMPARE(window.CardTable().Trick[0], 4);
        ModalAnswerer answerer(AcceptModal);

        QTest::keyClick(window.Table(), Qt::Key_End);
        QTest::keyClick(window.Table(), Qt::Key_End);
        QCOMPARE(window.FramedSlot(), 7);
        QTest::keyClick(window.Table(), Qt::Key_Space);
        QCOMPARE(answerer.Texts, QStringList{"Illegal move !!!"});
        QCOMPARE(window.CardTable().Seats[0].Cards[7], 11);

        // Held down, the key plays nothing more than its first press did.
        QTest::keyClick(window.Table(), Qt::Key_Home);
        QTest::keyEvent(QTest::Press, window.Table(), Qt::Key_Return, {}, -1);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCOMPARE(window.CardTable().Seats[0].Cards[0], mavo::NoCard);
        QCOMPARE(window.Snapshot().HandCaption, QStringLiteral("Hand: Jack"));
        const auto handAfterPlay = window.CardTable().Seats[0].Cards;
        QApplication::sendEvent(window.Table(), &repeat);
        QCOMPARE(window.CardTable().Seats[0].Cards, handAfterPlay);

        // The frame has followed the hand to the next card; Enter plays that one.
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), 1);
        QVERIFY(ShowsFramedCard(window, 1));
        QTest::keyClick(window.Table(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window.CardTable().Seats[0].Cards[1], mavo::NoCard);
        QCOMPARE(answerer.Texts, QStringList{"Illegal move !!!"});
    }

    void theLayoutContractIsPlayedByKeysToo() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowAndSettle(window));
        SetUpContract(window, mavo::MavoLayout, 0);
        ModalAnswerer answerer(AcceptModal);
        QTest::keyClick(window.Table(), Qt::Key_Home);
        QTest::keyClick(window.Table(), Qt::Key_Return);
        QCOMPARE(answerer.Texts, QStringList{"Illegal move !!!"});
        QTest::keyClick(window.Table(), Qt::Key_End);
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(window.Table(), Qt::Key_Left);
        QCOMPARE(window.FramedSlot(), 4);
        QTest::keyClick(window.Table(), Qt::Key_Return);
        QVERIFY(window.CardTable().Laid[mavo::CardOf(mavo::Hearts, mavo::JackRank)]);
        QCOMPARE(window.CardTable().Seats[0].Cards[4], mavo::NoCard);
        QCOMPARE(answerer.Texts, QStringList{"Illegal move !!!"});
        // The frame follows to the queen, which can now be laid beside the jack.
        QVERIFY(Settled(window));
        QCOMPARE(window.FramedSlot(), 5);
        QVERIFY(ShowsFramedCard(window, 5));
    }

    void aScreenReaderReadsTheTableAndHearsOfEveryChange() {
        QTemporaryDir directory;
        mavo::SeededRandom random(7);
        ListenedWindow window(random, (directory.path() + "/mavo").toStdString());
        QVERIFY(ShowAndSettle(window));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window.Table());
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Card table, no match under way"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("No match under way."));

        window.Told.clear();
        SetUpContract(window, mavo::Wist, 2);
        QVERIFY(Settled(window));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Card table, Wist"));
        QCOMPARE(reader->text(QAccessible::Description),
                 QStringLiteral("Current Game: Wist. Sandra has the lead. Your hand: seven of "
                                "hearts, eight of hearts, nine of hearts, ten of hearts, seven of "
                                "spades, eight of spades, nine of spades, ten of spades. Trick: "
                                "Sandra, seven of diamonds; Ben, seven of clubs; You, not played "
                                "yet; Jack, not played yet."));
        QCOMPARE(window.Told, (std::vector<QAccessible::Event>{QAccessible::NameChanged,
                                                               QAccessible::DescriptionChanged}));

        // A repaint that changes the words tells of it; one that does not, stays quiet.
        window.Told.clear();
        QTest::keyClick(window.Table(), Qt::Key_Right);
        QVERIFY(Settled(window));
        QVERIFY(reader->text(QAccessible::Description)
                    .endsWith(QStringLiteral("Framed card: seven of hearts.")));
        window.RequestPaint();
        QVERIFY(Settled(window));
        QTest::keyClick(window.Table(), Qt::Key_End);
        QVERIFY(Settled(window));
        QVERIFY(reader->text(QAccessible::Description)
                    .endsWith(QStringLiteral("Framed card: ten of spades.")));
        QCOMPARE(window.Told, (std::vector<QAccessible::Event>{QAccessible::DescriptionChanged,
                                                               QAccessible::DescriptionChanged}));
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
