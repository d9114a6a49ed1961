#include "vxtablepropertyset.h"

#include <vxwidget/vxtabledefine.h>
#include <vxwidget/vxtablemodel.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QStringList>

int vxTableValueType(const QString &type)
{
    if (type == QLatin1String("int"))
        return QMetaType::Int;
    if (type == QLatin1String("double"))
        return QMetaType::Double;
    if (type == QLatin1String("long long"))
        return QMetaType::LongLong;
    if (type == QLatin1String("Date"))
        return QMetaType::QDate;
    if (type == QLatin1String("DateTime"))
        return QMetaType::QDateTime;
    return QMetaType::QString;
}

VxTablePropertySet::VxTablePropertySet() = default;

void VxTablePropertySet::setTableRecordData(const VxGridSetting &setting,
                                            const QList<QVariantMap> &records,
                                            QList<QMap<int, QVariantMap>> &rows)
{
    for (const QVariantMap &record : records) {
        QMap<int, QVariantMap> row;
        setTableSingleRecordData(setting, record, row);
        rows << row;
    }
}

void VxTablePropertySet::setTableSingleRecordData(const VxGridSetting &setting,
                                                  const QVariantMap &record,
                                                  QMap<int, QVariantMap> &row)
{
    for (const VxFieldSetting &field : setting.getFieldSetList()) {
        if (field.FieldNumber.isEmpty())
            continue;
        QVariantMap cell;
        handleMsgValueTypeAndProperty(record.value(field.FieldNumber), cell, field);
        row.insert(field.Index, cell);
    }
}

QString VxTablePropertySet::getRecordKeyString(const VxGridSetting &setting,
                                               const QMap<int, QVariantMap> &row)
{
    QString key;
    for (const VxFieldSetting &field : setting.getFieldSetList()) {
        if (field.KeyColumn)
            key += row.value(field.Index).value(VxTableKeys::UserRole).toString();
    }
    return key;
}

QString VxTablePropertySet::getRealRole(const QString &role)
{
    if (role == VxTableKeys::ITEM_USERROLE)
        return VxTableKeys::UserRole;
    if (role == VxTableKeys::ITEM_CUSTOMROLE)
        return VxTableKeys::CustomRole;
    if (role == VxTableKeys::ITEM_EXPORTVIEWROLE)
        return VxTableKeys::ExportViewRole;
    return VxTableKeys::DisplayRole; // ITEM_DISPLAYROLE and any other name
}

int VxTablePropertySet::translateValueType(const QString &type)
{
    return vxTableValueType(type);
}

void VxTablePropertySet::handleMsgValueTypeAndProperty(const QVariant &value, QVariantMap &cell,
                                                       const VxFieldSetting &field)
{
    if (!value.isValid())
        return;
    QString display = value.toString();
    QVariant typed;
    const int type = translateValueType(field.Type);
    if (type == QMetaType::Double && field.Decimal != -1)
        display = QString::number(value.toDouble(), 'f', field.Decimal);

    handleDisplayMsgValueProperty(display, cell, field);
    switch (type) {
    case QMetaType::Int:
        handleUserIntMsgValueProperty(value, cell, field);
        break;
    case QMetaType::Double:
        handleUserDoubleMsgValueProperty(value, cell, field);
        break;
    case QMetaType::LongLong:
        handleUserLongLongMsgValueProperty(value, cell, field);
        break;
    case QMetaType::QDate:
        cell.insert(VxTableKeys::UserRole,
                    QDate::fromString(value.toString(), QStringLiteral("yyyyMMdd")));
        break;
    case QMetaType::QDateTime:
        cell.insert(VxTableKeys::UserRole, QDateTime::fromMSecsSinceEpoch(value.toLongLong()));
        break;
    default:
        handleUserQStringMsgValueProperty(value, cell, field);
        break;
    }
    handleExportViewRoleProperty(display, cell.value(VxTableKeys::UserRole), cell, field);
}

