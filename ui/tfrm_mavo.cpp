#include "ui/tfrm_mavo.h"

#include "dialogs/table_texts.h"
#include "dialogs/tfrm_game_chooser.h"
#include "dialogs/tfrm_points.h"
#include "dialogs/tfrm_records.h"
#include "engine/players/player_kinds.h"
#include "history/history_location.h"
#include "history/match_replay.h"
#include "records/records_file.h"
#include "ui/app_settings.h"
#include "ui/input_wait.h"
#include "ui/records_location.h"
#include "ui/table_view.h"
#include "ui/window_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QtMath>

namespace {

// The table's colour as the window opens.
const QColor TableGreen(0, 128, 0);
// The texts of the table until the Font command replaces them.
const QColor TableTextAqua(0, 255, 255);
constexpr int TableTextPointSize = 10;

// The window's own font, and the font dialog's first choice: where the face is missing,
// fontconfig substitutes the system's sans-serif face.
QFont DesignFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

TfrmMavo::TfrmMavo(mavo::RandomSource& random, const std::string& executablePath, QWidget* parent)
    : QMainWindow(parent), random_(random), cardTable_(*this, random),
      history_(mavo::history::DefaultHistoryPath(),
               [this](const QString& failure) {
                   ShowWindowBox(this, mavo::MessageKind::Error, failure);
               }),
      canvas_(QSize(OuterWidth, OuterHeight), TableGreen), renderer_(canvas_, ImageList) {
    setWindowTitle(QStringLiteral("Mavo"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/mavo.png"));
    icon.addFile(QStringLiteral(":/mavo-32.png"));
    setWindowIcon(icon);

    table_ = new TableView(canvas_, this);
    table_->setFont(DesignFont());
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, TableGreen);
    table_->setPalette(palette);
    setCentralWidget(table_);
    controller_ = std::make_unique<TableController>(
        cardTable_, aids_, table_,
        TableController::Window{[this] { Beep(); }, [this] { RequestPaint(); },
                                [this] { RepaintNow(); }, [this] { CloseIfOwed(); }});
    animator_ = new CardAnimator(table_, canvas_, ImageList, controller_->Wait());
    table_->SetOverlay(
        [this](QPainter& painter, const QRegion& part) { animator_->Paint(painter, part); });
    connect(table_, &TableView::Pressed, this, &TfrmMavo::FormMouseDown);
    connect(table_, &TableView::KeyPressed, this, &TfrmMavo::FormKeyDown);
    table_->setFocus();
    connect(table_, &TableView::Invalidated, this, &TfrmMavo::EraseInvalidatedTable);
    table_->SetScaleToWindow(settings_.scaleToWindow());

    // The trick pause the player chose last time; the default three seconds otherwise.
    cardTable_.TrickPauseMs = settings_.trickPauseMs();
    BuildMenu();

    // Without a frame (as the window opens, before a window manager has framed it) the
    // outer size is the window's own; FitOuterSize takes the frame off once it is known.
    resize(OuterWidth, OuterHeight);
    setMinimumSize(OuterWidth, OuterHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(OuterWidth / 2, OuterHeight / 2));
    // With Table Aids the window opens where the player left it, as large as it was then
    // (Qt keeps a stored place on a screen that is there now).
    if (settings_.tableAids()) {
        if (const std::optional<QByteArray> geometry = settings_.windowGeometry())
            geometryRestored_ = restoreGeometry(*geometry);
    }

    PaintTimer.setInterval(1);
    connect(&PaintTimer, &QTimer::timeout, this, &TfrmMavo::PaintTimerTimer);

    // At log-off the session asks the same question as the close box.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction() && !FormCloseQuery())
            manager.cancel();
    });

    FormCreate(executablePath);
}

TfrmMavo::~TfrmMavo() = default;

void TfrmMavo::FormCreate(const std::string& executablePath) {
    // The whole directory: cutting a long path short would put the records file into
    // another directory, under another name.
    ExeDir = mavo::ExeDirectory(executablePath);
    // The table itself (no contract, empty hands, "You") was set up by MavoTable.
    // The table's texts: the window's face in aqua, bold, 10 points.
    canvas_.Font = WindowFont();
    canvas_.FontColor = TableTextAqua;
    canvas_.Font.setBold(true);
    canvas_.Font.setPointSize(TableTextPointSize);
    // Before the first paint, so that the window opens as the player left it.
    ApplySettings();
    // Building the window's widgets raised repaint requests; nothing is drawn before the
    // window is shown, which asks for its own repaint.
    Painting = false;
    NeedsPaint = false;
    DescribeTableAloud();
    // Last, so that a records file that cannot be made leaves a complete window behind.
    const RecordsLocation records = ChooseRecordsLocation(ExeDir);
    RecordsDir = records.Dir;
    if (!records.Failure.empty())
        ShowWindowBox(this, mavo::MessageKind::Error, QString::fromStdString(records.Failure));
}

