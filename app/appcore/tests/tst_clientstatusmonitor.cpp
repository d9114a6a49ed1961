#include <appcore/login/clientstatusmonitorwidget.h>

#include <TradeKit/tables/dazazatableview.h>
#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxcore/hcore.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtradefixtures/staticconfigfixture.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using Row = QMap<int, QVariantMap>;

class TestClientStatusMonitor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    QTcpServer m_listening;
    // Holds a port bound on every address without listening: connections to
    // it are refused, and no other process (a parallel test) can take it.
    QTcpSocket m_refusing;
    quint16 m_refused = 0;
    std::unique_ptr<NetStatusDetector> m_detector;

    static Row rowOf(const QList<Row> &rows, const QString &ip)
    {
        for (const Row &r : rows) {
            if (r.value(1).value("256").toString() == ip)
                return r;
        }
        return Row();
    }

private slots:
    // Two loopback sites: one listening, one refusing.
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->isValid());
        VxTesting::StaticConfigFixture::load();
        // The installation's column configuration of the site table.
        QFile cfg(QStringLiteral(VX_TEST_SOURCE_DIR "/../../res/dictionary/tableCfg/netStatusMonitor.cfg"));
        QVERIFY(cfg.open(QIODevice::ReadOnly));
        m_ws->writeFile(QStringLiteral("app/res/dictionary/tableCfg/netStatusMonitor.cfg"), cfg.readAll());
        QVERIFY(m_listening.listen(QHostAddress::LocalHost));
        QVERIFY(m_refusing.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
        m_refused = m_refusing.localPort();
        NetStatusDetector::Options o;
        o.connectTimeoutMs = 1000;
        const QString open = QString::number(m_listening.serverPort());
        const QString refused = QString::number(m_refused);
        o.gateways = [open, refused] {
            NetStatusDetector::Gateways g;
            NetManagerNS::NetInfoSt a{QStringLiteral("B-site"), Dazaza_Values::NetGateType::TradeGate, "127.0.0.1", open};
            NetManagerNS::NetInfoSt b{QStringLiteral("A-site"), Dazaza_Values::NetGateType::TradeGate, "127.0.0.2", refused};
            g[Dazaza_Values::NetGateType::TradeGate]["B-site"] = a;
            g[Dazaza_Values::NetGateType::TradeGate]["A-site"] = b;
            return g;
        };
        o.isLocalNet = [] { return true; };
        o.h5nManagerAddr = [refused] { return QStringLiteral("127.0.0.1:") + refused; };
        m_detector.reset(new NetStatusDetector(o));
        // The first pass starts with the detector and may be over before a
        // spy could connect: wait for its last result (the H5 manager's) instead.
        QTRY_VERIFY_WITH_TIMEOUT(m_detector->getH5nManagerStatus() != 3, 5000);
    }

    void cleanupTestCase() { m_detector.reset(); }

    void siteRow_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("delayText");
        QTest::addColumn<QString>("state");
        QTest::newRow("not measured, connected") << -1 << 0 << "--" << "已连接";
        QTest::newRow("zero, reachable") << 0 << 1 << "0ms" << "未连接";
        QTest::newRow("port closed") << 35 << 2 << "35ms" << "端口不通";
        QTest::newRow("slow site") << 500 << 3 << "500ms" << "网络不通";
        QTest::newRow("not tested yet") << 12 << 4 << "12ms" << "未知";
    }
    void siteRow()
    {
        QFETCH(int, delay);
        QFETCH(int, code);
        ClientStatusMonitorWidget w(nullptr, m_detector.get());
        NetStatusInfoSt site;
        site.name = "N";
        site.ip = "10.0.0.1";
        site.tradePort = "8000";
        site.delay = delay;
        site.tradeStatus = code;
        site.infoStatus = code;
        const Row row = w.buildSiteRow(site);
        QTEST(row.value(2).value("0").toString(), "delayText");
        QTEST(row.value(4).value("0").toString(), "state");
        QTEST(row.value(5).value("0").toString(), "state");
        QCOMPARE(row.value(4).value("257").toString(), QStringLiteral("10.0.0.1:8000"));
        QCOMPARE(row.value(3).value("256").toBool(), code == 1);
        QColor colour;
        w.statusText(code, &colour);
        QCOMPARE(row.value(4).value("9").value<QColor>(), colour);
        QCOMPARE(colour, code == 0 ? w.connectedColor() : (code == 2 || code == 3) ? w.errorColor() : w.disconnectColor());
    }

    void preferredLabel_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("label");
        QTest::newRow("both") << QStringList{"infoGate", "tradeGate"} << "首选站点";
        QTest::newRow("trade") << QStringList{"tradeGate"} << "交易首选站点";
        QTest::newRow("info") << QStringList{"infoGate", "updateGate"} << "资讯首选站点";
        QTest::newRow("neither") << QStringList{"updateGate"} << "remark";
    }
    void preferredLabel()
    {
        QFETCH(QStringList, kinds);
        QTEST(ClientStatusMonitorWidget::preferredLabel(kinds, "remark"), "label");
    }

    // The window fills itself from the detector; the report holds one line
    // of seven fields per site; a click on an enabled connect button asks
    // for that site.
    void fillsReportsAndConnects()
    {
        ClientStatusMonitorWidget w(nullptr, m_detector.get());
        QSignalSpy switched(&w, &ClientStatusMonitorWidget::signalSwitchTolvarNetAddr);
        w.show();
        auto *table = w.findChild<DazazaTableView *>(QStringLiteral("widget_netStatusTbl"));
        QTRY_COMPARE_WITH_TIMEOUT(table->getViewData().size(), 2, 4000);
        const QList<Row> rows = table->getViewData();
        // Column 0 sorts by its user value (IPv6 flag): both IPv4, address order stays.
        QCOMPARE(rows.first().value(0).value("0").toString(), QStringLiteral("B-site"));
        QCOMPARE(rowOf(rows, "127.0.0.1").value(4).value("0").toString(), QStringLiteral("未连接"));
        QCOMPARE(rowOf(rows, "127.0.0.2").value(4).value("0").toString(), QStringLiteral("端口不通"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("label_mdcStatus"))->text(), QStringLiteral("异常"));

        const QString report = w.reportText();
        QVERIFY(report.startsWith(QStringLiteral("交易资讯\r\n")));
        const QString table2 = report.section(QStringLiteral("行情网关："), 0, 0).mid(6);
        const QStringList lines = table2.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QCOMPARE(line.count(QLatin1Char('|')), 6);
        QVERIFY(report.contains(QStringLiteral("域名解析状态：内网无需解析")));
        QVERIFY(!report.contains(QStringLiteral("互联网地址：")));

        QTableView *view = table->getTableView();
        view->setColumnWidth(3, 80);
        const int open = rows.indexOf(rowOf(rows, "127.0.0.1"));
        const int closed = 1 - open;
        const auto click = [&](int row, const QPoint &offset) {
            const QRect cell = view->visualRect(view->model()->index(row, 3));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.topLeft() + offset);
        };
        click(closed, QPoint(20, 10));
        click(open, QPoint(70, 10));
        QCOMPARE(switched.count(), 0);
        click(open, QPoint(20, 10));
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toString(),
                 QStringLiteral("127.0.0.1:") + QString::number(m_listening.serverPort()));
        w.grab().save(m_ws->path() + QStringLiteral("/clientstatusmonitor.png"));
        QFile::copy(m_ws->path() + QStringLiteral("/clientstatusmonitor.png"), QStringLiteral("/tmp/ln/clientstatusmonitor.png"));
    }

    void autoSelectStoresEachChange()
    {
        TradeUtils::SetNetAutoSelect(false);
        ClientStatusMonitorWidget w(nullptr, m_detector.get());
        QSignalSpy changed(&w, &ClientStatusMonitorWidget::signalNetAutoSelectChanged);
        auto *box = w.findChild<QCheckBox *>(QStringLiteral("checkBox_autoSelect"));
        QVERIFY(!box->isChecked());
        QCOMPARE(changed.count(), 0);
        box->setChecked(true);
        QVERIFY(TradeUtils::IsNetAutoSelect());
        box->setChecked(false);
        QVERIFY(!TradeUtils::IsNetAutoSelect());
        QCOMPARE(changed.count(), 2);
    }
};

VX_TEST_MAIN(TestClientStatusMonitor)
#include "tst_clientstatusmonitor.moc"
