// The menu bar and the commands behind it.
#include "dialogs/tfrm_points.h"
#include "dialogs/tfrm_records.h"
#include "engine/players/player_kinds.h"
#include "engine/trick_pauses.h"
#include "ui/accessible_names.h"
#include "ui/app_settings.h"
#include "ui/help_window.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"
#include "ui/window_boxes.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>

#include <string>

namespace {

constexpr int MaxNameLength = 255;

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, const QString& hint = {}) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

// The platform's keys for a standard command; the usual key where the platform has none.
void SetStandardShortcut(QAction& item, QKeySequence::StandardKey standard, QKeyCombination usual) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty())
        item.setShortcut(QKeySequence(usual));
    else
        item.setShortcuts(keys);
}

// The window's labels of the player kinds, for the translators: the registry is the
// engine's and speaks English.
[[maybe_unused]] constexpr const char* PlayerKindLabels[] = {
    QT_TRANSLATE_NOOP("TfrmMavo", "Classic"), QT_TRANSLATE_NOOP("TfrmMavo", "Casual"),
    QT_TRANSLATE_NOOP("TfrmMavo", "Strong"), QT_TRANSLATE_NOOP("TfrmMavo", "Expert")};

} // namespace

void TfrmMavo::BuildTrickPauseMenu(QMenu* options) {
    QMenu* pause = options->addMenu(tr("Trick Pause"));
    pause->setObjectName("miTrickPause");
    pause->menuAction()->setObjectName("miTrickPause");
    auto* choices = new QActionGroup(pause);
    choices->setExclusive(true);
    for (const int milliseconds : mavo::TrickPauses) {
        // "3 seconds", "1.5 seconds", "0.75 seconds"
        QAction* item = pause->addAction(tr("%1 seconds").arg(milliseconds / 1000.0));
        item->setObjectName(QStringLiteral("miTrickPause%1").arg(milliseconds));
        item->setCheckable(true);
        item->setChecked(milliseconds == cardTable_.TrickPauseMs);
        choices->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, milliseconds] { miTrickPauseClick(milliseconds); });
    }
}

void TfrmMavo::miTrickPauseClick(int milliseconds) {
    cardTable_.TrickPauseMs = milliseconds;
    settings_.setTrickPauseMs(milliseconds);
}

void TfrmMavo::BuildOpponentsMenu(QMenu* options) {
    // One item for each level the window offers, exactly one of them ticked: Classic, the
    // described play, until another is chosen.
    QMenu* levels = options->addMenu(tr("Opponents"));
    levels->setObjectName("miOpponents");
    levels->menuAction()->setObjectName("miOpponents");
    auto* kinds = new QActionGroup(levels);
    opponentsItems_ = kinds;
    kinds->setExclusive(true);
    const std::string chosen = settings_.opponents().toStdString();
    for (const mavo::players::PlayerKind& kind : mavo::players::PlayerKinds()) {
        if (kind.windowLabel.empty())
            continue;
        const std::string label(kind.windowLabel);
        QAction* item = levels->addAction(tr(label.c_str()));
        item->setObjectName(QStringLiteral("miOpponents") + QString::fromStdString(label));
        item->setCheckable(true);
        item->setChecked(chosen == kind.name);
        item->setData(
            QString::fromUtf8(kind.name.data(), static_cast<qsizetype>(kind.name.size())));
        kinds->addAction(item);
        const std::string_view name = kind.name;
        connect(item, &QAction::triggered, this, [this, name] { miOpponentsClick(name); });
    }
}

void TfrmMavo::miOpponentsClick(std::string_view kind) {
    settings_.setOpponents(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())));
    const std::string before = opponentsKind_;
    SetOpponents(kind);
    // A change in the middle of a match alters its play from here on.
    if (opponentsKind_ != before)
        history_.PlayersChanged(WindowHistory::WindowKinds(opponentsKind_));
}