void VxTablePropertySet::handleDisplayMsgValueProperty(QString &display, QVariantMap &cell,
                                                       const VxFieldSetting &field)
{
    CBusinessDataBase *business = nullptr;
    auto businessData = [&business]() {
        if (!business)
            business = CBusinessDataBase::GetInstance();
        return business;
    };
    const QStringList steps = field.DisplayRole_Property.split(QLatin1Char('|'));
    for (const QString &step : steps) {
        if (step == QLatin1String("CommaSeparation")) {
            display = groupDigits(display, 3, QStringLiteral(", "));
        } else if (step == QLatin1String("SpaceSeparation")) {
            display = groupDigits(display, 3, QStringLiteral("  "));
        } else if (step == QLatin1String("Empty")) {
            display = QString();
        } else if (step == QLatin1String("SymbolID")) {
            display = businessData()->getSecurityIDBySymbol(
                display, QString(), Quorix_Values::SecurityIDSource::securityID);
        } else if (step == QLatin1String("SymbolName")) {
            display = businessData()->GetSecurityChineseName(display);
        } else if (step == QLatin1String("Dictionary")) {
            display = CDataBase::GetInstance()->GetStaticCfgValue(field.FieldNumber, display);
        } else if (step == QLatin1String("Market")) {
            display = CDataBase::GetInstance()->GetStaticCfgValue(
                Quorix_Fields::UserAccount::SymbolPost,
                businessData()->GetSymbolPostBySymbol(display));
        } else if (step == QLatin1String("InvestAccount")) {
            display = businessData()
                          ->GetAccountDetailsByInvestAccount(display)
                          .value(Quorix_Fields::UserAccount::investorName)
                          .toString();
        } else if (step == QLatin1String("ProductAccount")) {
            display = businessData()
                          ->GetAccountDetailsByProductAccount(display)
                          .value(Quorix_Fields::UserAccount::productName)
                          .toString();
        } else if (step == QLatin1String("TradinngAccount")) {
            display = businessData()
                          ->GetAccountDetailsByTradinngAccount(display)
                          .value(Quorix_Fields::UserAccount::tradingAccountName)
                          .toString();
        } else if (step == QLatin1String("AssertAccount")) {
            display = businessData()
                          ->GetAccountDetailsByAssertAccount(display)
                          .value(Quorix_Fields::UserAccount::assetAccountName)
                          .toString();
        } else if (step == QLatin1String("Date")) {
            const QDate date = QDate::fromString(display, QStringLiteral("yyyyMMdd"));
            display = date.toString(field.Date_Style);
            if (display.isEmpty())
                display = date.toString(QStringLiteral("yyyy-MM-dd"));
        } else if (step == QLatin1String("DateTime")) {
            const QDateTime moment = QDateTime::fromMSecsSinceEpoch(display.toLongLong());
            display = moment.toString(field.Date_Style);
            if (display.isEmpty())
                display = moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
        } else if (step == QLatin1String("Percent")) {
            const int decimals = field.Decimal == -1 ? 2 : field.Decimal;
            display = QStringLiteral("%1%").arg(
                QString::number(display.toDouble() * 100, 'f', decimals));
        }
    }
    cell.insert(getRealRole(field.Role), display);
}

void VxTablePropertySet::handleUserQStringMsgValueProperty(const QVariant &value,
                                                           QVariantMap &cell,
                                                           const VxFieldSetting &field)
{
    Q_UNUSED(field)
    cell.insert(VxTableKeys::UserRole, value.toString());
}

void VxTablePropertySet::handleUserIntMsgValueProperty(const QVariant &value, QVariantMap &cell,
                                                       const VxFieldSetting &field)
{
    Q_UNUSED(field)
    cell.insert(VxTableKeys::UserRole, value.toInt());
}

void VxTablePropertySet::handleUserDoubleMsgValueProperty(const QVariant &value,
                                                          QVariantMap &cell,
                                                          const VxFieldSetting &field)
{
    Q_UNUSED(field)
    cell.insert(VxTableKeys::UserRole, value.toDouble());
}

void VxTablePropertySet::handleUserLongLongMsgValueProperty(const QVariant &value,
                                                            QVariantMap &cell,
                                                            const VxFieldSetting &field)
{
    Q_UNUSED(field)
    cell.insert(VxTableKeys::UserRole, value.toLongLong());
}

void VxTablePropertySet::handleExportViewRoleProperty(const QString &display,
                                                      const QVariant &value, QVariantMap &cell,
                                                      const VxFieldSetting &field)
{
    if (field.ExportViewRole_Property == QLatin1String("UserRole"))
        cell.insert(VxTableKeys::ExportViewRole, value);
    else
        cell.insert(VxTableKeys::ExportViewRole, display);
}
