// The table drawn on the retained surface: what each kind of contract shows, where, and
// when the repaint timer runs.
#include "window_fixture.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QTest>

namespace {

const QColor Green(0, 128, 0);
const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);

// Top left corner of a hand slot. Cards are 74 pixels wide and stand edge to edge, so slot 0 is at
// x 20 and slot 7 at 20 + 7 * 74 = 538.
QPoint HandPlace(int slot) {
    return QPoint(20 + 74 * slot, 25);
}

// A trick contract under way: seven cards in the hand, slot 3 played out.
void SetUpTrickContract(TfrmMavo& window) {
    window.CardTable().CurrentGame = mavo::Wist;
    // Eight different cards, two of each suit, so that a card drawn in the wrong place can't pass
    // for the right one.
    window.CardTable().Seats[0].Cards = {0, 9, 18, 27, 4, 13, 22, 31};
    window.CardTable().Seats[0].Cards[3] = mavo::NoCard;
    window.CardTable().Trick = {mavo::NoCard, mavo::NoCard, mavo::NoCard, mavo::NoCard};
    window.CardTable().Captions = {mavo::Wist, 1, "Jack"};
}

// Shows the window and draws the trick contract above on it.
bool ShowTrickContract(TfrmMavo& window) {
    // False means the window never settled and nothing was set up, so callers wrap this in QVERIFY
    // to stop there.
    if (!ShowAndSettle(window))
        return false;
    SetUpTrickContract(window);
    // Draws at once instead of waiting for the timer, so the surface can be read as soon as this
    // returns.
    window.RepaintTable();
    return true;
}

} // namespace

