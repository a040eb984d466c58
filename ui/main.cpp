// Mavo: one player against three at a table of eight contracts.
#include "engine/random_source.h"
#include "ui/command_line.h"
#include "ui/history_export_command.h"
#include "ui/tfrm_mavo.h"
#include "ui/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Settled before QApplication, which needs a display.
    if (const std::optional<int> status = RunHistoryExportCommand(argc, argv))
        return *status;
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    // The desktop's language where the game speaks it; English otherwise.
    const Translations translations = Translations::FromSystem();
    // Chance comes from the clock, seeded afresh at every New command.
    mavo::ClockRandom random;
    TfrmMavo frmMavo(random, QCoreApplication::applicationFilePath().toStdString());
    frmMavo.show();
    return QApplication::exec();
}
