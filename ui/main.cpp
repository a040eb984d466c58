// Mavo: one player against three at a table of eight contracts.
#include "engine/random_source.h"
#include "ui/tfrm_mavo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Chance comes from the clock, reseeded at every deal.
    mavo::ClockRandom random;
    TfrmMavo frmMavo(random, QCoreApplication::applicationFilePath().toStdString());
    frmMavo.show();
    return QApplication::exec();
}
