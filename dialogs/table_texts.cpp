#include "dialogs/table_texts.h"

#include "engine/cards.h"
#include "engine/match/match.h"

#include <QCoreApplication>

namespace mavo {

namespace {

// The translators' context of every text here.
struct TableTexts {
    Q_DECLARE_TR_FUNCTIONS(TableTexts)
};

// The contracts' names for the translators, in the order the table numbers them.
[[maybe_unused]] constexpr const char* ContractNames[] = {
    QT_TRANSLATE_NOOP("TableTexts", "Mavo"),    QT_TRANSLATE_NOOP("TableTexts", "Wist"),
    QT_TRANSLATE_NOOP("TableTexts", "Levate"),  QT_TRANSLATE_NOOP("TableTexts", "Total"),
    QT_TRANSLATE_NOOP("TableTexts", "Queens"),  QT_TRANSLATE_NOOP("TableTexts", "Heart King"),
    QT_TRANSLATE_NOOP("TableTexts", "Club 10"), QT_TRANSLATE_NOOP("TableTexts", "Diamonds"),
};

// A text listed for the translators above, looked up by its English.
QString Translate(const char* english) {
    return TableTexts::tr(english);
}

// The announcements about a seat, in the player's language: for another seat (or the player
// under another name), and for the player under the default name.
struct SeatAnnouncement {
    Announcement::What what;
    const char* aboutOthers;
    const char* aboutYou;
};
constexpr SeatAnnouncement SeatAnnouncements[] = {
    {Announcement::What::Passed, QT_TRANSLATE_NOOP("TableTexts", "%1 passed"),
     QT_TRANSLATE_NOOP("TableTexts", "You passed")},
    {Announcement::What::Skipped, QT_TRANSLATE_NOOP("TableTexts", "%1 skipped"),
     QT_TRANSLATE_NOOP("TableTexts", "You skipped")},
    {Announcement::What::Finished, QT_TRANSLATE_NOOP("TableTexts", "%1 finished the game"),
     QT_TRANSLATE_NOOP("TableTexts", "You finished the game")},
};

} // namespace

QString ContractNameText(int contract) {
    return Translate(Match::GameName(contract).c_str());
}

QString SeatNameText(const std::string& name) {
    if (name == DefaultHumanName)
        return TableTexts::tr("You", "the player's seat under its default name");
    return QString::fromStdString(name);
}

QString SeatNameText(const Match& table, int seat) {
    if (seat == HumanSeat) {
        const std::string& name = table.Seats[HumanSeat].Name;
        return SeatNameText(name.empty() ? DefaultHumanName : name);
    }
    return QString::fromStdString(ComputerNames[seat]);
}

QString AnnouncementText(const Match& table, const Announcement& announcement) {
    const bool aboutSeat = announcement.what != Announcement::What::IllegalMove &&
                           announcement.what != Announcement::What::GameOver;
    // Said with the seat's name as it stands now.
    return AnnouncementText(announcement,
                            aboutSeat ? table.Seats[announcement.seat].Name : std::string());
}

QString AnnouncementText(const Announcement& announcement, const std::string& name) {
    switch (announcement.what) {
    case Announcement::What::IllegalMove:
        return TableTexts::tr("Illegal move !!!");
    case Announcement::What::GameOver:
        return TableTexts::tr("Game Over !!!");
    default:
        break;
    }
    for (const SeatAnnouncement& about : SeatAnnouncements) {
        if (about.what != announcement.what)
            continue;
        if (name == DefaultHumanName)
            return Translate(about.aboutYou);
        return Translate(about.aboutOthers).arg(QString::fromStdString(name));
    }
    return {};
}

QString GameCaptionText(const TableCaptions& captions) {
    if (!captions.ShowsGame())
        return {};
    return TableTexts::tr("Current Game: %1").arg(ContractNameText(captions.Game));
}

QString HandCaptionText(const TableCaptions& captions) {
    if (!captions.ShowsHand())
        return {};
    return TableTexts::tr("Hand: %1").arg(SeatNameText(captions.HandName));
}

} // namespace mavo
