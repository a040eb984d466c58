#pragma once

#include "history/match_steps.h"
#include "ui/table_renderer.h"
#include "ui/table_snapshot.h"

class CardImages;
class TableCanvas;

namespace mavo {

// The table as the player saw it at a step of a watched match.
TableSnapshot SnapshotOfStep(const history::MatchStep& step);

// Draws a step of a watched match onto the canvas: the table through the live table's
// own renderer, and beside it the computer seats' hands face up with a pointer at the
// seat whose turn comes next. The canvas's pen (table colour, font, text colour) is the
// caller's.
class WatchTable {
public:
    WatchTable(TableCanvas& canvas, CardImages& images);

    void Draw(const history::MatchStep& step);
    // The table before anything of the match is known: empty.
    void DrawEmpty();

private:
    void DrawHands(const history::MatchStep& step);

    TableCanvas& canvas_;
    CardImages& images_;
    TableRenderer renderer_;
};

} // namespace mavo
