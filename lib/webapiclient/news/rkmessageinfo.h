#pragma once

#include <QString>

// One message of the enterprise and news-flash lists; each client fills
// the fields its answer carries and leaves the others empty or 0.
struct tagMessageInfo
{
    QString id;
    QString objectId;
    quint32 categoryId = 0;
    quint32 spare4 = 0;
    QString spare5;
    qint32 messageTypCode = 0;
    quint32 spare7 = 0;
    QString messageTit;
    qint64 uTime = 0;
    QString spare10;
    QString spare11;
    QString messageCont;
    QString spare13;
    quint64 spare14 = 0;
    quint64 spare15 = 0;
    quint32 spare16 = 0;
    quint32 spare17 = 0;
};
