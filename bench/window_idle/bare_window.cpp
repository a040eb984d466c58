// The yardstick for the game window's start-up and idle figures: a bare QMainWindow of the
// same outer size and place, built with the same flags, that does nothing at all.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(640, 480);
    window.setMinimumSize(640, 480);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(320, 240));
    window.show();
    return QApplication::exec();
}
