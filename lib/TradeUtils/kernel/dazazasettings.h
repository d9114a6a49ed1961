#pragma once

#include <TradeUtils/tradeutils_global.h>

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>
#include <QVariant>

// A settings store over one text file: groups of key = value lines, a
// comment per key and per group, its own export format. "\", CR and LF in
// keys, values and comments are written escaped ("\\", "\r", "\n") and a
// line is split at its first "=", so every value reads back whole.
class TRADEUTILS_EXPORT DazazaSettings : public QObject
{
public:
    static const QString DEFAULTGROUP;
    static const QString DEFAULTKEY;

    explicit DazazaSettings(const QString &path, QObject *parent = nullptr);
    ~DazazaSettings() override;

    bool Import(const QString &path);
    bool Export(bool withComments);
    bool ExportTo(const QString &path, bool withComments);
    void beginGroup(const QString &group);
    void endGroup();
    void setValue(const QString &key, const QVariant &value);
    void setValue(const QString &group, const QString &key, const QVariant &value);
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    QVariant value(const QString &group, const QString &key, const QVariant &defaultValue);
    QMap<QString, QVariant> groupValue(const QString &group);
    QStringList allGroups();
    QStringList allKeys();
    bool AddComments(const QString &group, const QString &key, const QString &comment);
    QString GetComment(const QString &path);
    void RemoveAllComments();
    void ClearAll();
    bool isValid();

private:
    void clearLocked();
    void storeLocked(const QString &group, const QString &key, const QVariant &value);

    QString m_path;
    QReadWriteLock m_lock;
    QMap<QString, QMap<QString, QVariant>> m_groups;
    QString m_currentGroup;
    bool m_valid = false;
    QStringList m_groupOrder;
    QMap<QString, QStringList> m_keyOrder;
    QMap<QString, QMap<QString, QString>> m_comments;
};
