// mavo-artgen: draws the program's card images and window icon into a directory.
//
//   mavo-artgen OUTPUT_DIR
//
// writes OUTPUT_DIR/cards.png (the 296 x 900 card strip), mavo.png (256 x 256 icon) and
// mavo-32.png (32 x 32 icon). The build uses the committed copies in resources/; run this
// only to change the pictures.

#include "card_strip.h"
#include "window_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool Save(const QImage& image, const QDir& directory, const QString& name) {
    const QString path = directory.filePath(name);
    // Straight (not premultiplied) alpha is what PNG stores.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        std::fprintf(stderr, "mavo-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Only off-screen images are drawn, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: mavo-artgen OUTPUT_DIR\n");
        return 2;
    }
    const QDir directory(arguments.at(1));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "mavo-artgen: cannot create %s\n", qPrintable(directory.path()));
        return 1;
    }
    const bool saved = Save(artgen::CardStrip(), directory, QStringLiteral("cards.png")) &&
                       Save(artgen::WindowIcon(256), directory, QStringLiteral("mavo.png")) &&
                       Save(artgen::WindowIcon(32), directory, QStringLiteral("mavo-32.png"));
    return saved ? 0 : 1;
}
