#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// The result of one user-service request, as the bookmark and composite
// panel clients report it.
struct tag_HttpResut
{
    QString service;
    QString format;
    QVariant data;
    qint32 state = 0;
    QString msg;
    QString spare6;
    bool success = false;
    QString spare8;
};
using HttpResut = tag_HttpResut;
Q_DECLARE_METATYPE(HttpResut)
