// The meta-object interface of the client classes: signal and slot order,
// the short forms of signals with a default argument, and type names.

#include <webapiclient/downloadmanager.h>
#include <webapiclient/rkbookmarksapi.h>
#include <webapiclient/rkenterprisesapi.h>
#include <webapiclient/rkfilter_p.h>
#include <webapiclient/rklatestnews.h>
#include <webapiclient/rklogtracking.h>
#include <webapiclient/rkloginapi.h>
#include <webapiclient/rkpadhttpai.h>
#include <webapiclient/rkreportnetdata.h>
#include <webapiclient/rkrequestindexstock.h>
#include <webapiclient/rkrequestnewsflash.h>
#include <webapiclient/rkrequesttransactiontime.h>
#include <webapiclient/rkrequestvaluationnavtree.h>

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The class's own methods ("signal:" or "slot:" and the signature), in
// meta-object order.
QStringList methods(const QMetaObject &meta)
{
    QStringList out;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Signal || m.methodType() == QMetaMethod::Slot)
            out << QString::fromLatin1(m.methodType() == QMetaMethod::Signal ? "signal:" : "slot:")
                       + QString::fromLatin1(m.methodSignature());
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(const QMetaObject *)

class TestWebApiMeta : public QObject
{
    Q_OBJECT

private slots:
    void orders_data()
    {
        QTest::addColumn<const QMetaObject *>("meta");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("login") << &RkLoginApi::staticMetaObject
                               << QStringList{"signal:signalLoginStatus(UserInfo,QString)",
                                              "signal:signalAdsFinished()",
                                              "signal:signalRequestFinished()",
                                              "signal:signalChgPwdResult(QString,int)",
                                              "signal:signalChgPwdResult(QString)",
                                              "signal:signalVerifyCodeDataChanged(QByteArray)",
                                              "signal:signalBannerSlideFinished()",
                                              "slot:getAESystemVerifycode(QUrl)",
                                              "slot:slotDisposeAdsImages(QByteArray,QStringList&,bool&)",
                                              "slot:slotDisposeLoginResult(QByteArray)",
                                              "slot:slotDisposeChgPwdResult(QByteArray)",
                                              "slot:slotDisposeTokenToAPIResult(QByteArray)",
                                              "slot:slotDisposeAEsystemLoginResult(QByteArray)"};
        QTest::newRow("download") << &DownloadManager::staticMetaObject
                                  << QStringList{"signal:finished()", "slot:startNextDownload()",
                                                 "slot:downloadProgress(qlonglong,qlonglong)", "slot:downloadFinished()",
                                                 "slot:downloadReadyRead()"};
        QTest::newRow("valuation") << &RkRequestValuationNavTree::staticMetaObject
                                   << QStringList{"signal:sigRequestFinished(bool)",
                                                  "signal:sigRequestValuationTableDataFinished(bool)",
                                                  "signal:sigRequestFrequencyFinished(bool)",
                                                  "signal:sigGetUserCfgListFinished(bool)",
                                                  "signal:sigAddUserCfgFinished(bool)",
                                                  "signal:sigUpdateUserCfgFinished(bool)",
                                                  "signal:sigDeleteUserCfgFinished(bool)"};
        QTest::newRow("blocks") << &RkFilter_P::staticMetaObject
                                << QStringList{"signal:sigLoadDataFinished(int)", "signal:sigRequestDataFinished()",
                                               "slot:slotReplyCommonFinished()", "slot:slotReplyAreaFinished()",
                                               "slot:slotReplyIndustryFinished()", "slot:slotReplyConceptFinished()"};
        QTest::newRow("news") << &RkLatestNews::staticMetaObject
                              << QStringList{"signal:signalSetNewsList()", "signal:signalAddNews(QList<RkBaseItem>)",
                                             "signal:signalClearNews()"};
        QTest::newRow("flash") << &RkRequestNewsFlash::staticMetaObject
                               << QStringList{"signal:sigRequestFinished(bool)"};
        QTest::newRow("trading time") << &RkRequestTransactionTime::staticMetaObject
                                      << QStringList{"signal:sigRequestFinished()"};
        QTest::newRow("index stock") << &RkRequestIndexStock::staticMetaObject
                                     << QStringList{"signal:sigRequestFinished(bool)"};
        QTest::newRow("panels") << &RkPadHttpAi::staticMetaObject
                                << QStringList{"signal:signalDataChanged(CompositeApiType,QByteArray,QVariant)",
                                               "signal:signalDataChanged(CompositeApiType,QByteArray)",
                                               "signal:signalDataReadyChanged(CompositeApiType,tag_HttpResut,QVariant)",
                                               "signal:signalDataReadyChanged(CompositeApiType,tag_HttpResut)",
                                               "slot:parsePortalList(QByteArray,tag_HttpResut&)",
                                               "slot:parseAddOrModifedMsg(QByteArray,tag_HttpResut&,QString&)",
                                               "slot:parseDelMsg(QByteArray,tag_HttpResut&)"};
        QTest::newRow("bookmarks") << &RkBookMarksApi::staticMetaObject
                                   << QStringList{"signal:signalBooksHttpresult(QByteArray)",
                                                  "signal:signalResultData(BOOKMARKS_OPTION,tag_HttpResut)",
                                                  "slot:readHttpJson(QByteArray,BOOKMARKS_OPTION)",
                                                  "slot:slotReplyData(QNetworkReply*,BOOKMARKS_OPTION)"};
        QTest::newRow("enterprises") << &RkEnterprisesApi::staticMetaObject
                                     << QStringList{"signal:signalDataChanged(MessageType,QByteArray,QVariant)",
                                                    "signal:signalDataChanged(MessageType,QByteArray)",
                                                    "slot:parseAttentionCmp(QByteArray)",
                                                    "slot:parseUnreadMsg(QByteArray)", "slot:parseLeastMsg(QByteArray)"};
        QTest::newRow("reports") << &RkReportNetData::staticMetaObject
                                 << QStringList{"signal:sigLoadDataFinished(RK_REPORT_NAMESPACE::EReportDataType,int)",
                                                "slot:slotNetreplyFinished()"};
        QTest::newRow("tracking") << &RkLogTracking::staticMetaObject << QStringList{};
    }

