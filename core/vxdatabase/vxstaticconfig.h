#pragma once

#include "vxdatabase_global.h"

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QVariant>

// The static configuration in memory: section -> key -> value (text held in a
// QVariant). Sections and keys compare as case-sensitive texts. Pages read it
// from any thread while the login screen and the base-data loader write it, so
// every operation is guarded by a read-write lock.
class VXDATABASE_EXPORT CVxStaticConfig : public QObject
{
    Q_OBJECT
public:
    using Section = QMap<QString, QVariant>;
    using Store = QMap<QString, Section>;

    enum RemoveResult { SectionMissing, KeyMissing, Removed };

    explicit CVxStaticConfig(QObject *parent = nullptr);
    ~CVxStaticConfig() override;

    // The process-wide store, created on first use.
    static CVxStaticConfig *GetInstance();

    // The value as text; empty when the section or key is missing (nothing is
    // added). found, when given, tells whether the pair exists.
    QString value(const QString &section, const QString &key, bool *found = nullptr) const;
    QMap<QString, QString> sectionValues(const QString &section) const;
    Store all() const;

    // Stores the value, creating the section; false when the pair already
    // held an equal value (nothing changed).
    bool setValue(const QString &section, const QString &key, const QString &value);
    // Removes the key; an emptied section stays.
    RemoveResult remove(const QString &section, const QString &key);

private:
    mutable QReadWriteLock m_lock;
    Store m_store;
};
