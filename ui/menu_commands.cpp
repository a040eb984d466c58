// The menu bar and the commands behind it.
#include "dialogs/tfrm_points.h"
#include "dialogs/tfrm_records.h"
#include "ui/accessible_names.h"
#include "ui/app_settings.h"
#include "ui/help_window.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"
#include "ui/window_boxes.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>

#include <iterator>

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

// The trick pauses on offer, the default three seconds first.
struct TrickPauseChoice {
    int milliseconds;
    const char* caption;
};
constexpr TrickPauseChoice TrickPauseChoices[] = {
    {3000, "3 seconds"},
    {1500, "1.5 seconds"},
    {750, "0.75 seconds"},
};

constexpr bool OffersTheRememberedPauses() {
    if (std::size(TrickPauseChoices) != std::size(AppSettings::TrickPauses))
        return false;
    for (std::size_t choice = 0; choice < std::size(TrickPauseChoices); ++choice) {
        if (TrickPauseChoices[choice].milliseconds != AppSettings::TrickPauses[choice])
            return false;
    }
    return TrickPauseChoices[0].milliseconds == mavo::MavoTable::DefaultTrickPauseMs;
}
static_assert(OffersTheRememberedPauses(),
              "the menu offers the pauses the settings keep, the default one first");

} // namespace

void TfrmMavo::BuildTrickPauseMenu(QMenu* options) {
    QMenu* pause = options->addMenu(QStringLiteral("Trick Pause"));
    pause->setObjectName("miTrickPause");
    pause->menuAction()->setObjectName("miTrickPause");
    auto* choices = new QActionGroup(pause);
    choices->setExclusive(true);
    for (const TrickPauseChoice& choice : TrickPauseChoices) {
        QAction* item = pause->addAction(QString::fromLatin1(choice.caption));
        item->setObjectName(QStringLiteral("miTrickPause%1").arg(choice.milliseconds));
        item->setCheckable(true);
        item->setChecked(choice.milliseconds == TrickPauseMs);
        choices->addAction(item);
        const int milliseconds = choice.milliseconds;
        connect(item, &QAction::triggered, this,
                [this, milliseconds] { miTrickPauseClick(milliseconds); });
    }
}

void TfrmMavo::miTrickPauseClick(int milliseconds) {
    TrickPauseMs = milliseconds;
    settings_.setTrickPauseMs(milliseconds);
}

