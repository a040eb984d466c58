// mavo-artgen: draws the program's card images and window icon into a directory.
//
//   mavo-artgen OUTPUT_DIR
//   mavo-artgen --card-size WxH OUTPUT_DIR
//
// The first form writes OUTPUT_DIR/cards.png (the 296 x 900 card strip), mavo.png
// (256 x 256 icon) and mavo-32.png (32 x 32 icon); the build uses the committed copies in
// resources/, so run this only to change the pictures. The second form writes only
// cards.png, with every card drawn at W x H pixels (148x200 gives the strip at twice the
// size): the pictures the game renders for a screen of that scale.

#include "cardart/card_strip.h"
#include "cardart/window_icon.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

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

// "148x200" as a size; nothing for anything else, a zero side or a side beyond 4096.
std::optional<QSize> ParseCardSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    constexpr int largest = 4096;
    if (size.isEmpty() || size.width() > largest || size.height() > largest)
        return std::nullopt;
    return size;
}

} // namespace

int main(int argc, char* argv[]) {
    // Only off-screen images are drawn, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption cardSizeOption(
        QStringLiteral("card-size"), QStringLiteral("Write only cards.png, each card W x H."),
        QStringLiteral("WxH"));
    parser.addOption(cardSizeOption);
    parser.addPositionalArgument(QStringLiteral("OUTPUT_DIR"),
                                 QStringLiteral("Where the pictures are written."));
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    std::optional<QSize> cardSize;
    if (parser.isSet(cardSizeOption)) {
        cardSize = ParseCardSize(parser.value(cardSizeOption));
        if (!cardSize) {
            std::fprintf(stderr, "mavo-artgen: --card-size takes WxH, each side 1..4096\n");
            return 2;
        }
    }
    if (positional.size() != 1) {
        std::fprintf(stderr, "usage: mavo-artgen [--card-size WxH] OUTPUT_DIR\n");
        return 2;
    }

    const QDir directory(positional.at(0));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "mavo-artgen: cannot create %s\n", qPrintable(directory.path()));
        return 1;
    }
    if (cardSize)
        return Save(cardart::CardStrip(*cardSize), directory, QStringLiteral("cards.png")) ? 0 : 1;
    const bool saved = Save(cardart::CardStrip(), directory, QStringLiteral("cards.png")) &&
                       Save(cardart::WindowIcon(256), directory, QStringLiteral("mavo.png")) &&
                       Save(cardart::WindowIcon(32), directory, QStringLiteral("mavo-32.png"));
    return saved ? 0 : 1;
}
