#pragma once

#include "../http/rkhttpresult.h"
#include "../webapiclient_global.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

// One stored composite panel.
struct tagCompositePanelInfo
{
    QDateTime updTime;
    QString padId;
    QString padCptn;
    QString padCont;
    QString spareText;
    QString id;
};

enum CompositeApiType { PortalList = 1, PortalGet = 2, PortalAdd = 3, PortalModify = 4, PortalDelete = 5 };
Q_DECLARE_METATYPE(CompositeApiType)

// The composite panel storage client: list, get, save and delete panels;
// keeps the listed panels. Main thread only.
class WEBAPICLIENT_EXPORT RkPadHttpAi : public QObject
{
    Q_OBJECT

public:
    static RkPadHttpAi *instance();

    const QList<tagCompositePanelInfo> &getPadList() const { return mPadList; }
    void getPortalList(const QString &tag);
    void getPortalById(const QString &padId);
    void savePortal(const tagCompositePanelInfo &panel);
    void delPortal(const QStringList &ids);
    QString getPadContentByID(const QString &id) const;
    QString getPadIDByID(const QString &id) const;
    QString getPadTitleById(const QString &id) const;

signals:
    void signalDataChanged(CompositeApiType type, const QByteArray &resData, const QVariant &var = QVariant());
    void signalDataReadyChanged(CompositeApiType type, const tag_HttpResut &result, const QVariant &var = QVariant());

private slots:
    void parsePortalList(const QByteArray &res, tag_HttpResut &result);
    void parseAddOrModifedMsg(const QByteArray &res, tag_HttpResut &result, QString &contentId);
    void parseDelMsg(const QByteArray &res, tag_HttpResut &result);

private:
    RkPadHttpAi();
    template<typename Handler>
    void send(const char *key, const QString &defaultTemplate, const QStringList &values, bool json,
              const std::function<QByteArray(const QString &)> &shape, Handler handler);
    const tagCompositePanelInfo *find(const QString &id) const;

    QList<tagCompositePanelInfo> mPadList;
};
