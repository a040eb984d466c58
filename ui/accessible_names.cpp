#include "ui/accessible_names.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <iterator>
#include <utility>

namespace {

QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

void NameIfUnnamed(QWidget* widget, const QString& name) {
    if (widget != nullptr && !name.isEmpty() && NameOf(widget).isEmpty())
        widget->setAccessibleName(name);
}

// "&Font style:" becomes "Font style".
QString LabelCaption(const QLabel& label) {
    QString caption = label.text();
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// The colour dialog's pickers are worked with the mouse and have no label of their own.
const std::pair<const char*, const char*> PickerNames[] = {
    {"QColorPicker", QT_TRANSLATE_NOOP("AccessibleNames", "Hue and saturation")},
    {"QColorLuminancePicker", QT_TRANSLATE_NOOP("AccessibleNames", "Value")},
    {"QColorShowLabel", QT_TRANSLATE_NOOP("AccessibleNames", "Chosen colour")},
};

// The font dialog's three lists, in the order it makes them; only the first two have a
// label that points at them.
const char* const FontListNames[] = {QT_TRANSLATE_NOOP("AccessibleNames", "Font"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "Font style"),
                                     QT_TRANSLATE_NOOP("AccessibleNames", "Size")};

QString Translated(const char* english) {
    return QCoreApplication::translate("AccessibleNames", english);
}

} // namespace

void NameUnnamedControls(QWidget& dialog) {
    const QList<QWidget*> children = dialog.findChildren<QWidget*>();
    for (QLabel* label : dialog.findChildren<QLabel*>())
        NameIfUnnamed(label->buddy(), LabelCaption(*label));
    for (QWidget* child : children) {
        const QString className = QString::fromLatin1(child->metaObject()->className());
        for (const auto& [pickerClass, name] : PickerNames) {
            if (className.endsWith(QLatin1String(pickerClass)))
                NameIfUnnamed(child, Translated(name));
        }
    }
    QList<QWidget*> fontLists;
    for (QWidget* child : children) {
        if (QString::fromLatin1(child->metaObject()->className()).endsWith("QFontListView"))
            fontLists << child;
    }
    if (fontLists.size() == static_cast<int>(std::size(FontListNames))) {
        for (int list = 0; list < fontLists.size(); ++list)
            NameIfUnnamed(fontLists[list], Translated(FontListNames[list]));
    }
    // Second, so that the wholes have their names from the labels by now.
    for (QWidget* child : children) {
        if (child->focusProxy() != nullptr)
            NameIfUnnamed(child, NameOf(child->focusProxy()));
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(child->parentWidget()))
            NameIfUnnamed(child, NameOf(spinBox));
    }
}
