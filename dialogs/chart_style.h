#pragma once

#include <QFont>
#include <QString>

class QChart;
class QChartView;
class QWidget;

namespace mavo {

// A chart in a view, drawn antialiased (and so sharp at any screen scale), named for
// screen readers, with no margins lost to the frame. The axes its chart has by then never
// cut their labels short.
QChartView* MakeChartView(QChart* chart, const char* objectName, const QString& accessibleName,
                          QWidget* parent);

// Sets the title, legend and axis fonts of a chart from one font: the table's face and
// size, regular, the title bold.
void ApplyChartFont(QChart& chart, const QFont& font);

// The text font of the score sheet and the statistics: the table's size, never bold (the
// table's captions are bold, a column of numbers reads better without).
QFont SheetFont(const QFont& tableFont);

// Gives a widget a new description for screen readers, and tells them when it changed.
void DescribeAloud(QWidget& widget, const QString& description);

} // namespace mavo