// The tests write a position straight into CardTable(), have it drawn, and compare areas of
// Surface() with the pictures in ImageList. RepaintTable() draws before it returns; after
// RequestPaint() or a menu command a test must wait for NeedsPaint to fall before it reads the
// surface. Image(0) is the card back, while OfCard() takes a card number.
class TableDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void beforeTheFirstContractNothingIsDrawn() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        const QImage& surface = table.window.Surface();
        QVERIFY(IsAllColor(surface, table.window.Table()->rect(), Green));
    }

    void aTrickContractShowsHandTrickOpponentsAndCaptions() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        SetUpTrickContract(window);
        // These have to follow SetUpTrickContract, which empties the trick, and come before the
        // repaint, which draws what the table holds at that moment.
        window.CardTable().Trick[0] = 8;
        window.CardTable().Trick[1] = 31;
        window.RepaintTable();
        const QImage& surface = window.Surface();
        const CardImages& images = window.ImageList;

        for (int slot = 0; slot < 8; ++slot)
            QVERIFY2(ShowsPicture(surface, HandPlace(slot),
                                  images.OfCard(window.CardTable().Seats[0].Cards[slot])),
                     qPrintable(QString("hand slot %1").arg(slot)));
        // The loop above compares slot 3 with whatever OfCard gives for NoCard; this pins that
        // picture down as the back.
        QVERIFY(ShowsPicture(surface, HandPlace(3), images.Image(0)));

        // The four trick places start at x 168 and are 74 apart. The two cards played fill the
        // first two, and the places still open show backs.
        QVERIFY(ShowsPicture(surface, QPoint(168, 163), images.OfCard(8)));
        QVERIFY(ShowsPicture(surface, QPoint(242, 163), images.OfCard(31)));
        QVERIFY(ShowsPicture(surface, QPoint(316, 163), images.Image(0)));
        QVERIFY(ShowsPicture(surface, QPoint(390, 163), images.Image(0)));

        for (QPoint back : {QPoint(20, 163), QPoint(538, 163), QPoint(279, 300)})
            QVERIFY(ShowsPicture(surface, back, images.Image(0)));
        // The names under the backs, the human's name and both captions, in aqua.
        for (QPoint text : {QPoint(38, 273), QPoint(563, 273), QPoint(291, 410), QPoint(290, 5),
                            QPoint(20, 385), QPoint(20, 410)})
            QVERIFY2(HasPixelNear(surface, QRect(text, QSize(20, 12)), Aqua),
                     qPrintable(QString("text at %1,%2").arg(text.x()).arg(text.y())));
    }

    void aFreshTrickShowsFourBacks() {
        WindowUnderTest table;
        QVERIFY(ShowTrickContract(table.window));
        for (int position = 0; position < 4; ++position)
            QVERIFY(ShowsPicture(table.window.Surface(), QPoint(168 + 74 * position, 163),
                                 table.window.ImageList.Image(0)));
    }

    void theLayoutContractShowsLaidCardsAndNoOpponents() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.CardTable().CurrentGame = mavo::MavoLayout;
        window.CardTable().Seats[0].Cards = {1, 2, 3, 5, 6, 7, 9, 10};
        window.CardTable().Laid[0] = window.CardTable().Laid[12] = window.CardTable().Laid[31] =
            true;
        window.CardTable().Captions = {mavo::MavoLayout, 1, "Jack"};
        window.RepaintTable();
        const QImage& surface = window.Surface();

        // A laid card stands at x 20 + 74 * rank and y 150 + 50 * suit. Card 12 is suit 1, rank 4,
        // which gives 316 and 200; card 31 is suit 3, rank 7, which gives 538 and 300.
        QVERIFY(ShowsPicture(surface, QPoint(20, 150), window.ImageList.OfCard(0)));
        QVERIFY(ShowsPicture(surface, QPoint(316, 200), window.ImageList.OfCard(12)));
        QVERIFY(ShowsPicture(surface, QPoint(538, 300), window.ImageList.OfCard(31)));
        // Ben's place and Jack's name stay bare, and no hand caption is written.
        QVERIFY(IsAllColor(surface, QRect(538, 163, 74, 100), Green));
        // For Jack only the strip under his place can be checked, since the seven of hearts, laid
        // at 20,150, covers most of the place itself.
        QVERIFY(IsAllColor(surface, QRect(20, 263, 274, 30), Green));
        // Captions still holds "Jack", so this fails if the hand caption is drawn for this
        // contract. The strip ends at y 409, just above the game's caption.
        QVERIFY(IsAllColor(surface, QRect(20, 385, 240, 25), Green));
        QVERIFY(HasPixelNear(surface, QRect(20, 410, 40, 12), Aqua));
        QVERIFY(HasPixelNear(surface, QRect(290, 5, 20, 12), Aqua));
    }

    void aRowCoversTheLowerHalfOfTheRowAbove() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        window.CardTable().CurrentGame = mavo::MavoLayout;
        window.CardTable().Laid.fill(true);
        window.RepaintTable();
        const QImage& surface = window.Surface();
        // Clubs are the lowest row, with nothing laid over them, so their ace must show whole.
        const QImage clubsAce = window.ImageList.OfCard(31);
        QVERIFY(ShowsPicture(surface, QPoint(538, 300), clubsAce));
        const QImage heartsSeven = window.ImageList.OfCard(0);
        // Rows are 50 pixels apart and cards 100 high, so only the top 50 rows of a card show once
        // the card below it is laid. Card 8, the seven of spades, covers the rest of this one.
        QVERIFY(ShowsPicture(surface, QPoint(20, 150), heartsSeven.copy(0, 0, 74, 50)));
        QVERIFY(
            ShowsPicture(surface, QPoint(20, 200), window.ImageList.OfCard(8).copy(0, 0, 74, 50)));
    }

    void anEmptyNameStillFillsItsRectangle() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        SetUpTrickContract(window);
        // A long name is drawn first so that there are old pixels to remove. The canvas writes
        // nothing for an empty text, not even its background, so clearing the name's place can't
        // be left to the text call.
        window.CardTable().Seats[0].Name = "Somebody Long";
        window.RepaintTable();
        QVERIFY(HasPixelNear(window.Surface(), QRect(290, 5, 240, 13), Aqua));
        window.CardTable().Seats[0].Name.clear();
        window.RepaintTable();
        QVERIFY(IsAllColor(window.Surface(), QRect(290, 5, 240, 13), Green));
    }

    void theBackgroundCommandRecoloursFillsAndTextBackgrounds() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowTrickContract(window));

        QList<QColor> startColors;
        // Has to exist before the command runs, because the command opens a modal dialog and the
        // test's next line is reached only once that is answered. A QVERIFY that fails in here
        // leaves the lambda only, not the test.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog);
            startColors << dialog->currentColor();
            dialog->setCurrentColor(Blue);
            dialog->accept();
        });
        window.miBackgroundClick();
        QCOMPARE(window.TableColor(), Blue);
        // The colour is changed by the time the command returns, but the drawing is only
        // requested, so the surface is not read until the repaint is done.
        QTRY_VERIFY(!window.NeedsPaint);
        const QImage& surface = window.Surface();
        // The erase, the caption area's fill and the text cells all take the new colour.
        QVERIFY(IsAllColor(surface, QRect(0, 0, 20, 25), Blue));
        // The bottom four rows of the caption area, which spans y 385 to 429.
        QVERIFY(IsAllColor(surface, QRect(100, 426, 160, 4), Blue));
        QVERIFY(HasPixelNear(surface, QRect(20, 385, 60, 12), Aqua));
        QVERIFY(!HasPixelNear(surface, QRect(20, 385, 240, 45), Green));
        QVERIFY(!HasPixelNear(surface, QRect(290, 5, 240, 13), Green));

        // The dialog starts from its own last choice; the same colour again changes nothing.
        window.miBackgroundClick();
        // The first opening starts at black, not at the table's green. Two entries also prove that
        // the second command did open the dialog, so the checks below are about an unchanged
        // colour and not about a dialog that never came.
        QCOMPARE(startColors, (QList<QColor>{Qt::black, Blue}));
        QVERIFY(!window.NeedsPaint);
        QVERIFY(!window.PaintTimer.isActive());
    }

    // The font dialog opens at the texts' own font; the chosen font replaces it whole,
    // and the texts keep their aqua, since Qt's font dialog offers no colour.
    void theFontCommandReplacesTheFontAndKeepsTheColour() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowTrickContract(window));
        QVERIFY(HasPixelNear(window.Surface(), QRect(290, 5, 40, 13), Aqua));

        QFont offered;
        // Differs from the first font in family, size and weight, so a font replaced only in part
        // would show.
        QFont chosen(QStringLiteral("DejaVu Serif"), 12);
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFontDialog*>(modal);
            QVERIFY(dialog);
            // Read before the next line changes it, or the test would see its own choice.
            offered = dialog->currentFont();
            dialog->setCurrentFont(chosen);
            dialog->accept();
        });
        window.miFontClick();
        QCOMPARE(offered.pointSize(), 10);
        QVERIFY(offered.bold());
        QCOMPARE(window.WindowFont().pointSize(), 12);
        QVERIFY(!window.WindowFont().bold());
        QTRY_VERIFY(!window.NeedsPaint);
        QVERIFY(HasPixelNear(window.Surface(), QRect(290, 5, 60, 16), Aqua));
        // The colour a text would take from the palette if its own were lost along with the old
        // font.
        const QColor windowText = window.Table()->palette().color(QPalette::WindowText);
        QVERIFY(!HasPixelNear(window.Surface(), QRect(290, 5, 240, 16), windowText));

        // The next time, the dialog opens at the font chosen.
        window.miFontClick();
        QCOMPARE(offered.family(), chosen.family());
        QCOMPARE(offered.pointSize(), 12);
    }

    void theTimerRunsOnlyWhileARepaintIsOwed() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        // Built and not shown, the window owes no repaint and its timer settles at once.
        QTRY_VERIFY(!window.PaintTimer.isActive());
        QVERIFY(ShowAndSettle(window));
        QVERIFY(!window.PaintTimer.isActive());
        window.RequestPaint();
        // The request starts the timer at once, with no event needed in between.
        QVERIFY(window.PaintTimer.isActive());
        QTRY_VERIFY(!window.NeedsPaint);
        // Checked without a further wait: the timer must already be stopped when the flag falls.
        QVERIFY(!window.PaintTimer.isActive());

        // The window's own copies to the screen ask for nothing more.
        window.Table()->update();
        // Gives the paint event queued by update() time to arrive; without it the two checks below
        // would pass before anything had happened.
        QTest::qWait(20);
        QVERIFY(!window.NeedsPaint);
        QVERIFY(!window.PaintTimer.isActive());
    }

    void enlargingTheWindowMovesNothing() {
        WindowUnderTest table;
        QVERIFY(ShowAndSettle(table.window));
        TfrmMavo& window = table.window;
        SetUpTrickContract(window);
        window.RequestPaint();
        QTRY_VERIFY(!window.NeedsPaint);
        window.resize(900, 700);
        // The new size reaches the table, then its surface, then the drawing, so each is waited
        // for in that order. NeedsPaint alone could still be false from before the resize.
        QTRY_COMPARE(window.Table()->width(), 900);
        QTRY_VERIFY(window.Surface().width() >= 900);
        QTRY_VERIFY(!window.NeedsPaint);
        const QImage& surface = window.Surface();
        QVERIFY(ShowsPicture(surface, HandPlace(0), window.ImageList.OfCard(0)));
        QVERIFY(ShowsPicture(surface, QPoint(538, 163), window.ImageList.Image(0)));
        // Right of the last card column, which ends at x 611, so it must be plain table colour.
        QVERIFY(IsAllColor(surface, QRect(640, 400, 250, 200), Green));
    }

    void cardPicturesShowWhiteWhereTheStripIsTransparent() {
        WindowUnderTest table;
        const QImage strip(QStringLiteral(":/cards.png"));
        int transparent = 0;
        for (int index = 0; index < CardImages::Count; ++index) {
            const QImage& picture = table.window.ImageList.Image(index);
            QCOMPARE(picture.size(), QSize(74, 100));
            // The strip holds four pictures to a row: index 5 is column 1 of row 1, with its
            // corner at 74,100.
            const QPoint origin((index % 4) * 74, (index / 4) * 100);
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 74; ++x) {
                    // Only fully transparent pixels are compared; partly transparent ones are left
                    // out, as their blended colour is not checked here.
                    if (strip.pixelColor(origin + QPoint(x, y)).alpha() == 0) {
                        ++transparent;
                        QCOMPARE(picture.pixelColor(x, y), QColor(Qt::white));
                    }
                }
            }
        }
        // The rounded corners of every card are transparent in the strip.
        QVERIFY(transparent >= CardImages::Count * 4);
    }

    void theWholeTableClearFillsTheSurface() {
        WindowUnderTest table;
        TfrmMavo& window = table.window;
        QVERIFY(ShowTrickContract(window));
        window.ClearWholeTable();
        QVERIFY(IsAllColor(window.Surface(), window.Surface().rect(), Green));
        // The clear draws directly on the surface and must not leave a repaint owed, which would
        // bring the cards back.
        QVERIFY(!window.NeedsPaint);
    }
};

QTEST_MAIN(TableDrawingTest)
#include "table_drawing_test.moc"
