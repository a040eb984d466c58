#include "dialogs/table_texts.h"

#include "engine/cards.h"
#include "engine/mavo_table.h"
#include "engine/rules/contracts.h"

#include <QCoreApplication>

#include <string_view>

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

// The announcements of the layout contract: "<name>" and the table's ending, in the
// player's language for another seat and for the player under the default name.
struct Announcement {
    std::string_view ending;
    const char* aboutOthers;
    const char* aboutYou;
};
constexpr Announcement Announcements[] = {
    {" passed", QT_TRANSLATE_NOOP("TableTexts", "%1 passed"),
     QT_TRANSLATE_NOOP("TableTexts", "You passed")},
    {" skipped", QT_TRANSLATE_NOOP("TableTexts", "%1 skipped"),
     QT_TRANSLATE_NOOP("TableTexts", "You skipped")},
    {" finished the game", QT_TRANSLATE_NOOP("TableTexts", "%1 finished the game"),
     QT_TRANSLATE_NOOP("TableTexts", "You finished the game")},
};

constexpr const char* Messages[] = {
    QT_TRANSLATE_NOOP("TableTexts", "Illegal move !!!"),
    QT_TRANSLATE_NOOP("TableTexts", "Game Over !!!"),
};

constexpr std::string_view GamePrefix = "Current Game: ";
constexpr std::string_view HandPrefix = "Hand: ";

} // namespace

QString ContractNameText(int contract) {
    return Translate(MavoTable::GameName(contract).c_str());
}

QString SeatNameText(const std::string& name) {
    if (name == DefaultHumanName)
        return TableTexts::tr("You", "the player's seat under its default name");
    return QString::fromStdString(name);
}

QString SeatNameText(const MavoTable& table, int seat) {
    if (seat == HumanSeat) {
        const std::string& name = table.Seats[HumanSeat].Name;
        return SeatNameText(name.empty() ? DefaultHumanName : name);
    }
    return QString::fromStdString(ComputerNames[seat]);
}

QString TableMessageText(const std::string& message) {
    for (const char* english : Messages) {
        if (message == english)
            return Translate(english);
    }
    for (const Announcement& announcement : Announcements) {
        if (message.size() > announcement.ending.size() &&
            std::string_view(message).ends_with(announcement.ending)) {
            const std::string name = message.substr(0, message.size() - announcement.ending.size());
            if (name == DefaultHumanName)
                return Translate(announcement.aboutYou);
            return Translate(announcement.aboutOthers).arg(QString::fromStdString(name));
        }
    }
    return QString::fromStdString(message);
}

QString TableCaptionText(const std::string& caption) {
    const std::string_view text(caption);
    if (text.starts_with(GamePrefix)) {
        const std::string_view name = text.substr(GamePrefix.size());
        for (int contract = 0; contract < ContractCount; ++contract) {
            if (name == rules::Contracts[contract].name)
                return TableTexts::tr("Current Game: %1").arg(ContractNameText(contract));
        }
    } else if (text.starts_with(HandPrefix)) {
        return TableTexts::tr("Hand: %1")
            .arg(SeatNameText(std::string(text.substr(HandPrefix.size()))));
    }
    return QString::fromStdString(caption);
}

} // namespace mavo
