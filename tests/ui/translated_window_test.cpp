// The window in each language it speaks: every menu, dialog and message in that language
// (the history, its statistics and the score sheet among them, and the reason a match
// cannot be continued), with nothing left in English but the names that are the same in
// both.
#include "dialogs/score_sheet_window.h"
#include "dialogs/tfrm_game_chooser.h"
#include "dialogs/tfrm_points.h"
#include "history/history_database.h"
#include "history/history_location.h"
#include "history/stored_match.h"
#include "ui/help_window.h"
#include "ui/translations.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <map>
#include <memory>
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
    {QStringLiteral("nl"), {"Mavo", "Wist", "Levate", "OK", "Info", "Help", "&HTML:", "Expert"}},
};

void RemoveHistory() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(mavo::history::DefaultHistoryPath() + QLatin1String(suffix));
}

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
// tables and their headers, tabs, charts, and the names it gives screen readers. Line
// edits and views of Qt's own dialogs hold values (a name, font families), not texts of
// the program.
void CollectTexts(QWidget& window, const QString& where, Texts& texts) {
    Add(texts, where + QStringLiteral(" title"), window.windowTitle());
    // Widgets are counted by kind, so that a scroll bar that only a longer translation
    // needs shifts no other key.
    std::map<QString, int> counts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QString kind = QString::fromLatin1(widget->metaObject()->className());
        const QString key = QStringLiteral("%1 %2#%3 ").arg(where, kind).arg(counts[kind]++);
        Add(texts, key + QStringLiteral("accessible"), widget->accessibleName());
        Add(texts, key + QStringLiteral("description"), widget->accessibleDescription());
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
        // The tables and trees of the program's own dialogs (the lists in Qt's own hold
        // values: font families and styles).
        if (auto* view = qobject_cast<QAbstractItemView*>(widget);
            view != nullptr && view->model() != nullptr &&
            (qobject_cast<QTreeView*>(widget) != nullptr ||
             qobject_cast<QTableView*>(widget) != nullptr)) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                Add(texts, key + QStringLiteral("header %1").arg(column),
                    model.headerData(column, Qt::Horizontal).toString());
                for (int row = 0; row < model.rowCount(); ++row)
                    Add(texts, key + QStringLiteral("cell %1,%2").arg(row).arg(column),
                        model.index(row, column).data().toString());
            }
        }
        if (auto* chartView = qobject_cast<QChartView*>(widget)) {
            QChart& chart = *chartView->chart();
            Add(texts, key + QStringLiteral("chart title"), chart.title());
            int axis = 0;
            for (QAbstractAxis* shown : chart.axes()) {
                const QString axisKey = key + QStringLiteral("axis %1 ").arg(axis++);
                Add(texts, axisKey + QStringLiteral("title"), shown->titleText());
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(shown)) {
                    for (int category = 0; category < categories->count(); ++category)
                        Add(texts, axisKey + QString::number(category), categories->at(category));
                }
            }
            int marker = 0;
            for (QLegendMarker* legend : chart.legend()->markers())
                Add(texts, key + QStringLiteral("legend %1").arg(marker++), legend->label());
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
        if (auto* tabs = modal->findChild<QTabWidget*>()) {
            for (int tab = 1; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QTest::qWait(10);
                CollectTexts(*modal, QStringLiteral("%1 tab %2").arg(command).arg(tab), texts);
            }
        }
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
    RemoveHistory();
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

    {
        ModalAnswerer answerer([&](QWidget* modal) {
            CollectTexts(*modal, QStringLiteral("match %1").arg(seen.boxes.size()), seen.shown);
            seen.boxes << modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen.boxes << box->text();
            AnswerAsThePlayer(modal);
        });
        if (PlayFirstContractByPresses(window, answerer) < 0)
            return std::nullopt;
    }
    Add(seen.shown, QStringLiteral("table name, played"), window.Table()->accessibleName());
    Add(seen.shown, QStringLiteral("table description, played"),
        window.Table()->accessibleDescription());

    // The history, now that it holds the match, and the score sheet of its first contract.
    CollectCommandTexts(window, "miHistory", seen.shown);
    window.findChild<QAction*>(QStringLiteral("miScoreSheet"))->trigger();
    auto* sheet = window.findChild<mavo::ScoreSheetWindow*>();
    if (sheet == nullptr)
        return std::nullopt;
    CollectTexts(*sheet, QStringLiteral("score sheet"), seen.shown);
    sheet->close();
    return seen;
}