QAction* TfrmMavo::AddItem(QMenu* menu, const QString& caption, void (TfrmMavo::*handler)()) {
    QAction* item = menu->addAction(caption);
    if (handler != nullptr)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfrmMavo::BuildMenu() {
    // No caption carries an access key. New, Exit and Contents have the keys people expect
    // of them, as the platform spells them.
    QMenuBar* bar = menuBar();

    QMenu* game = AddMenu(bar, "miGame", QStringLiteral("Game"));
    QAction* newMatch = AddItem(game, QStringLiteral("New"), &TfrmMavo::miNewClick);
    newMatch->setObjectName("miNew");
    SetStandardShortcut(*newMatch, QKeySequence::New, Qt::CTRL | Qt::Key_N);
    // Saving and loading a match were never offered; the items stay hidden.
    QAction* open = AddItem(game, QStringLiteral("Open"), nullptr);
    open->setObjectName("miOpen");
    open->setVisible(false);
    QAction* save = AddItem(game, QStringLiteral("Save"), nullptr);
    save->setObjectName("miSave");
    save->setVisible(false);
    game->addSeparator()->setObjectName("N1");
    QAction* exit = AddItem(game, QStringLiteral("Exit"), &TfrmMavo::miExitClick);
    exit->setObjectName("miExit");
    SetStandardShortcut(*exit, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

    QMenu* options = AddMenu(bar, "miOptions", QStringLiteral("Options"));
    AddItem(options, QStringLiteral("Player Name"), &TfrmMavo::miPlayerNameClick)
        ->setObjectName("miPlayerName");
    AddItem(options, QStringLiteral("Font"), &TfrmMavo::miFontClick)->setObjectName("miFont");
    AddItem(options, QStringLiteral("Background"), &TfrmMavo::miBackgroundClick)
        ->setObjectName("miBackground");
    options->addSeparator();
    BuildTrickPauseMenu(options);
    QAction* strong = options->addAction(QStringLiteral("Strong Opponents"));
    strong->setObjectName("miStrongOpponents");
    strong->setCheckable(true);
    strong->setChecked(settings_.opponents() == OpponentLevel::Strong);
    connect(strong, &QAction::toggled, this, &TfrmMavo::miStrongOpponentsClick);
    options->addSeparator();
    QAction* scale = options->addAction(QStringLiteral("Scale Table to Window"));
    scale->setObjectName("miScaleToWindow");
    scale->setCheckable(true);
    scale->setChecked(table_->ScaleToWindow());
    connect(scale, &QAction::toggled, this, &TfrmMavo::miScaleToWindowClick);

    QMenu* info = AddMenu(bar, "miInfo", QStringLiteral("Info"));
    QAction* score = AddItem(info, QStringLiteral("Score"), &TfrmMavo::miScoreClick);
    score->setObjectName("miScore");
    score->setStatusTip(QStringLiteral("Score"));
    QAction* top = AddItem(info, QStringLiteral("Top"), &TfrmMavo::miTopClick);
    top->setObjectName("miTop");
    top->setStatusTip(QStringLiteral("Top"));

    QMenu* help = AddMenu(bar, "miHelp", QStringLiteral("Help"), QStringLiteral("Help"));
    QAction* contents = AddItem(help, QStringLiteral("Contents"), &TfrmMavo::miMavoHelpClick);
    contents->setObjectName("miMavoHelp");
    contents->setStatusTip(QStringLiteral("Contents"));
    SetStandardShortcut(*contents, QKeySequence::HelpContents, Qt::Key_F1);
    QAction* about = AddItem(help, QStringLiteral("About.."), &TfrmMavo::About1Click);
    about->setObjectName("About1");
    about->setStatusTip(QStringLiteral("About"));
}

void TfrmMavo::miNewClick() {
    NewMatch();
}

void TfrmMavo::miExitClick() {
    close();
}

void TfrmMavo::miPlayerNameClick() {
    QInputDialog input(this);
    input.setWindowTitle(QStringLiteral("Player Name"));
    input.setLabelText(QStringLiteral("Enter your name:"));
    input.setInputMode(QInputDialog::TextInput);
    // QInputDialog has no length limit of its own; its line edit has.
    if (auto* edit = input.findChild<QLineEdit*>())
        edit->setMaxLength(MaxNameLength);
    NameUnnamedControls(input);
    std::string& name = Seats[mavo::HumanSeat].Name;
    input.setTextValue(QString::fromStdString(name));
    if (input.exec() == QDialog::Accepted && input.textValue().toStdString() != name) {
        name = input.textValue().toStdString();
        settings_.setPlayerName(input.textValue());
    }
    RequestPaint();
}

void TfrmMavo::miFontClick() {
    // Qt's own font dialog, as QFontDialog::getFont makes it, with every control named.
    QFontDialog dialog(fontDialogFont_, this);
    NameUnnamedControls(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont font = dialog.selectedFont();
    fontDialogFont_ = font;
    SetWindowFont(font);
    settings_.setTableFont(font);
}

void TfrmMavo::SetWindowFont(const QFont& font) {
    // From now on the table's texts are in the window's font and its colour, whole: the
    // aqua, bold, 10-point setting of the start is gone for the rest of the run.
    canvas_.Font = font;
    canvas_.FontColor = table_->palette().color(QPalette::WindowText);
    table_->setFont(font);
}

void TfrmMavo::miBackgroundClick() {
    // Qt's own colour dialog, as QColorDialog::getColor makes it, with every control named.
    QColorDialog dialog(this);
    dialog.setCurrentColor(colorDialogColor_);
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
    ShowScores();
}

void TfrmMavo::miTopClick() {
    mavo::ShowTopListDialog(RecordsDir, this);
}

void TfrmMavo::miMavoHelpClick() {
    ShowHelpContents(helpWindow_, this);
}

void TfrmMavo::miScaleToWindowClick(bool checked) {
    settings_.setScaleToWindow(checked);
    table_->SetScaleToWindow(checked);
}

void TfrmMavo::miStrongOpponentsClick(bool checked) {
    const OpponentLevel level = checked ? OpponentLevel::Strong : OpponentLevel::Classic;
    settings_.setOpponents(level);
    SetOpponents(level);
}

void TfrmMavo::About1Click() {
    ShowWindowBox(this, mavo::MessageKind::Information,
                  QStringLiteral("Mavo " MAVO_VERSION "\n"
                                 "A card game of eight contracts, written in C++ with Qt."));
}
