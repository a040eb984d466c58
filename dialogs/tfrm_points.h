#pragma once

#include "dialogs/game_dialog.h"
#include "engine/mavo_table.h"
#include "records/score_entry.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mavo {

// The four seats' running match scores, highest first, as the exchange sort orders
// them. OK (or Enter) and the close box close it; Escape does not.
class TfrmPoints : public GameDialog {
    Q_OBJECT
public:
    TfrmPoints(const MavoTable& table, QWidget* owner);

private:
    void FormCreate(const MavoTable& table);

    QPushButton* btnOk;
    QGroupBox* GroupBox1;
    std::array<QLabel*, SeatCount> lblNames;  // lblFirst .. lblFourth
    std::array<QLabel*, SeatCount> lblPoints; // lblPFirst .. lblPFourth
    std::array<TScoreEntry, SeatCount> Standings;
};

// Shows the standings modally over owner; returns once the dialog has closed.
void ShowScoreDialog(const MavoTable& table, QWidget* owner);

} // namespace mavo
