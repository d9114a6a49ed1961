#pragma once

#include "../webapiclient_global.h"
#include "rkmessageinfo.h"

#include <QList>
#include <QObject>

// The news-flash client: one request, the messages of its answer.
class WEBAPICLIENT_EXPORT RkRequestNewsFlash : public QObject
{
    Q_OBJECT

public:
    static RkRequestNewsFlash *instance();

    void request();
    QList<tagMessageInfo> getMessages() const { return mMessages; }

signals:
    void sigRequestFinished(bool bFinished);

private:
    RkRequestNewsFlash() = default;
    void readJason(const QByteArray &data, int &state, QString &msg);

    QList<tagMessageInfo> mMessages;
};