// The box of a match that cannot be continued: a first contract is played, the match given
// up by New, its totals changed in the history, and the match continued.
std::optional<QString> CannotContinueText(const QString& language) {
    using namespace mavo::history;
    RemoveHistory();
    const Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    WindowUnderTest under;
    TfrmMavo& window = under.window;
    if (!ShowAndSettle(window))
        return std::nullopt;
    ModalAnswerer answerer(AnswerAsThePlayer);
    if (PlayFirstContractByPresses(window, answerer) < 0)
        return std::nullopt;
    window.findChild<QAction*>(QStringLiteral("miNew"))->trigger();
    const qint64 id = ListMatches(HistoryDatabase(DefaultHistoryPath())).back().id;
    {
        HistoryDatabase history(DefaultHistoryPath());
        QSqlQuery query(history.Connection());
        for (const QString& sql :
             {QStringLiteral("UPDATE matches SET state = 'in_play' WHERE id = %1"),
              QStringLiteral("UPDATE contracts SET total_1 = total_1 + 10 WHERE match_id = %1")}) {
            if (!query.exec(sql.arg(id)))
                return std::nullopt;
        }
    }
    answerer.Texts.clear();
    window.ContinueMatch(id);
    if (answerer.Texts.size() != 1)
        return std::nullopt;
    return answerer.Texts.front();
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
            if (found == translated->shown.end()) {
                // A cell may hold no words in the language (a date in figures only).
                if (!where.contains(QLatin1String(" cell ")))
                    missing << where;
            } else if (found->second == text && !same.contains(text)) {
                leftInEnglish << where + QStringLiteral(": ") + text;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1Char('\n'))));
        // The window's own title is the program's name in every language.
        QCOMPARE(translated->shown.at(QStringLiteral("window title")), QStringLiteral("Mavo"));
    }

    void theChoosersTitleFitsInTheLanguage_data() {
        nothingIsLeftInEnglish_data();
        QTest::newRow("English") << "";
    }

    // The chooser is wide enough for its title in a bold title font beside a close box;
    // in English it keeps its designed width. The pays line of the aids is translated.
    void theChoosersTitleFitsInTheLanguage() {
        QFETCH(QString, language);
        const Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
        QCOMPARE(translations.Language(), language);
        mavo::ChooserContent content;
        content.Player = QStringLiteral("Ann");
        content.TableAids = true;
        auto* form = new mavo::TfrmGameChooser(content, nullptr);
        const std::unique_ptr<QWidget> owned(form);
        QFont title = QApplication::font();
        title.setBold(true);
        const QFontMetrics metrics(title);
        QVERIFY2(form->width() >=
                     metrics.horizontalAdvance(form->windowTitle()) + 2 * metrics.height(),
                 qPrintable(form->windowTitle()));
        if (language.isEmpty()) {
            QCOMPARE(form->width(), 154);
            QCOMPARE(mavo::ContractPaysText(mavo::Wist), QStringLiteral("Pays +50 a trick."));
        } else {
            QVERIFY(form->windowTitle() != QLatin1String("Choose a game"));
            QVERIFY(mavo::ContractPaysText(mavo::Wist) != QLatin1String("Pays +50 a trick."));
        }
        // Its controls lie within it.
        for (const QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(form->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void whyAMatchCannotBeContinuedIsSaidInTheLanguage_data() { nothingIsLeftInEnglish_data(); }

    // The reason comes from the replay, not from the box: it is translated too.
    void whyAMatchCannotBeContinuedIsSaidInTheLanguage() {
        QFETCH(QString, language);
        const std::optional<QString> english = CannotContinueText(QString());
        QVERIFY(english.has_value());
        const QString reason = english->section(QStringLiteral(": "), 1);
        QVERIFY2(reason.startsWith(QLatin1String("contract 1 ends with the totals")),
                 qPrintable(*english));
        const std::optional<QString> translated = CannotContinueText(language);
        QVERIFY(translated.has_value());
        for (const QString& words : {QStringLiteral("contract"), QStringLiteral("in the history")})
            QVERIFY2(!translated->contains(words), qPrintable(*translated));
    }
};

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
