#pragma once

#include "../rkcore_global.h"

#include <QObject>
#include <QString>

// One security of the dictionary: its exchange code and security id.
struct BaseDictData
{
    qint32 exchange = 0;
    QString securityId;
};

// The security dictionary as the framework sees it; the program installs
// its own with RkApplication::setDictManager().
class RKCORE_EXPORT IRkDictManger : public QObject
{
    Q_OBJECT

public:
    explicit IRkDictManger(QObject *parent = nullptr);
    ~IRkDictManger() override;

    // The security of a key; the default knows none (exchange 0, empty id).
    virtual BaseDictData getBaseCodeInfoByKey(const QString &key);
};