    void orders()
    {
        QFETCH(const QMetaObject *, meta);
        QFETCH(QStringList, expected);
        QCOMPARE(methods(*meta), expected);
    }

    void shortForms()
    {
        RkLoginApi api;
        QSignalSpy spy(&api, &RkLoginApi::signalChgPwdResult);
        QVERIFY(QMetaObject::invokeMethod(&api, "signalChgPwdResult", Q_ARG(QString, QStringLiteral("ok"))));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("ok"));
        QCOMPARE(spy.first().at(1).toInt(), 0);
    }

    void typeNames()
    {
        RkLoginApi api;
        QVERIFY(QMetaType::type("UserInfo") != QMetaType::UnknownType);
        RkLatestNews news;
        QVERIFY(QMetaType::type("RkBaseItem") != QMetaType::UnknownType);
        const QMetaEnum behavior = QMetaEnum::fromType<RkLogTracking::Behavior>();
        QCOMPARE(QString::fromLatin1(behavior.valueToKey(3)), QStringLiteral("Logout"));
        QCOMPARE(behavior.keyCount(), 4);
        QCOMPARE(behavior.valueToKey(7), nullptr);

        // A queued connection delivers a copy of the user record.
        USERINFO received;
        connect(&api, &RkLoginApi::signalLoginStatus, this,
                [&](const USERINFO &info) { received = info; }, Qt::QueuedConnection);
        USERINFO sent;
        sent.userId = QStringLiteral("u1");
        emit api.signalLoginStatus(sent, QString());
        sent.userId = QStringLiteral("changed");
        QTRY_COMPARE(received.userId, QStringLiteral("u1"));
    }
};

QTEST_GUILESS_MAIN(TestWebApiMeta)

#include "tst_webapimeta.moc"
