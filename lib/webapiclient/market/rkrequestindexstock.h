#pragma once

#include "../webapiclient_global.h"

#include <QMap>
#include <QObject>
#include <QString>

// The table of index security ids and the blocks of their constituents.
class WEBAPICLIENT_EXPORT RkRequestIndexStock : public QObject
{
    Q_OBJECT

public:
    static RkRequestIndexStock *instance();

    // The index code is not part of the request: the whole table comes.
    void request(const QString &indexCode = QString());
    QMap<QString, QString> getIndexBlcokId() const { return m_table; }

signals:
    void sigRequestFinished(bool bFinished);

private:
    RkRequestIndexStock() = default;
    void readJason(const QByteArray &data, int &state, QString &msg);

    QMap<QString, QString> m_table;
};
