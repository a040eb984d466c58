#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace mavo {

// Game > Join a Table: the host's address and port, the table's code and the name the
// others see.
class JoinTableDialog : public QDialog {
    Q_OBJECT
public:
    JoinTableDialog(const QString& name, QWidget* owner);

    QString Host() const;
    quint16 Port() const;
    QString Code() const;
    QString Name() const;

private:
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* code_;
    QLineEdit* name_;
};

} // namespace mavo
