/*
 * Asks for what is needed to reach a hosted table and hands it back through getters. It makes no
 * connection and checks nothing beyond the port's range and the name's length: the caller reads
 * the getters after the dialog is accepted, and a field left blank comes back as an empty string.
 */
#include "ui/join_table_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace mavo {

// The port a table is hosted on unless told otherwise.
constexpr int DefaultTablePort = 4711;

JoinTableDialog::JoinTableDialog(const QString& name, QWidget* owner)
    : QDialog(owner), host_(new QLineEdit(this)), port_(new QSpinBox(this)),
      code_(new QLineEdit(this)), name_(new QLineEdit(name, this)) {
    setObjectName(QStringLiteral("frmJoinTable"));
    setWindowTitle(tr("Join a Table"));
    host_->setObjectName(QStringLiteral("edtJoinHost"));
    port_->setObjectName(QStringLiteral("spnJoinPort"));
    code_->setObjectName(QStringLiteral("edtJoinCode"));
    name_->setObjectName(QStringLiteral("edtJoinName"));
    // Unlike the host's field, this one starts at 1, since 0 is no port to connect to.
    port_->setRange(1, 65535);
    port_->setValue(DefaultTablePort);
    // A longer name passed to the constructor is cut to its first 32 characters too.
    name_->setMaxLength(32);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Host's address:"), host_);
    form->addRow(tr("&Port:"), port_);
    form->addRow(tr("&Code:"), code_);
    form->addRow(tr("&Your name:"), name_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString JoinTableDialog::Host() const {
    return host_->text().trimmed();
}

quint16 JoinTableDialog::Port() const {
    // The spin box keeps the value within 1 to 65535, so the cast loses nothing.
    return static_cast<quint16>(port_->value());
}

QString JoinTableDialog::Code() const {
    // Blanks picked up when the code is pasted are dropped; its letters are left as typed.
    return code_->text().trimmed();
}

QString JoinTableDialog::Name() const {
    return name_->text().trimmed();
}

} // namespace mavo
