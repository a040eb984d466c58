// The table for a player without sight: the table in words for screen readers.
#include "ui/table_description.h"
#include "ui/table_view.h"
#include "ui/tfrm_mavo.h"

#include <QAccessible>

void TfrmMavo::DescribeTableAloud() {
    const mavo::TableWords words = mavo::DescribeTable(CardTable(), FramedSlot());
    const QString name = QString::fromStdString(words.Name);
    QString description = QString::fromStdString(words.Description);
    if (aids_.On && CardTable().CurrentGame >= mavo::MavoLayout) {
        const mavo::ShownHand shown = ShownHand();
        description += QLatin1Char(' ') + DescribeAids(Scene(shown));
    } else if (aids_.On && !aids_.StartLine.isEmpty()) {
        // The empty table's one line is read as it is shown.
        if (!description.isEmpty())
            description += QLatin1Char(' ');
        description += aids_.StartLine;
    }
    if (name != table_->accessibleName()) {
        table_->setAccessibleName(name);
        TableAccessibilityChanged(QAccessible::NameChanged);
    }
    if (description != table_->accessibleDescription()) {
        table_->setAccessibleDescription(description);
        TableAccessibilityChanged(QAccessible::DescriptionChanged);
    }
}

void TfrmMavo::TableAccessibilityChanged(QAccessible::Event change) {
    QAccessibleEvent event(table_, change);
    QAccessible::updateAccessibility(&event);
}