void TfrmMavo::ApplySettings() {
    // Each setting on its own: one that is missing or unreadable leaves its part of the
    // default start. The dialogs open on the remembered font and colour, as on the last
    // ones chosen in them.
    if (const std::optional<QString> name = settings_.playerName())
        cardTable_.Seats[mavo::HumanSeat].Name = name->toStdString();
    if (const std::optional<QFont> font = settings_.tableFont()) {
        SetWindowFont(*font);
    }
    if (const std::optional<QColor> colour = settings_.tableColour()) {
        colorDialogColor_ = *colour;
        SetTableColor(*colour);
    }
    SetOpponents(settings_.opponents().toStdString());
    aids_.On = settings_.tableAids();
    animate_ = settings_.animate();
}

void TfrmMavo::SetOpponents(std::string_view kind) {
    // One player decides for all three seats; the default kind is the table's own.
    const mavo::players::PlayerKind* chosen = mavo::players::FindPlayerKind(kind);
    const bool isDefault = chosen == nullptr || chosen == &mavo::players::DefaultPlayerKind();
    std::unique_ptr<mavo::ComputerPlayer> player = isDefault ? nullptr : chosen->make({random_, 0});
    for (int seat = mavo::HumanSeat + 1; seat < mavo::SeatCount; ++seat)
        cardTable_.SetComputerPlayer(seat, player.get());
    opponents_ = std::move(player);
    opponentsKind_ = isDefault ? mavo::players::DefaultPlayerKind().name : chosen->name;
}

QColor TfrmMavo::TableColor() const {
    return canvas_.BrushColor;
}

QFont TfrmMavo::WindowFont() const {
    return table_->font();
}

// --- Window events ---

bool TfrmMavo::FormCloseQuery() {
    Beep();
    return AskExitQuestion(this);
}

void TfrmMavo::FormClose() {
    if (aids_.On)
        settings_.setWindowGeometry(saveGeometry());
    cardTable_.FinishOrder.clear();
    CloseRemoteTables();
    // The match on the table stays in the history, unfinished, to be continued.
    history_.LeaveMatch();
}

void TfrmMavo::closeEvent(QCloseEvent* event) {
    // Nothing ends a match in the middle of a move: the question comes once it is over.
    if (TableBusy()) {
        closeOwed_ = true;
        event->ignore();
        return;
    }
    if (!quitting_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmMavo::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitOuterSize();
    // The history is looked at once the window shows, never before.
    if (!shownOnce_) {
        shownOnce_ = true;
        ShowContinueLast();
    }
}

void TfrmMavo::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSize();
}

std::optional<QSize> TfrmMavo::FittedSize(QSize frame) {
    // No frame at all: not framed yet (or never), and nothing to take off.
    if (frame.isNull())
        return std::nullopt;
    return QSize(OuterWidth - frame.width(), OuterHeight - frame.height());
}

void TfrmMavo::FitOuterSize() {
    // The design size counts the frame and title bar. Once a window manager has put a
    // frame around the window, the window itself is made smaller by the frame's size;
    // a frame of a title bar alone, without sides, counts as well.
    if (fitted_)
        return;
    const std::optional<QSize> inner = FittedSize(frameGeometry().size() - geometry().size());
    if (!inner)
        return;
    fitted_ = true;
    setMinimumSize(*inner);
    // A remembered size already counts the frame it was saved with.
    if (!geometryRestored_)
        resize(*inner);
}

bool TfrmMavo::TableBusy() const {
    return cardTable_.Suspended() || Wait().Running();
}

// --- The table's host ---
// While a continued match is replayed (replay_ set) nothing is shown, drawn, sounded or
// waited for: the replay runs to the player's next decision at once.

void TfrmMavo::Beep() {
    if (replay_ == nullptr)
        QApplication::beep();
}

void TfrmMavo::Announce(mavo::MessageKind kind, const mavo::Announcement& announcement) {
    if (replay_ != nullptr)
        return;
    // With the aids the passes, skips and finishes are notices on the table.
    if (aids_.On && kind == mavo::MessageKind::Information) {
        aids_.Notice = mavo::AnnouncementText(cardTable_, announcement);
        aids_.StepOwed = true;
        RequestPaint();
        return;
    }
    ShowWindowBox(this, kind, BoxText(announcement));
}

