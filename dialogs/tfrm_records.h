#pragma once

#include "dialogs/game_dialog.h"
#include "engine/mavo_table.h"
#include "records/records_file.h"

#include <string>

class QPushButton;
class QTreeWidget;

namespace mavo {

// What the top list shows at a match's end with Table Aids: the record just entered
// marked, and a "New Match" button.
struct TopListAtMatchEnd {
    // The new record's place in the list, or -1 when it did not make the list.
    int entered = -1;
};

// The top list: every record of the records file, in file order. It has no button;
// only the close box closes it (from the keyboard too, with the platform's close keys).
// At a match's end with Table Aids it marks the new record and has a "New Match" button,
// the default, which closes it and asks for the next match.
class TfrmRecords : public GameDialog {
    Q_OBJECT
public:
    TfrmRecords(const std::string& exeDir, QWidget* owner);
    TfrmRecords(const std::string& exeDir, const TopListAtMatchEnd& matchEnd, QWidget* owner);

signals:
    // The "New Match" button was pressed; the dialog closes next.
    void NewMatchChosen();

private:
    void FormCreate(const std::string& exeDir);
    void MarkEntered(int place);

    QTreeWidget* lvTop;
    QPushButton* btnNewMatch = nullptr;
};

// Shows the top list modally over owner; returns once the dialog has closed.
void ShowTopListDialog(const std::string& exeDir, QWidget* owner);
// The top list at a match's end with Table Aids; true when the player asked for a new
// match with its button.
bool ShowMatchEndTopList(const std::string& exeDir, const TopListAtMatchEnd& matchEnd,
                         QWidget* owner);

// The match end's records update: enters the human's total into the records file and,
// with the new file in place, shows the top list. Never throws; a missing or unusable file
// shows nothing, and the answer says why the result could not be written. With Table Aids
// the list is the match end's, and newMatch (when given) tells whether the player asked
// for the next match from it.
RecordsUpdate RecordMatchResultWithTopList(const MavoTable& table, const std::string& exeDir,
                                           QWidget* owner, bool tableAids = false,
                                           bool* newMatch = nullptr);

} // namespace mavo
