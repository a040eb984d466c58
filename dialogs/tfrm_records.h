#pragma once

#include "dialogs/game_dialog.h"
#include "engine/mavo_table.h"
#include "records/records_file.h"

#include <string>

class QTreeWidget;

namespace mavo {

// The top list: every record of the records file, in file order. It has no button;
// only the close box closes it (from the keyboard too, with the platform's close keys).
class TfrmRecords : public GameDialog {
    Q_OBJECT
public:
    TfrmRecords(const std::string& exeDir, QWidget* owner);

private:
    void FormCreate(const std::string& exeDir);

    QTreeWidget* lvTop;
};

// Shows the top list modally over owner; returns once the dialog has closed.
void ShowTopListDialog(const std::string& exeDir, QWidget* owner);

// The match end's records update: enters the human's total into the records file and,
// with the new file in place, shows the top list. Never throws; a missing or unusable file
// shows nothing, and the answer says why the result could not be written.
RecordsUpdate RecordMatchResultWithTopList(const MavoTable& table, const std::string& exeDir,
                                           QWidget* owner);

} // namespace mavo
