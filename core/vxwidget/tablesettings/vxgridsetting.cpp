#include "vxgridsetting.h"

#include <algorithm>

VxFieldSetting::VxFieldSetting()
    : Index(-1)
    , ColumnWidth(-1)
    , ColumnAlignment(0)
    , KeyColumn(false)
    , Filterable(false)
    , Decimal(-1)
{
}

VxFieldSetting::VxFieldSetting(int index, const QString &titleName, const QString &fieldNumber,
                               int columnWidth, const QString &type,
                               const QString &displayRoleProperty,
                               const QString &userRoleProperty,
                               const QString &exportViewRoleProperty, int columnAlignment,
                               bool keyColumn, bool filterable, int decimal,
                               const QString &dateStyle, const QString &role)
    : Index(index)
    , TitleName(titleName)
    , FieldNumber(fieldNumber)
    , ColumnWidth(columnWidth)
    , Type(type)
    , DisplayRole_Property(displayRoleProperty)
    , UserRole_Property(userRoleProperty)
    , ExportViewRole_Property(exportViewRoleProperty)
    , ColumnAlignment(columnAlignment)
    , KeyColumn(keyColumn)
    , Filterable(filterable)
    , Decimal(decimal)
    , Date_Style(dateStyle)
    , Role(role)
{
}

VxFieldSetting::VxFieldSetting(const VxFieldSetting &other) = default;

VxFieldSetting &VxFieldSetting::operator=(const VxFieldSetting &other)
{
    if (this == &other)
        return *this;
    Index = other.Index;
    TitleName = other.TitleName;
    FieldNumber = other.FieldNumber;
    ColumnWidth = other.ColumnWidth;
    Type = other.Type;
    DisplayRole_Property = other.DisplayRole_Property;
    UserRole_Property = other.UserRole_Property;
    ExportViewRole_Property = other.ExportViewRole_Property;
    ColumnAlignment = other.ColumnAlignment;
    KeyColumn = other.KeyColumn;
    Filterable = other.Filterable;
    Decimal = other.Decimal;
    Date_Style = other.Date_Style;
    Role = other.Role;
    return *this;
}

VxFieldSetting::~VxFieldSetting() = default;

VxGridSetting::VxGridSetting() = default;

VxGridSetting::VxGridSetting(const VxGridSetting &other) = default;

VxGridSetting &VxGridSetting::operator=(const VxGridSetting &other)
{
    if (this == &other || m_fieldSettings.isSharedWith(other.m_fieldSettings))
        return *this;
    m_fieldSettings = other.m_fieldSettings;
    return *this;
}

VxGridSetting::~VxGridSetting() = default;

void VxGridSetting::addFieldSetting(const VxFieldSetting &fieldSetting)
{
    m_fieldSettings.append(fieldSetting);
}

QList<VxFieldSetting> VxGridSetting::getFieldSetList() const
{
    return m_fieldSettings;
}

void VxGridSetting::sortVxFieldSetting()
{
    if (m_fieldSettings.isEmpty())
        return;
    std::sort(m_fieldSettings.begin(), m_fieldSettings.end(),
              [](const VxFieldSetting &a, const VxFieldSetting &b) { return a.Index < b.Index; });
}
