#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QtCore/QList>
#include <QtCore/QString>

// How one table column is filled and shown: which record field, caption,
// width, alignment, key and filter flags, value type and the display and
// export treatment. Member names are the attribute names of the column file.
class VXWIDGET_EXPORT VxFieldSetting
{
public:
    VxFieldSetting();
    VxFieldSetting(int index, const QString &titleName, const QString &fieldNumber,
                   int columnWidth, const QString &type, const QString &displayRoleProperty,
                   const QString &userRoleProperty, const QString &exportViewRoleProperty,
                   int columnAlignment, bool keyColumn, bool filterable, int decimal,
                   const QString &dateStyle, const QString &role);
    VxFieldSetting(const VxFieldSetting &other);
    VxFieldSetting &operator=(const VxFieldSetting &other);
    ~VxFieldSetting();

    qint32 Index;
    QString TitleName;
    QString FieldNumber;
    qint32 ColumnWidth;
    QString Type;
    QString DisplayRole_Property;
    QString UserRole_Property;
    QString ExportViewRole_Property;
    qint32 ColumnAlignment;
    bool KeyColumn;
    bool Filterable;
    qint32 Decimal;
    QString Date_Style;
    QString Role;
};

// The ordered column descriptions of one table. Copies share the list until
// one of them changes it.
class VXWIDGET_EXPORT VxGridSetting
{
public:
    VxGridSetting();
    VxGridSetting(const VxGridSetting &other);
    VxGridSetting &operator=(const VxGridSetting &other);
    ~VxGridSetting();

    void addFieldSetting(const VxFieldSetting &fieldSetting);
    QList<VxFieldSetting> getFieldSetList() const;
    // Orders the columns by Index; columns with equal Index keep no defined order.
    void sortVxFieldSetting();

private:
    QList<VxFieldSetting> m_fieldSettings;
};
