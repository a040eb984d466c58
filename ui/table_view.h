#pragma once

#include <QWidget>

#include <functional>

class QPainter;
class TableCanvas;

// The table: the client area under the menu bar. It shows the retained surface and
// reports what the window has to act on: mouse presses, in the table's own coordinates,
// and the platform's invalidations (shown, resized, font or colour or screen changed),
// after which the table must be drawn anew. Its own updates, asked for after a repaint,
// only copy the surface to the screen. It takes the keyboard focus, so that the hand can
// be played with keys.
class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(TableCanvas& canvas, QWidget* parent);

    // Off, the table keeps its place at the top-left corner; on, it is scaled uniformly
    // to fill the widget and centred.
    bool ScaleToWindow() const { return scaleToWindow_; }
    void SetScaleToWindow(bool scale);

    // What is painted over the surface in each paint (the cards in flight), given the
    // part of the widget painted; none by default.
    void SetOverlay(std::function<void(QPainter&, const QRegion&)> overlay) {
        overlay_ = std::move(overlay);
    }

signals:
    void Pressed(int x, int y);
    // A key pressed on the table (modifier keys and key combinations with Ctrl, Alt or
    // Meta are left to the shortcuts).
    void KeyPressed(int key, bool autoRepeat);
    void Invalidated();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A press of any button plays; the second press of a double click arrives here too,
    // through QWidget's own mouseDoubleClickEvent.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places the table on the surface for the widget's size, scale and screen.
    void UpdateViewport();
    void ScreenChanged();

    TableCanvas& canvas_;
    bool scaleToWindow_ = false;
    std::function<void(QPainter&, const QRegion&)> overlay_;
};