int TfrmMavo::ChooseContract() {
    if (replay_ != nullptr) {
        if (cardTable_.Chooser != mavo::HumanSeat)
            return cardTable_.PickComputerContract();
        if (const std::optional<int> stored = replay_->TakeContract())
            return *stored;
        // The player's choice is the next decision: the chooser opens over the table.
        EndReplayHere();
        Beep();
    }
    const mavo::MavoTable& table = cardTable_;
    // With the aids the player chooses seeing the new hand.
    if (aids_.On && table.Chooser == mavo::HumanSeat)
        RepaintNow();
    mavo::ChooserContent content;
    content.Chosen = table.PlayedGames[table.Chooser];
    if (table.Chooser == mavo::HumanSeat) {
        content.Player = mavo::SeatNameText(table.Seats[mavo::HumanSeat].Name);
        if (aids_.On) {
            content.Hint = controller_->HintContract();
            content.Avoid = HandOnScreen();
        }
    } else {
        content.Player = QString::fromStdString(mavo::ComputerNames[table.Chooser]);
        content.ComputerChooses = true;
        content.ComputerPick = cardTable_.PickComputerContract();
    }
    content.TableAids = aids_.On;
    const int contract = mavo::RunContractChooser(content, this);
    if (contract == mavo::NoContract) {
        // The program is quitting (a quit event, a log-off): the match stops where it is,
        // and the window closes as after Exit.
        quitting_ = true;
        close();
    }
    return contract;
}

QRect TfrmMavo::HandOnScreen() const {
    namespace layout = mavo::layout;
    const TableViewport& viewport = Viewport();
    const QRect device =
        viewport.ToDevice(layout::HandSlotRect(0).left, layout::HandSlotRect(0).top,
                          layout::HandSlotRect(mavo::HandSize - 1).right,
                          layout::HandSlotRect(mavo::HandSize - 1).bottom);
    const qreal ratio = viewport.DevicePixelRatio();
    const QRect logical(
        QPoint(qFloor(device.left() / ratio), qFloor(device.top() / ratio)),
        QPoint(qCeil((device.right() + 1) / ratio) - 1, qCeil((device.bottom() + 1) / ratio) - 1));
    return logical.translated(table_->mapToGlobal(QPoint(0, 0)));
}

void TfrmMavo::ShowScores() {
    // The contract went into the history as the event was shown, before the standings: a
    // program stopped while they are open has it kept.
    if (replay_ != nullptr)
        replay_->CheckContract(cardTable_);
    scoreSheet_.ContractEnded(cardTable_);
    if (replay_ == nullptr)
        mavo::ShowScoreDialog(cardTable_, this);
}

void TfrmMavo::RecordMatchResult() {
    bool newMatch = false;
    const mavo::RecordsUpdate update =
        mavo::RecordMatchResultWithTopList(cardTable_, RecordsDir, this, aids_.On, &newMatch);
    // The top list's "New Match" (with the aids): as Game > New once the match end is
    // through.
    if (newMatch)
        QMetaObject::invokeMethod(this, &TfrmMavo::miNewClick, Qt::QueuedConnection);
    if (!update.failure.empty())
        ShowWindowBox(this, mavo::MessageKind::Error,
                      tr("The result could not be recorded.") + QLatin1Char('\n') +
                          QString::fromStdString(update.failure));
}

void TfrmMavo::RepaintNow() {
    if (replay_ != nullptr)
        return;
    RepaintTable();
    table_->repaint();
}

bool TfrmMavo::Pause(int milliseconds) {
    if (replay_ != nullptr)
        return false;
    const bool waits = animate_
                           ? controller_->PauseAfterTrick(milliseconds, [this] { GatherTrick(); })
                           : controller_->PauseAfterTrick(milliseconds);
    // No Undo in the middle of a move: the pause is part of it.
    ShowUndo();
    return waits;
}

void TfrmMavo::ClearWholeTable() {
    if (replay_ != nullptr)
        return;
    canvas_.FillAll();
    table_->update();
}

void TfrmMavo::RepaintRequested() {
    if (replay_ == nullptr)
        RequestPaint();
}

void TfrmMavo::EventShown(const mavo::MatchEvent& event) {
    // Replayed or not: the history skips what it has already.
    history_.Observe(cardTable_, event);
}

void TfrmMavo::CardPlayed(int seat, int /*card*/) {
    ShowUndo();
    aids_.CardPlayed(CardTable(), seat);
    if (aids_.On)
        aids_.StepOwed = true;
}

void TfrmMavo::RequestPaint() {
    NeedsPaint = true;
    // The timer runs only while a repaint is owed, so an idle table wakes nothing.
    if (!PaintTimer.isActive())
        PaintTimer.start();
}
