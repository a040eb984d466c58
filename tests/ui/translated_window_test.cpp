// The window in each language it speaks: every menu, dialog and message in that language,
// with nothing left in English but the names that are the same in both.
#include "dialogs/tfrm_points.h"
#include "ui/help_window.h"
#include "ui/translations.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <optional>

namespace {

// A text as it is shown, under a key that says where: the command or dialog, the path to
// the widget and what kind of text it is.
using Texts = std::map<QString, QString>;

// Texts that are the same words in English and in the language: names, and words the two
// share (Qt's own translations keep the colour dialog's "&HTML:"). Everything else must
// differ from the English.
const std::map<QString, QStringList> SameAsEnglish{
    {QStringLiteral("de"), {"Mavo", "Wist", "Levate", "OK", "Info", "Name", "&HTML:"}},
    {QStringLiteral("fr"),
     {"Mavo", "Wist", "Levate", "OK", "Options", "Information", "Date", "Total"}},
    {QStringLiteral("nl"), {"Mavo", "Wist", "Levate", "OK", "Info", "Help", "&HTML:"}},
};

// The computer seats' names are names in every language.
bool HasWords(QString text) {
    for (const char* name : {"Jack", "Sandra", "Ben"})
        text.remove(QLatin1String(name));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

void Add(Texts& texts, const QString& key, const QString& text) {
    if (HasWords(text))
        texts[key] = text;
}

// Everything a window shows in words: its title, labels, buttons, group boxes, lists,
// headers and tabs, and the names it gives screen readers. Line edits and views of
// Qt's own dialogs hold values (a name, font families), not texts of the program.
void CollectTexts(QWidget& window, const QString& where, Texts& texts) {
    Add(texts, where + QStringLiteral(" title"), window.windowTitle());
    int index = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QString key = QStringLiteral("%1 %2#%3 ")
                                .arg(where, QString::fromLatin1(widget->metaObject()->className()))
                                .arg(index++);
        Add(texts, key + QStringLiteral("accessible"), widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, key + QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, key + QStringLiteral("text"), button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(texts, key + QStringLiteral("title"), group->title());
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row)
                Add(texts, key + QStringLiteral("item %1").arg(row), list->item(row)->text());
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                Add(texts, key + QStringLiteral("header %1").arg(column),
                    tree->headerItem()->text(column));
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                Add(texts, key + QStringLiteral("tab %1").arg(tab), tabs->tabText(tab));
        }
    }
}

void CollectMenuTexts(QMenuBar& bar, Texts& texts) {
    for (QAction* item : bar.findChildren<QAction*>()) {
        if (item->objectName().isEmpty())
            continue;
        Add(texts, item->objectName() + QStringLiteral(" text"), item->text());
        Add(texts, item->objectName() + QStringLiteral(" tip"), item->statusTip());
    }
}

// Opens the command's modal dialog or box, takes down its texts and closes it as the
// player would without changing anything.
void CollectCommandTexts(TfrmMavo& window, const char* command, Texts& texts) {
    ModalAnswerer answerer([&](QWidget* modal) {
        CollectTexts(*modal, QString::fromLatin1(command), texts);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            (no != nullptr ? no : box->buttons().value(0))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    });
    window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
    QTest::qWait(10);
}

struct SeenTexts {
    Texts shown;
    // The titles and texts of every box and dialog of the first contract, in order.
    QStringList boxes;
};

// A fresh window in the given language (empty: English) shows every command's texts,
// then a match is started and its first contract played to the standings.
std::optional<SeenTexts> SeeEverything(const QString& language) {
    const Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    if (translations.Language() != language)
        return std::nullopt;
    WindowUnderTest under;
    TfrmMavo& window = under.window;
    if (!ShowAndSettle(window))
        return std::nullopt;

    SeenTexts seen;
    Add(seen.shown, QStringLiteral("window title"), window.windowTitle());
    Add(seen.shown, QStringLiteral("table name"), window.Table()->accessibleName());
    Add(seen.shown, QStringLiteral("table description"), window.Table()->accessibleDescription());
    CollectMenuTexts(*window.menuBar(), seen.shown);
    for (const char* command :
         {"miPlayerName", "miFont", "miBackground", "miScore", "miTop", "About1", "miExit"})
        CollectCommandTexts(window, command, seen.shown);

    window.findChild<QAction*>(QStringLiteral("miMavoHelp"))->trigger();
    auto* help = window.findChild<HelpWindow*>();
    if (help == nullptr)
        return std::nullopt;
    Add(seen.shown, QStringLiteral("help title"), help->windowTitle());
    Add(seen.shown, QStringLiteral("help page"), help->toPlainText());
    delete help;

    ModalAnswerer answerer([&](QWidget* modal) {
        CollectTexts(*modal, QStringLiteral("match %1").arg(seen.boxes.size()), seen.shown);
        seen.boxes << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.boxes << box->text();
        AnswerAsThePlayer(modal);
    });
    if (PlayFirstContractByPresses(window, answerer) < 0)
        return std::nullopt;
    Add(seen.shown, QStringLiteral("table name, played"), window.Table()->accessibleName());
    Add(seen.shown, QStringLiteral("table description, played"),
        window.Table()->accessibleDescription());
    return seen;
}

} // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsLeftInEnglish_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
        QTest::newRow("Dutch") << "nl";
    }

    void nothingIsLeftInEnglish() {
        QFETCH(QString, language);
        const std::optional<SeenTexts> english = SeeEverything(QString());
        QVERIFY(english.has_value());
        const std::optional<SeenTexts> translated = SeeEverything(language);
        QVERIFY(translated.has_value());

        // The same dialogs and boxes came up, the same number of them.
        QCOMPARE(translated->boxes.size(), english->boxes.size());
        QVERIFY(english->boxes.size() > 4);
        QStringList missing;
        QStringList leftInEnglish;
        const QStringList same = SameAsEnglish.at(language);
        for (const auto& [where, text] : english->shown) {
            const auto found = translated->shown.find(where);
            if (found == translated->shown.end())
                missing << where;
            else if (found->second == text && !same.contains(text))
                leftInEnglish << where + QStringLiteral(": ") + text;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1Char('\n'))));
        // The window's own title is the program's name in every language.
        QCOMPARE(translated->shown.at(QStringLiteral("window title")), QStringLiteral("Mavo"));
    }
};

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
