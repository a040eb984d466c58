#pragma once

#include "engine/mavo_table.h"

#include <cstdint>
#include <string>

namespace mavo::testing {

// A host that answers nothing: the dialogs only read and write the table's fields.
class QuietHost : public TableHost {
public:
    void Beep() override {}
    void Announce(MessageKind, const Announcement&) override {}
    int ChooseContract() override { return NoContract; }
    void ShowScores() override {}
    void RecordMatchResult() override {}
    void RepaintNow() override {}
    bool Pause(int) override { return false; }
    void ClearWholeTable() override {}
};

// A table of its own for each test, with a reproducible random source.
struct TestTable {
    explicit TestTable(std::uint32_t seed = 7) : random(seed), table(host, random) {}
    QuietHost host;
    SeededRandom random;
    MavoTable table;
};

} // namespace mavo::testing
