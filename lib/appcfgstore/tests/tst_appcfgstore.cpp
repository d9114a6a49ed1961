// Configuration without a network: endpoints, templates, signatures, the
// user record, colours, parsers, headers and export counters.
#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkexportmanger.h>
#include <appcfgstore/rkglobalcss.h>
#include <appcfgstore/rkjsonparser.h>
#include <appcfgstore/rkjsontemplate.h>
#include <appcfgstore/rkserviceconfig.h>
#include <appcfgstore/rksignmanager.h>
#include <appcfgstore/rkuser.h>

#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>
#include <vxtesting/testworkspace.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>
#include <QtTest>

#include <cfloat>
#include <memory>

using Params = QMap<QString, QString>;
Q_DECLARE_METATYPE(Params)

class TestAppCfgStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;

    void writeCfg(const QString &file, const QByteArray &text)
    {
        m_ws->writeFile(QStringLiteral("cfg/global/") + file, text);
    }
    static QString md5(const QString &text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<VxTesting::TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        // Read once at construction: the forced language and the quote filters.
        writeCfg(QStringLiteral("servercfg.ini"),
                 "[Data]\ndefault=CN\ncn=https://cn.example\nen=https://en.example\n");
        writeCfg(QStringLiteral("datasource.ini"),
                 "[QuotePrice]\ncommon=a,b\narea=x\n");
        RkServiceConfig::instance();
    }

    void cleanupTestCase() { m_ws.reset(); }

    void endpoints_data()
    {
        QTest::addColumn<QByteArray>("servercfg");
        QTest::addColumn<QString>("url");
        QTest::newRow("no files") << QByteArray() << "https://api.dataterminal.example:3880/user/login";
        QTest::newRow("path only") << QByteArray("[Login]\npath=/x/login\n")
                                   << "https://api.dataterminal.example:3880/x/login";
        QTest::newRow("own port") << QByteArray("[Login]\nport=9000\n")
                                  << "https://api.dataterminal.example:9000/user/login";
        QTest::newRow("http host kept") << QByteArray("[Login]\nhost=http://127.0.0.1\n")
                                        << "http://127.0.0.1:3880/user/login";
        QTest::newRow("host without scheme") << QByteArray("[Login]\nhost=svc.example\n")
                                             << "https://svc.example:3880/user/login";
    }
    void endpoints()
    {
        QFETCH(QByteArray, servercfg);
        QFETCH(QString, url);
        writeCfg(QStringLiteral("servercfg.ini"), servercfg);
        QCOMPARE(RkServiceConfig::instance()->getLoginUrl().toString(), url);
    }

    void endpointDetails()
    {
        RkServiceConfig *config = RkServiceConfig::instance();
        writeCfg(QStringLiteral("servercfg.ini"), "[BookMarkSave]\nparam=\"{\\\"a\\\":\\\"%1\\\"}\"\n");
        const _HttpInfo info = config->getSaveBookMarkHttpInfo();
        QCOMPARE(info.httpUrl.path(), QStringLiteral("/user/saveBookMark"));
        QCOMPARE(info.httpParam, QStringLiteral("{\"a\":\"%1\"}"));
        QCOMPARE(config->getLoginParam(),
                 QStringLiteral("{\"loginName\":\"%1\",\"password\":\"%2\",\"productId\":\"%3\",\"deviceId\":\"%4\","
                                "\"authType\":\"1\",\"cpu\": \"%5\",\"disk\": \"%6\",\"mac\": \"%7\",\"computerName\": \"%8\"}"));
        // Nothing configured: the watch-list endpoint is host and port only.
        QCOMPARE(config->getOptionalStockHttpInfo().httpUrl.path(), QString());
        QCOMPARE(config->getServerMode(), QStringLiteral("false"));
        QCOMPARE(config->getPort(), 3880);
        QCOMPARE(config->getMarketPort(), 8110);
        QCOMPARE(config->getSslConfig().peerVerifyMode(), QSslSocket::VerifyPeer);
        QCOMPARE(config->transferTimeout(), 30000);
    }

    void quoteTemplates()
    {
        writeCfg(QStringLiteral("datasource.ini"), "[QuotePrice]\ncommon=a,b\narea=x\n");
        RkServiceConfig *config = RkServiceConfig::instance();
        QCOMPARE(config->getQuoteFilterCommonUrl(), QStringLiteral("a,b"));
        QCOMPARE(config->getBlockCommonHttpInfo().httpParam, QString());
        QCOMPARE(config->getQuoteFilterAreaUrl(), QStringLiteral("x"));
        QCOMPARE(config->getBlockAreaHttpInfo().httpParam, QStringLiteral("x"));
    }

    void forcedLanguage()
    {
        RkServiceConfig *config = RkServiceConfig::instance();
        QSignalSpy spy(config, &RkServiceConfig::signalConfigDataChanged);
        // "CN" is not "cn": English, and a signal at every call.
        config->initServiceConfig(CLINE_LANG_CN);
        config->initServiceConfig(CLINE_LANG_CN);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(config->getCurrentLang(), CLINE_LANG_EN);
        QCOMPARE(config->getCurrentLangString(), QStringLiteral("en_US"));
        QCOMPARE(config->getDataHost(), QStringLiteral("https://en.example"));
    }

    void reachability()
    {
        RkServiceConfig *config = RkServiceConfig::instance();
        QSignalSpy spy(config, &RkServiceConfig::signalNetStatusChanged);
        config->setLookupHost(QStringLiteral("localhost"));
        config->setLookupInterval(20);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QCOMPARE(spy.first().first().value<QHostInfo::HostInfoError>(), QHostInfo::NoError);
        QTest::qWait(100); // more answers, the same status: no signal
        QCOMPARE(spy.count(), 1);
        config->setLookupHost(QStringLiteral("nowhere.invalid"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
        QCOMPARE(config->netStatus(), int(QHostInfo::HostNotFound));
        config->setLookupInterval(30000);
    }

    void fillTemplate_data()
    {
        QTest::addColumn<QString>("tpl");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("out");
        QTest::newRow("string and number") << "{\"a\":\"%1\",\"n\":%2}" << QStringList{"x", "5"}
                                           << "{\"a\":\"x\",\"n\":5}";
        QTest::newRow("quote escaped") << "{\"a\":\"%1\"}" << QStringList{"x\",\"admin\":\"1"}
                                       << "{\"a\":\"x\\\",\\\"admin\\\":\\\"1\"}";
        QTest::newRow("one pass") << "{\"a\":\"%1\",\"b\":\"%2\"}" << QStringList{"%2", "y"}
                                  << "{\"a\":\"%2\",\"b\":\"y\"}";
        QTest::newRow("two digits") << "%1%10" << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}
                                    << "aj";
        QTest::newRow("missing value kept") << "\"%1 %3\"" << QStringList{"a"} << "\"a %3\"";
    }
    void fillTemplate()
    {
        QFETCH(QString, tpl);
        QFETCH(QStringList, values);
        QFETCH(QString, out);
        QCOMPARE(RkRequestText::fill(tpl, values), out);
        if (tpl.startsWith(QLatin1Char('{')))
            QVERIFY(QJsonDocument::fromJson(out.toUtf8()).isObject());
    }

    void signParamsMap()
    {
        RkSignManager signer;
        Params params{{"b", "2"}, {"a", "1"}, {"sign", "x"}, {"design", "d"}, {"B", "3"}};
        const QString json = signer.signParams(params, QStringLiteral("S"));
        QCOMPARE(params.value("sign"), md5(QStringLiteral("B=3&a=1&b=2&secret_key=S")).toUpper());
        const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
        QCOMPARE(object.value("sign").toString(), params.value("sign"));
        QCOMPARE(object.value("design").toString(), QStringLiteral("d"));
        QVERIFY(!json.contains(QLatin1Char(' ')));
    }

    void signParamsJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("signedText");
        QTest::newRow("array") << "[1]" << QString();
        QTest::newRow("empty object") << "{}" << QString();
        QTest::newRow("broken") << "{" << QString();
        QTest::newRow("number and object") << "{\"objId\":2999999,\"r\":1.5,\"o\":{\"k\":1},\"t\":true}"
                                           << "o=&objId=2999999&r=1.5&t=true&secret_key=S";
    }
    void signParamsJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, signedText);
        RkSignManager signer;
        const QString out = signer.signParams(json, QStringLiteral("S"));
        if (signedText.isEmpty()) {
            QCOMPARE(out, QString());
            return;
        }
        const QJsonObject object = QJsonDocument::fromJson(out.toUtf8()).object();
        QCOMPARE(object.value("sign").toString(), md5(signedText).toUpper());
        QCOMPARE(object.value("o").toObject().value("k").toInt(), 1);
        QVERIFY(out.contains(QLatin1Char('\n')));
    }

    void signAppParams()
    {
        RkSignManager signer;
        Params params{{"appId", "A"}, {"timestamp", "T"}, {"devid", "D"}};
        Params unchanged = params;
        QCOMPARE(signer.signRkAppParams(unchanged, QString()), QStringLiteral("App Key is null"));
        QVERIFY(!unchanged.contains("sign"));
        const QString json = signer.signRkAppParams(params, QStringLiteral("KEY"));
        QCOMPARE(params.value("sign"), md5(QStringLiteral("appId=A&timestamp=TKEY")));
        QVERIFY(json.contains(QStringLiteral("\"devid\":\"D\"")));
        QCOMPARE(signer.mapToJson(Params()), QString());
        // The access-token address: values cannot add parameters of their own.
        const QString url = signer.mapToRkUrl({{"appId", "A&user_id=x"}, {"devid", "D"}, {"sign", "S"}, {"timestamp", "7"}});
        const QUrlQuery query{QUrl(url)};
        QCOMPARE(query.queryItemValue("appId", QUrl::FullyDecoded), QStringLiteral("A&user_id=x"));
        QVERIFY(!query.hasQueryItem("user_id"));
        QCOMPARE(query.queryItemValue("_service"), QStringLiteral("user-job.access_token"));
        QCOMPARE(query.queryItems().at(5).first, QStringLiteral("timestamp"));
        QString token = "old";
        qint64 expires = 1;
        signer.parseJsonString("{\"result\":{\"data\":{\"access_token\":null}}}", token, expires);
        QCOMPARE(token, QStringLiteral("old"));
        signer.parseJsonString("{\"result\":{\"data\":{\"access_token\":\"t\",\"expiresin\":30}}}", token, expires);
        QCOMPARE(token, QStringLiteral("t"));
        QCOMPARE(expires, 30);
    }

    void tokenAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("interval");
        QTest::newRow("60 s") << QByteArray("{\"result\":{\"data\":{\"token\":\"T\",\"duration\":60}}}") << true << "T" << 48000;
        QTest::newRow("3 s") << QByteArray("{\"result\":{\"data\":{\"token\":\"T\",\"duration\":3}}}") << true << "T" << 5000;
        QTest::newRow("missing token") << QByteArray("{\"result\":{\"data\":{\"duration\":10}}}") << true << "" << 8000;
        QTest::newRow("null token") << QByteArray("{\"result\":{\"data\":{\"token\":null}}}") << false << "" << 0;
        QTest::newRow("not an object") << QByteArray("[1]") << false << "" << 0;
        QTest::newRow("no result") << QByteArray("{\"a\":1}") << false << "" << 0;
        QTest::newRow("empty data") << QByteArray("{\"result\":{\"data\":{}}}") << false << "" << 0;
    }
    void tokenAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, token);
        QFETCH(int, interval);
        RkAppConfig::Token parsed;
        parsed.token = QStringLiteral("old");
        QCOMPARE(RkAppConfig::parseToken(body, parsed), ok);
        if (!ok) {
            QCOMPARE(parsed.token, QStringLiteral("old"));
            return;
        }
        QCOMPARE(parsed.token, token);
        QVERIFY(!parsed.token.isNull());
        QCOMPARE(RkAppConfig::renewalInterval(parsed.duration), interval);
    }

    void headersAndExport()
    {
        RkAppConfig *config = RkAppConfig::instance();
        QNetworkRequest before;
        config->addHeaders(before);
        QCOMPARE(before.rawHeaderList(), (QList<QByteArray>{"Content-Type", "kmz-language"}));
        USERINFO user;
        user.userId = QStringLiteral("u1");
        user.userSts = 0;
        config->setUserInfo(user);
        QNetworkRequest after;
        config->addHeaders(after);
        QVERIFY(after.hasRawHeader("user-token"));
        QCOMPARE(after.rawHeader("user-token"), QByteArray());
        QCOMPARE(config->userTokenTimerInterval(), 5000);

        QVERIFY(!config->canExport(QStringLiteral("A1")));
        config->m_exportAuthority = QJsonArray{QJsonObject{{"RESOURCE_CODE", "A1"}}};
        QVERIFY(config->canExport(QStringLiteral("A1")));
        QVERIFY(!config->canExport(QStringLiteral("a1")));
        config->m_exportAuthority = QJsonArray();
        // The application signature is the map form with the key.
        RkSignManager signer;
        Params params{{"appId", config->m_appId}, {"timestamp", "99"}};
        signer.signRkAppParams(params, QStringLiteral("KEY"));
        config->setAppSkey(QStringLiteral("KEY"));
        QCOMPARE(config->signFlag(QStringLiteral("99")), params.value("sign"));
    }

    void version()
    {
        QCOMPARE(RkAppConfig::instance()->getCurrentVersion(), QStringLiteral("0.0.0"));
        m_ws->writeFile(QStringLiteral("crkupdate.cfg"), "[RKVERSION]\nversion=2.3.4\n");
        // Two folders above the application's folder's child.
        AppFolder::setPath(m_ws->appFilePath(QStringLiteral("bin")));
        QDir().mkpath(m_ws->appFilePath(QStringLiteral("bin")));
        QCOMPARE(RkAppConfig::instance()->getCurrentVersion(), QStringLiteral("2.3.4"));
        AppFolder::setPath(m_ws->appPath());
        QFile::remove(m_ws->filePath(QStringLiteral("crkupdate.cfg")));
    }

    void userRecord()
    {
        RkUser *user = RkUser::instance();
        QSignalSpy spy(user, &RkUser::signalUserChanged);
        USERINFO login;
        login.userId = QStringLiteral("u2");
        login.token = QStringLiteral("t");
        login.userSts = 0;
        user->setBasicInfo(login);
        user->setBasicInfo(login);
        QCOMPARE(spy.count(), 1);
        USERINFO failed = login;
        failed.userId = QStringLiteral("u3");
        failed.userSts = 1;
        user->setBasicInfo(failed);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(user->basicInfo().userId, QStringLiteral("u3"));
        user->setBasicInfo(USERINFO());
        QCOMPARE(spy.count(), 2);

        user->setPort(0);
        QCOMPARE(user->getPort(), 8443);
        user->setIp(QString());
        QCOMPARE(user->getIp(), RkUser::defaultServerAddress());
        QTest::ignoreMessage(QtWarningMsg, "user rights is empty");
        user->setUserRights(QString());
        QVERIFY(user->userRights().isEmpty());
        user->setUserRights(QStringLiteral("anything"));
        QCOMPARE(user->userRights().size(), 10);
        QCOMPARE(user->userRights().last().rightName, QStringLiteral("Right:9"));
        QCOMPARE(user->loginLeftCount(), 5);
    }

    void colours()
    {
        RkGlobalCss *css = RkGlobalCss::instanse();
        QCOMPARE(css->backGroundColor(), QColor(Qt::white));
        css->setTipsColorList(QStringLiteral("#1,#2,#3,#4"));
        QCOMPARE(css->getTipsColorByIndex(2), QStringLiteral("#4"));
        QCOMPARE(css->getTipsColorByIndex(3), QStringLiteral("#ffffff"));
        css->setTipsColorList(QStringLiteral("#1,#2"));
        QCOMPARE(css->getTipsColorByIndex(0), QStringLiteral("#ffffff"));
        QCOMPARE(css->getVolsColorByIndex(1), QStringLiteral("#ff8585"));
        QCOMPARE(css->getVolsColorByIndex(2), QStringLiteral("#FF0000"));
        QCOMPARE(css->getVolsColorByIndex(-1), QStringLiteral("#FF0000"));
        QCOMPARE(RkGlobalCss::gPen(13).style(), Qt::NoPen);
        QCOMPARE(RkGlobalCss::gPen(-1).style(), Qt::NoPen);
        QCOMPARE(RkGlobalCss::gPen(12).color(), QColor(QStringLiteral("#efefef")));
        QCOMPARE(RkGlobalCss::gPen(1).style(), Qt::DotLine);
        QCOMPARE(RkGlobalCss::gLinePen(6).color(), QColor(QStringLiteral("#3E3EFF")));
        QCOMPARE(RkGlobalCss::gBrush(2).style(), Qt::NoBrush);
        const QPen &first = RkGlobalCss::selectedPen(QPen(Qt::red));
        RkGlobalCss::selectedPen(QPen(Qt::blue));
        QCOMPARE(first.color(), QColor(Qt::blue));
        QCOMPARE(first.width(), 3);
        QSignalSpy spy(css, &RkGlobalCss::signalHighLowColorChanged);
        css->setHighColor(css->highColor());
        css->setHighColor(Qt::yellow);
        QCOMPARE(spy.count(), 1);
    }

    void listParser_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        const QByteArray data = "\"data\":[{\"title\":\"a\",\"pub_date\":0,\"authors\":[5,{\"author_name\":\"n\"}]},"
                                "7,{\"title\":\"b\",\"pub_date\":1500000000999}]";
        QTest::newRow("paged") << QByteArray("{\"succeeded\":true,\"result\":{" + data
                                             + ",\"extend\":{\"PAGESIZE\":20,\"TOTALCOUNT\":57}}}") << 2 << 20 << 57;
        QTest::newRow("no extend") << QByteArray("{\"succeeded\":true,\"result\":{" + data + "}}") << 2 << 0 << 0;
        QTest::newRow("failed") << QByteArray("{\"succeeded\":false,\"cause\":\"x\",\"result\":{" + data + "}}")
                                << 0 << 0 << 0;
        QTest::newRow("broken") << QByteArray("{") << 0 << 0 << 0;
    }
    void listParser()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, items);
        QFETCH(int, page);
        QFETCH(int, total);
        RkJsonParser parser;
        QCOMPARE(parser.pageCount(), -1);
        parser.readData(body);
        QCOMPARE(parser.items().size(), items);
        QCOMPARE(parser.pageCount(), page);
        QCOMPARE(parser.totalCount(), total);
        if (items) {
            const auto first = parser.items().first();
            QVERIFY(!first.pubDate.isValid());
            QCOMPARE(first.authors.size(), 2);
            QCOMPARE(first.authors.first().authorName, QString());
            QCOMPARE(first.authors.last().authorName, QStringLiteral("n"));
            QCOMPARE(parser.items().last().pubDate.toMSecsSinceEpoch(), 1500000000000);
        }
    }

    void detailParser()
    {
        RkInforDetailJsonParser parser;
        parser.readData("{\"succeeded\":true,\"result\":{\"data\":{\"tit\":\"T\",\"aut\":\"A\",\"pub_dt\":0}}}");
        QCOMPARE(parser.getDetails().title, QStringLiteral("T"));
        QCOMPARE(parser.getDetails().publishTime.toMSecsSinceEpoch(), 0);
        QVERIFY(parser.getDetails().updateTime.isValid());
        parser.readData("{\"succeeded\":false}");
        QCOMPARE(parser.getDetails().title, QString());
    }

    void exportCounts()
    {
        // An older dictionary file without gen_dm gets the column.
        m_ws->writeFile(QStringLiteral("app/app.ini"), "[Path]\ndbpath=db\n");
        QDir().mkpath(m_ws->appFilePath(QStringLiteral("db")));
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            old.setDatabaseName(m_ws->appFilePath(QStringLiteral("db/datadict.db")));
            QVERIFY(old.open());
            QSqlQuery(old).exec(QStringLiteral("create table allstock(secu_id text primary key, code text)"));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        QDate today(2026, 12, 17);
        RkExportManger *manager = RkExportManger::instance();
        manager->setToday([&today] { return today; });
        QVERIFY(QSqlDatabase::database(QStringLiteral("sqlite1")).record(QStringLiteral("allstock"))
                    .indexOf(QStringLiteral("gen_dm")) >= 0);
        const QString key = QStringLiteral("o'brien");
        QCOMPARE(manager->getExportedIdxCount(key), -1);
        manager->updateExportedIdxCount(key, 3);
        QCOMPARE(manager->getExportedIdxCount(key), 3);
        manager->updateExportedIdxCount(key, 2);
        manager->updateExportedIdxCount(key, 0);
        QCOMPARE(manager->getExportedIdxCount(key), 5);
        today = today.addDays(1);
        QCOMPARE(manager->getExportedIdxCount(key), -1);
        manager->updateExportedIdxCount(key, 1);
        QCOMPARE(manager->getExportedIdxCount(key), 1);
        QVERIFY(QFile::exists(m_ws->appFilePath(QStringLiteral("db/datadict.db"))));
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAppId(QStringLiteral("APP1"));
    TestAppCfgStore tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appcfgstore.moc"
