#pragma once

#include "../widgetparts_global.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// One column of a quote table.
struct WIDGETPARTS_EXPORT _TableHHeaderData
{
    QString text;
    QString feild;
    bool isShow = true;
    bool isChangeColor = false;
    QColor defaultColor = QColor(Qt::black);
    QColor riseColor = QColor(Qt::black);
    QColor fallColor = QColor(Qt::black);
    QColor suspensionColor = QColor(Qt::black);
    QColor riseBgColor = QColor(QStringLiteral("#FFFFFF"));
    QColor fallBgColor = QColor(QStringLiteral("#FFFFFF"));
    QColor defaultBgColor = QColor(QStringLiteral("#FFFFFF"));
    QString defaultValue = QStringLiteral("--");
    Qt::Alignment alignment = Qt::AlignCenter;

    // The record held by a variant, converted when Qt can, else a new one.
    static _TableHHeaderData fromVariant(const QVariant &value);
};
typedef _TableHHeaderData TableHHeaderData;
Q_DECLARE_METATYPE(TableHHeaderData)

// The process-wide store of quote-table column files: a default (template)
// file installed with the program and a user file written on every change.
// The no-argument getTableHeaderData() answers the user's list when it has
// columns, else the default list.
class WIDGETPARTS_EXPORT RkTableDataManager : public QObject
{
    Q_OBJECT

public:
    static RkTableDataManager *getInstance();

    void setFileName(const QString &fileName);
    void setUserFileName(const QString &fileName);
    QString fileName() const { return m_defaultPath; }
    QString userFileName() const { return m_userPath; }

    QList<_TableHHeaderData> getTableHeaderData() const;
    QList<_TableHHeaderData> getTableHeaderData(const QString &fileName);
    // Replaces the user's list and writes it to the user file at once (the
    // old file stays whole when writing fails). False for an empty list or
    // when the file could not be written.
    bool saveUserConfig(const QList<_TableHHeaderData> &list);

    QMap<QString, QList<_TableHHeaderData>> jsonToMap(const QByteArray &json);
    QByteArray mapToJson(const QMap<QString, QList<_TableHHeaderData>> &map);

    // Alignment texts of the column files: "AlignRight|AlignVCenter".
    static Qt::Alignment alignmentFromText(const QString &text);
    static QString alignmentToText(Qt::Alignment alignment);

private:
    explicit RkTableDataManager(QObject *parent = nullptr);

    QList<_TableHHeaderData> jsonToList(const QJsonObject &object);
    QJsonObject listToJson(const QList<_TableHHeaderData> &list);
    void loadConfig(const QString &fileName, QList<_TableHHeaderData> &list);

    QList<_TableHHeaderData> m_defaultList;
    QList<_TableHHeaderData> m_userList;
    QString m_defaultPath;
    QString m_userPath;
};
