#pragma once

#include "engine/mavo_table.h"
#include "engine/table_host.h"

namespace mavo {

// A host that shows nothing and takes no time, for tables that nobody watches: the
// benchmarks, the check of a stored match's replay, the tests of the dialogs. Every
// chooser is answered by its seat's player (the human seat's too) once a table is
// attached; derived hosts answer what they need themselves.
class SilentHost : public TableHost {
public:
    // The table it answers for; without one, a chooser gets no contract.
    MavoTable* table = nullptr;

    void Beep() override {}
    void Announce(MessageKind, const Announcement&) override {}
    int ChooseContract() override {
        return table != nullptr ? table->PickComputerContract() : NoContract;
    }
    void ShowScores() override {}
    void RecordMatchResult() override {}
    void RepaintNow() override {}
    bool Pause(int) override { return false; }
    void ClearWholeTable() override {}
};

} // namespace mavo
