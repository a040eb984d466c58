// The drawing primitives of the table's retained surface.
#include "ui/table_canvas.h"
#include "window_fixture.h"

#include <QTest>

namespace {
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
} // namespace

// Each test builds its own canvas from a size and a first fill colour, sets the brush, draws, and
// reads the pixels back through Image(). The brush differs from the fill, so a pixel's colour
// tells which of the two put it there.
class TableCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void fillRectLeavesItsRightAndBottomEdges() {
        TableCanvas canvas(QSize(50, 50), Green);
        canvas.BrushColor = Red;
        // The last two arguments are the right and bottom edges, not a width and height: this
        // paints x 10 to 19 and y 10 to 29, so column 20 and row 30 are the first left green.
        canvas.FillRect(10, 10, 20, 30);
        QVERIFY(IsAllColor(canvas.Image(), QRect(10, 10, 10, 20), Red));
        QCOMPARE(canvas.Image().pixelColor(20, 15), Green);
        QCOMPARE(canvas.Image().pixelColor(15, 30), Green);
        QCOMPARE(canvas.Image().pixelColor(9, 9), Green);
    }

    void textIsOpaqueOverItsWholeCell() {
        TableCanvas canvas(QSize(200, 60), Red);
        canvas.BrushColor = Green;
        canvas.Font = QFont(QStringLiteral("DejaVu Sans"), 10);
        canvas.Font.setBold(true);
        canvas.FontColor = QColor(0, 255, 255);
        canvas.TextOut(10, 20, QStringLiteral("Sandra"));
        const QFontMetrics metrics(canvas.Font, &canvas.Image());
        // Measured against the image itself, so that the metrics use the resolution the text was
        // drawn at.
        const QRect cell(10, 20, metrics.horizontalAdvance("Sandra"), metrics.height());
        QVERIFY(!HasPixelNear(canvas.Image(), cell, Red));
        QVERIFY(HasPixelNear(canvas.Image(), cell, canvas.FontColor));
        // Nothing outside the cell is touched.
        QVERIFY(IsAllColor(canvas.Image(), QRect(0, 0, 200, 20), Red));
        QVERIFY(IsAllColor(canvas.Image(), QRect(cell.right() + 1, 20, 10, cell.height()), Red));
    }

    void anEmptyTextWritesNothing() {
        TableCanvas canvas(QSize(40, 40), Red);
        canvas.BrushColor = Green;
        canvas.TextOut(5, 5, QString());
        QVERIFY(IsAllColor(canvas.Image(), canvas.Image().rect(), Red));
    }

    void growingKeepsTheDrawingAndFillsTheNewArea() {
        TableCanvas canvas(QSize(40, 40), Green);
        canvas.BrushColor = Red;
        canvas.FillRect(0, 0, 10, 10);
        canvas.EnsureSize(QSize(80, 30));
        // Each dimension only grows: asking 40x40 for 80x30 gives 80x40.
        QCOMPARE(canvas.Image().size(), QSize(80, 40));
        QVERIFY(IsAllColor(canvas.Image(), QRect(0, 0, 10, 10), Red));
        QCOMPARE(canvas.Image().pixelColor(20, 20), Green);
        // The new columns, x 40 to 79, take the current brush, not the colour the canvas was built
        // with.
        QVERIFY(IsAllColor(canvas.Image(), QRect(40, 0, 40, 40), Red));
    }

    void lockedDrawingLandsOnTheSurface() {
        TableCanvas canvas(QSize(40, 40), Green);
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        canvas.Lock();
        canvas.Draw(5, 5, picture);
        canvas.Unlock();
        QVERIFY(ShowsPicture(canvas.Image(), QPoint(5, 5), picture));
    }
};

QTEST_MAIN(TableCanvasTest)
#include "table_canvas_test.moc"