QAction* TfrmMavo::AddItem(QMenu* menu, const QString& caption, void (TfrmMavo::*handler)()) {
    QAction* item = menu->addAction(caption);
    if (handler != nullptr)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfrmMavo::BuildMenu() {
    // No caption carries an access key (Table Aids add them). New, Exit and Contents have the keys
    // people expect of them, as the platform spells them.
    QMenuBar* bar = menuBar();

    QMenu* game = AddMenu(bar, "miGame", tr("Game"));
    QAction* newMatch = AddItem(game, tr("New"), &TfrmMavo::miNewClick);
    newMatch->setObjectName("miNew");
    SetStandardShortcut(*newMatch, QKeySequence::New, Qt::CTRL | Qt::Key_N);
    miContinueLast_ = AddItem(game, tr("Continue Last Match"), &TfrmMavo::miContinueLastClick);
    miContinueLast_->setObjectName("miContinueLast");
    miContinueLast_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    // Greyed until the history has been looked at, once the window shows. Table Aids'
    // own: without the aids the Game menu is the default one and the keys do nothing.
    miContinueLast_->setEnabled(false);
    miContinueLast_->setVisible(settings_.tableAids());
    connect(game, &QMenu::aboutToShow, this, &TfrmMavo::ShowContinueLast);
    miUndo_ = AddItem(game, tr("Undo"), &TfrmMavo::miUndoClick);
    miUndo_->setObjectName("miUndo");
    miUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Table Aids' own as well, and greyed until there is something to take back.
    miUndo_->setEnabled(false);
    miUndo_->setVisible(settings_.tableAids());
    connect(game, &QMenu::aboutToShow, this, &TfrmMavo::ShowUndo);
    // Tables with friends are Table Aids' own too: the default Game menu stays as it is.
    miHostTable_ = AddItem(game, tr("Host a Table…"), &TfrmMavo::miHostTableClick);
    miHostTable_->setObjectName("miHostTable");
    miHostTable_->setVisible(settings_.tableAids());
    miJoinTable_ = AddItem(game, tr("Join a Table…"), &TfrmMavo::miJoinTableClick);
    miJoinTable_->setObjectName("miJoinTable");
    miJoinTable_->setVisible(settings_.tableAids());
    // Saving and loading a match were never offered; the items stay hidden.
    QAction* open = AddItem(game, tr("Open"), nullptr);
    open->setObjectName("miOpen");
    open->setVisible(false);
    QAction* save = AddItem(game, tr("Save"), nullptr);
    save->setObjectName("miSave");
    save->setVisible(false);
    game->addSeparator()->setObjectName("N1");
    QAction* exit = AddItem(game, tr("Exit"), &TfrmMavo::miExitClick);
    exit->setObjectName("miExit");
    SetStandardShortcut(*exit, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

    QMenu* options = AddMenu(bar, "miOptions", tr("Options"));
    AddItem(options, tr("Player Name"), &TfrmMavo::miPlayerNameClick)
        ->setObjectName("miPlayerName");
    AddItem(options, tr("Font"), &TfrmMavo::miFontClick)->setObjectName("miFont");
    AddItem(options, tr("Background"), &TfrmMavo::miBackgroundClick)->setObjectName("miBackground");
    options->addSeparator();
    BuildTrickPauseMenu(options);
    BuildOpponentsMenu(options);
    QAction* aids = options->addAction(tr("Table Aids"));
    aids->setObjectName("miTableAids");
    aids->setCheckable(true);
    aids->setChecked(settings_.tableAids());
    connect(aids, &QAction::toggled, this, &TfrmMavo::miTableAidsClick);
    options->addSeparator();
    QAction* scale = options->addAction(tr("Scale Table to Window"));
    scale->setObjectName("miScaleToWindow");
    scale->setCheckable(true);
    scale->setChecked(table_->ScaleToWindow());
    connect(scale, &QAction::toggled, this, &TfrmMavo::miScaleToWindowClick);
    // Last, so that every item before it keeps its place.
    QAction* animate = options->addAction(tr("Animate Cards"));
    animate->setObjectName("miAnimateCards");
    animate->setCheckable(true);
    animate->setChecked(settings_.animate());
    connect(animate, &QAction::toggled, this, &TfrmMavo::miAnimateCardsClick);

    QMenu* info = AddMenu(bar, "miInfo", tr("Info"));
    QAction* score = AddItem(info, tr("Score"), &TfrmMavo::miScoreClick);
    score->setObjectName("miScore");
    score->setStatusTip(tr("Score"));
    QAction* top = AddItem(info, tr("Top"), &TfrmMavo::miTopClick);
    top->setObjectName("miTop");
    top->setStatusTip(tr("Top"));
    QAction* sheet = AddItem(info, tr("Score Sheet"), &TfrmMavo::miScoreSheetClick);
    sheet->setObjectName("miScoreSheet");
    sheet->setStatusTip(tr("Score Sheet"));
    // No platform gives Ctrl+J a standard meaning.
    sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    QAction* history = AddItem(info, tr("History"), &TfrmMavo::miHistoryClick);
    history->setObjectName("miHistory");
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    BuildAidsMenu(info);

    QMenu* help = AddMenu(bar, "miHelp", tr("Help"), tr("Help"));
    QAction* contents = AddItem(help, tr("Contents"), &TfrmMavo::miMavoHelpClick);
    contents->setObjectName("miMavoHelp");
    contents->setStatusTip(tr("Contents"));
    SetStandardShortcut(*contents, QKeySequence::HelpContents, Qt::Key_F1);
    QAction* about = AddItem(help, tr("About.."), &TfrmMavo::About1Click);
    about->setObjectName("About1");
    about->setStatusTip(tr("About"));

    // With Table Aids: F10 opens the first menu.
    menuKey_ = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey_, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    ShowAccessKeys(settings_.tableAids());
}

void TfrmMavo::miNewClick() {
    // The history keeps the match from its start (the generator's state, who plays each
    // seat), and the match in play so far is given up there.
    random_.SeedNewMatch();
    history_.StartMatch(random_.State(), cardTable_.Seats[mavo::HumanSeat].Name,
                        WindowHistory::WindowKinds(opponentsKind_));
    scoreSheet_.MatchStarted(cardTable_);
    aids_.StartMatch();
    matchBegun_ = true;
    matchUndos_ = 0;
    // The match given up is the last one to continue now.
    ShowContinueLast();
    cardTable_.NewMatch();
}

void TfrmMavo::miContinueLastClick() {
    if (const std::optional<qint64> last = history_.LastUnfinished())
        ContinueMatch(*last);
    ShowContinueLast();
}

void TfrmMavo::ShowContinueLast() {
    // Without the aids neither the item nor the line shows: the history is not read.
    const bool any = aids_.On && history_.LastUnfinished().has_value();
    if (miContinueLast_ != nullptr)
        miContinueLast_->setEnabled(any);
    const QString line =
        aids_.On && any && !matchBegun_
            ? tr("An unfinished match can be continued: Game > Continue Last Match (%1).")
                  .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)
                           .toString(QKeySequence::NativeText))
            : QString();
    if (line != aids_.StartLine) {
        aids_.StartLine = line;
        // The line's place is cleared with it: the table is drawn anew.
        ClearWholeTable();
        RequestPaint();
    }
}

