#include "vxmoneyqtylineedit.h"

#include <QKeyEvent>
#include <QRegExpValidator>
#include <QToolTip>

namespace {

// "1234567890123" -> "12345亿6789万0123"; decimals are kept after the point.
QString unitForm(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString integer = parts.value(0);
    QString result = integer.right(4);
    if (integer.size() > 4) {
        integer.chop(4);
        result.prepend(integer.right(4) + QStringLiteral("万"));
        if (integer.size() > 4) {
            integer.chop(4);
            result.prepend(integer + QStringLiteral("亿"));
        }
    }
    if (parts.size() > 1)
        result += QLatin1Char('.') + parts.at(1);
    return result;
}

} // namespace

VxMoneyQtyLineEdit::VxMoneyQtyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &VxMoneyQtyLineEdit::slotTextChanged);
    // The decimals only follow a point, so a digit string never runs past
    // 13 integer digits.
    setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("([0-9]{1,13}([.][0-9]{0,3})?)"), Qt::CaseSensitive), this));
}

QVariant VxMoneyQtyLineEdit::getRoleData(int role) const
{
    return m_roleData.value(role);
}

void VxMoneyQtyLineEdit::setRoleData(int role, const QVariant &value)
{
    m_roleData.insert(role, value);
}

void VxMoneyQtyLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit signalComplete(text());
    QLineEdit::keyPressEvent(event);
}

void VxMoneyQtyLineEdit::slotTextChanged(QString s)
{
    const QString units = unitForm(s);
    setToolTip(units);
    QToolTip::showText(mapToGlobal(rect().bottomLeft()) - QPoint(0, 10), units, this);
}
