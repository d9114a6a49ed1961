#pragma once

#include "vxutils_global.h"

#include <QObject>
#include <QString>

class CVxUUIDTestAccess;

// The process-wide source of client ids: the login name, "-" and the 32
// hexadecimal digits of a random UUID, so ids of different users of one back
// end never collide and an id tells whose terminal made it.
class VXUTILS_EXPORT CVxUUID : public QObject
{
    Q_OBJECT

public:
    static CVxUUID *GetInstance();

    void setLoginName(const QString &name);
    QString getLoginName() const;

    QString GetUuid();

private:
    CVxUUID();
    ~CVxUUID() override;
    Q_DISABLE_COPY(CVxUUID)

    QString GetDataTime();
    QString GetMac();

    friend class CVxUUIDTestAccess;

    quint64 m_sequence = 0;
    int m_lastTime = 0;
    QString m_loginName;
};