void TfrmMavo::miExitClick() {
    close();
}

void TfrmMavo::miPlayerNameClick() {
    QInputDialog input(this);
    input.setWindowTitle(tr("Player Name"));
    input.setLabelText(tr("Enter your name:"));
    input.setInputMode(QInputDialog::TextInput);
    // QInputDialog has no length limit of its own; its line edit has.
    if (auto* edit = input.findChild<QLineEdit*>())
        edit->setMaxLength(MaxNameLength);
    NameUnnamedControls(input);
    std::string& name = cardTable_.Seats[mavo::HumanSeat].Name;
    input.setTextValue(QString::fromStdString(name));
    if (input.exec() == QDialog::Accepted && input.textValue().toStdString() != name) {
        name = input.textValue().toStdString();
        settings_.setPlayerName(input.textValue());
        scoreSheet_.NamesChanged(cardTable_);
        // The name reaches the captions and the layout contract's finishing order.
        history_.NameChanged(name);
    }
    RequestPaint();
}

void TfrmMavo::miFontClick() {
    // Qt's own font dialog, as QFontDialog::getFont makes it, with every control named,
    // opened at the font the table's texts have now.
    // The family the texts are really drawn in, so that the dialog finds it in its list
    // (a missing face such as "MS Sans Serif" is drawn in a substitute).
    QFont current = canvas_.Font;
    current.setFamily(QFontInfo(canvas_.Font).family());
    QFontDialog dialog(current, this);
    NameUnnamedControls(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont font = dialog.selectedFont();
    SetWindowFont(font);
    settings_.setTableFont(font);
}

void TfrmMavo::SetWindowFont(const QFont& font) {
    // From now on the table's texts are in this font, whole (the bold, 10-point setting
    // of the start is gone). Qt's font dialog offers no colour, so they keep theirs.
    canvas_.Font = font;
    table_->setFont(font);
    scoreSheet_.FontChanged(canvas_.Font);
}

void TfrmMavo::miBackgroundClick() {
    // Qt's own colour dialog, as QColorDialog::getColor makes it, with every control named.
    QColorDialog dialog(this);
    // The dialog keeps its own last colour (black at first); with Table Aids it opens at
    // the table's colour, the one the player would start from.
    dialog.setCurrentColor(aids_.On ? TableColor() : colorDialogColor_);
    NameUnnamedControls(dialog);
    dialog.exec();
    const QColor color = dialog.selectedColor();
    if (!color.isValid())
        return;
    colorDialogColor_ = color;
    if (color == TableColor())
        return;
    SetTableColor(color);
    settings_.setTableColour(color);
}

void TfrmMavo::SetTableColor(const QColor& color) {
    if (color == canvas_.BrushColor)
        return;
    canvas_.BrushColor = color;
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, color);
    table_->setPalette(palette);
}

void TfrmMavo::miScoreClick() {
    // The standings only: the end of a contract (the history, the score sheet) is the
    // table's ShowScores.
    mavo::ShowScoreDialog(cardTable_, this);
}

void TfrmMavo::miTopClick() {
    mavo::ShowTopListDialog(RecordsDir, this);
}

void TfrmMavo::miScoreSheetClick() {
    scoreSheet_.Show(cardTable_, canvas_.Font, this);
}

void TfrmMavo::miMavoHelpClick() {
    ShowHelpContents(helpWindow_, this);
}

void TfrmMavo::miScaleToWindowClick(bool checked) {
    settings_.setScaleToWindow(checked);
    table_->SetScaleToWindow(checked);
}

void TfrmMavo::About1Click() {
    ShowWindowBox(this, mavo::MessageKind::Information,
                  tr("Mavo %1\nA card game of eight contracts, written in C++ with Qt.")
                      .arg(QStringLiteral(MAVO_VERSION)));
}
