#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace mavo {

// What the game's modal dialogs share: a fixed dialog frame with only a close box, a
// fixed client size, the face colour and 11-pixel dialog font, centred on the screen
// when shown, freed once closed. Escape closes none of them; the platform's close keys
// (Ctrl+W) act as the close box.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(const QString& caption, QSize clientSize, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A plain-text label at a fixed place, in the given font and colour.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                  const QColor& colour);
// Sets a label's caption and, like a self-sizing label, fits its width to the caption.
void SetAutoSizedCaption(QLabel& label, const QString& caption);
// The default "OK" button with the check-mark glyph.
QPushButton* MakeOkButton(QWidget* parent, QRect geometry);
// Moves a window so that its frame is centred on its screen.
void CentreOnScreen(QWidget& window);

} // namespace mavo
