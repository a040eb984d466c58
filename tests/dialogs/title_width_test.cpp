// Message boxes as wide as their titles need, and no wider where their text is wider.
#include "dialogs/title_width.h"

#include <QMessageBox>
#include <QTest>

// Shows two boxes with the same title and text, one of them fitted, so that the plain one supplies
// the natural width to compare with.
class TitleWidthTest : public QObject {
    Q_OBJECT
private slots:
    void aBoxIsWideEnoughForItsTitleAndNoWiderThanItsText_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("title longer than the text")
            << QStringLiteral("Informationen zur Bestätigung des Beendens des Spiels") << "Ja";
        QTest::newRow("text longer than the title")
            << "Error" << QString("The history file cannot be opened: ").repeated(3);
    }
    void aBoxIsWideEnoughForItsTitleAndNoWiderThanItsText() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMessageBox plain(QMessageBox::Information, title, text, QMessageBox::Ok);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QMessageBox fitted(QMessageBox::Information, title, text, QMessageBox::Ok);
        // Called before show, so the box already appears at its fitted width.
        mavo::FitBoxToTitle(fitted);
        fitted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fitted));
        QVERIFY2(fitted.width() >= mavo::TitleBarWidth(title),
                 qPrintable(QString::number(fitted.width())));
        // Comparing with the larger of the two widths says that fitting never makes the box
        // narrower.
        QCOMPARE(fitted.width(), std::max(plain.width(), fitted.width()));
        // Fonts decide which case applies: a plain box already wide enough must keep its exact
        // width, and a narrower one must grow.
        if (plain.width() >= mavo::TitleBarWidth(title))
            QCOMPARE(fitted.width(), plain.width());
        else
            QVERIFY(fitted.width() > plain.width());
    }
};

QTEST_MAIN(TitleWidthTest)
#include "title_width_test.moc"
