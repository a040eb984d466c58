/*
 * Gives charts a common look and fonts, and announces changed widget descriptions to assistive
 * technology. MakeChartView and ApplyChartFont both walk the axes the chart has at the time of the
 * call, so attach axes first; one added later keeps its own settings.
 */
#include "dialogs/chart_style.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QLegend>

namespace mavo {

QChartView* MakeChartView(QChart* chart, const char* objectName, const QString& accessibleName,
                          QWidget* parent) {
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Qt cuts a label it finds too long to "..." even where there is room enough around
    // it (a large font, a high scale): every label stands whole.
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes)
        axis->setTruncateLabels(false);
    // The view takes ownership of the chart, and a non-null parent owns the view.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    // Tab reaches the chart, but a mouse click does not move the focus to it.
    view->setFocusPolicy(Qt::TabFocus);
    return view;
}

void ApplyChartFont(QChart& chart, const QFont& font) {
    // Only this copy turns bold; legend and axes take the font as given.
    QFont title = font;
    title.setBold(true);
    chart.setTitleFont(title);
    chart.legend()->setFont(font);
    const QList<QAbstractAxis*> axes = chart.axes();
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
}

// Works on a copy, keeping family and size while clearing the four style flags.
QFont SheetFont(const QFont& tableFont) {
    QFont font = tableFont;
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void DescribeAloud(QWidget& widget, const QString& description) {
    // An unchanged text stops here, so repeated calls raise no further event.
    if (widget.accessibleDescription() == description)
        return;
    widget.setAccessibleDescription(description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace mavo
