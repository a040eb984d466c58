/*
 * Opens a table on this computer, lists who sits at it and closes it with the dialog. Open reads
 * the fields, builds the optional history observer, then the table, then the server that listens
 * for it, and announces success with Opened. The later objects hold plain pointers to the earlier
 * ones, so they are built in that order and taken down in reverse. After a failed attempt table_
 * is null again and the fields stay enabled, so the user can correct them and press the button
 * once more.
 */
#include "ui/host_table_dialog.h"

#include "engine/players/player_kinds.h"
#include "history/match_recorder.h"
#include "tools/server/join_code.h"
#include "tools/server/remote_table.h"
#include "tools/server/table_server.h"
#include "tools/sim/records_place.h"
#include "ui/friend_snapshot.h"
#include "ui/host_history.h"

#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace mavo {

namespace {

// The same number as the join dialog's default: host and friend meet without either touching the
// port. Change both together.
constexpr int DefaultTablePort = 4711;

} // namespace

HostTableDialog::HostTableDialog(std::string standInKind, QWidget* owner,
                                 const history::HistoryDatabase* history, std::string hostName)
    : QDialog(owner), standInKind_(std::move(standInKind)), historyDatabase_(history),
      hostName_(std::move(hostName)), address_(new QLineEdit(this)), port_(new QSpinBox(this)),
      open_(new QPushButton(tr("&Open the Table"), this)),
      start_(new QPushButton(tr("&Start the Match"), this)), code_(new QLabel(this)),
      seats_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmHostTable"));
    setWindowTitle(tr("Host a Table"));
    address_->setObjectName(QStringLiteral("edtHostAddress"));
    address_->setPlaceholderText(tr("every interface"));
    port_->setObjectName(QStringLiteral("spnHostPort"));
    // Port 0 is allowed here: the system then picks a free port, and Port() reports the one really
    // in use.
    port_->setRange(0, 65535);
    port_->setValue(DefaultTablePort);
    open_->setObjectName(QStringLiteral("btnOpenTable"));
    start_->setObjectName(QStringLiteral("btnStartMatch"));
    // There is nothing to start until Open succeeds.
    start_->setEnabled(false);
    code_->setObjectName(QStringLiteral("lblJoinCode"));
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    seats_->setObjectName(QStringLiteral("lstSeats"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Address:"), address_);
    form->addRow(tr("&Port:"), port_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(open_);
    layout->addWidget(code_);
    layout->addWidget(seats_);
    layout->addWidget(start_);
    connect(open_, &QPushButton::clicked, this, &HostTableDialog::Open);
    // The button goes grey at once, without waiting for SeatsChanged, so a second click cannot ask
    // for another start.
    connect(start_, &QPushButton::clicked, this, [this] {
        if (table_ != nullptr)
            table_->StartNow();
        start_->setEnabled(false);
    });
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
// Members go in reverse order of declaration: the server first, then the table it points to, then
// the history the table reports to.
HostTableDialog::~HostTableDialog() = default;

bool HostTableDialog::Open() {
    // A table that is already open is kept, and the call counts as a success.
    if (table_ != nullptr)
        return true;
    const QString text = address_->text().trimmed();
    // A blank field means every interface. Other text has to be a literal IP address: a host name
    // such as "localhost" gives a null address and is refused below.
    const QHostAddress address =
        text.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(text);
    if (address.isNull()) {
        code_->setText(tr("'%1' is not an IP address.").arg(text));
        return false;
    }
    try {
        server::TableSetup setup;
        setup.seed = QRandomGenerator::system()->generate();
        const players::PlayerKind* kind = players::FindPlayerKind(standInKind_);
        for (sim::SeatChoice& seat : setup.seats)
            seat.kind = kind != nullptr ? kind : &players::DefaultPlayerKind();
        // Seat 0 is remote as well, because the host's own window joins through the server like a
        // friend's.
        setup.remote = {true, true, true, true};
        setup.recordsDir = sim::PrepareRecords(std::nullopt, records_);
        if (historyDatabase_ != nullptr) {
            // Copied into the callback by value, since setup is gone by the time a match starts.
            const std::string standIn(setup.seats[0].KindName());
            history_ = std::make_unique<HostHistory>(
                *historyDatabase_, hostName_.empty() ? DefaultHumanName : hostName_,
                [this, standIn] {
                    // The host's own window takes seat 0 as the table opens.
                    history::SeatKinds kinds{history::HumanKind, standIn, standIn, standIn};
                    for (int seat = 1; seat < SeatCount; ++seat) {
                        if (table_->Taken(seat))
                            kinds[static_cast<std::size_t>(seat)] = history::RemoteKind;
                    }
                    return kinds;
                });
            // The table gets a bare pointer, so history_ has to outlive table_.
            setup.observer = history_.get();
        }
        table_ = std::make_unique<server::RemoteTable>(setup, server::NewJoinCode());
    } catch (const std::exception& error) {
        code_->setText(QString::fromStdString(error.what()));
        return false;
    }
    server_ = std::make_unique<server::TableServer>(
        std::vector<server::RemoteTable*>{table_.get()}, server::ChannelLimits{},
        std::chrono::milliseconds(10'000), std::nullopt);
    // The table exists before the server can listen for it, so a port that is in use undoes both.
    // The error text is read before the server is destroyed.
    if (!server_->listen(address, static_cast<quint16>(port_->value()))) {
        code_->setText(tr("The table cannot be opened: %1").arg(server_->errorString()));
        server_.reset();
        table_.reset();
        return false;
    }
    connect(table_.get(), &server::RemoteTable::SeatsChanged, this, &HostTableDialog::ShowSeats);
    address_->setEnabled(false);
    port_->setEnabled(false);
    open_->setEnabled(false);
    start_->setEnabled(true);
    code_->setText(tr("Join code: %1 (port %2)").arg(Code()).arg(Port()));
    // Shown once by hand, because SeatsChanged reports only later changes.
    ShowSeats();
    // Emitted last, when the port and code are final and the server accepts connections, so a slot
    // may join the table directly.
    emit Opened(Port(), Code());
    return true;
}

QString HostTableDialog::Code() const {
    return table_ != nullptr ? table_->Code() : QString();
}

quint16 HostTableDialog::Port() const {
    // The server's own number, not the field's: they differ when the field holds 0.
    return server_ != nullptr ? server_->serverPort() : 0;
}

// Rebuilds the whole list on each change. It needs a table, so it is called only after one is
// open.
void HostTableDialog::ShowSeats() {
    seats_->clear();
    for (int seat = 0; seat < SeatCount; ++seat) {
        // The host's own seat (0) under the default name is "You" in the host's language.
        const QString name = QString::fromStdString(table_->Names()[seat]);
        seats_->addItem(table_->Taken(seat) ? RemoteSeatName(name, seat, HumanSeat)
                                            : tr("(free: a computer player takes it)"));
    }
    if (table_->Started())
        start_->setEnabled(false);
}

// Accepting, rejecting and closing the window all end here. The table is closed before the history
// is told, so a match still being written is abandoned only once the table is shut.
void HostTableDialog::done(int result) {
    // Closing the dialog closes the table for everyone.
    if (table_ != nullptr)
        table_->Close("The host has closed the table.");
    if (history_ != nullptr)
        history_->TableEnded();
    QDialog::done(result);
}

} // namespace mavo
