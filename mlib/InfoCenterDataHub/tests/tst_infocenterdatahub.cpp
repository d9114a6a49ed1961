// The industry classification: filing of records, and the paged load against
// the simulated back end through the facade.

#include <InfoCenterDataHub/infocenterdatahub.h>
#include <InfoCenterDataHub/infocenterdatahubinterface.h>
#include <InfoCenterDataHub/infocenterdatahubpresenterclass.h>

#include <simnetplugin/simbackend.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QtTest>

#include <memory>

using Row = QMap<QString, QVariant>;

namespace {

const QString kType = QStringLiteral("189007");

// n classification records: 20 second levels under 5 first levels, 60 third
// levels, one security each, alternately on the two exchanges.
QList<Row> classification(int n)
{
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.append({{"48", QString::number(600000 + i)},
                     {"1301", i % 2 ? "105.0" : "101.0"},
                     {"36075", "38"},
                     {"36080", QStringLiteral("F%1").arg(i % 5)},
                     {"36081", QStringLiteral("first %1").arg(i % 5)},
                     {"36082", QStringLiteral("S%1").arg(i % 20)},
                     {"36083", QStringLiteral("second %1").arg(i % 20)},
                     {"36084", QStringLiteral("T%1").arg(i % 60)},
                     {"36085", QStringLiteral("third %1").arg(i % 60)},
                     {"10076", "0001"},
                     {"36073", QStringLiteral("x%1").arg(i)}});
    return rows;
}

int securities(const SymbolIndustryMap &map)
{
    int n = 0;
    for (const auto &tri : map)
        for (const auto &secs : tri)
            n += secs.size();
    return n;
}

} // namespace

class TestInfoCenterDataHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;

    void startSim(int records, int failPage = -1)
    {
        VxSim::SimScenario scenario;
        scenario.answers[kType].rows = classification(records);
        if (failPage >= 0)
            scenario.answers[kType].head.insert(QStringLiteral("failPage"), failPage);
        m_sim.reset(new VxSim::SimBackEnd(scenario));
        m_sim->start();
    }
    int requests() const { return m_sim->requestCount(kType); }

private slots:
    void init()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_workspace->isValid());
    }
    void cleanup()
    {
        m_sim.reset();
        m_workspace.reset();
    }

    // How one record is filed in the five maps.
    void filing_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("securityKey");
        QTest::addColumn<QString>("secName");
        QTest::addColumn<QString>("kept");
        const Row a{{"48", "600000"}, {"1301", "101.0"}, {"36075", "38"}, {"36080", "F"}, {"36082", "S"},
                    {"36083", "first name"}, {"36084", "T"}, {"36085", "tri"}, {"36073", "a"}};
        Row b = a;
        b.insert("48", "600001");
        b.insert("36083", "second name");
        b.insert("36073", "b");
        Row noExchange = a;
        noExchange.remove("1301");
        QTest::newRow("exchange as a number") << QList<Row>{a} << "600000_101" << "first name" << "a";
        QTest::newRow("no exchange") << QList<Row>{noExchange} << "600000_0" << "first name" << "a";
        QTest::newRow("later record replaces, first name kept") << QList<Row>{a, b} << "600001_101" << "first name"
                                                                << "b";
    }
    void filing()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, securityKey);
        QFETCH(QString, secName);
        QFETCH(QString, kept);
        InfoCenterDataHubPresenterClass presenter(QStringLiteral("Test.InfoCenter.filing"), nullptr);
        for (const Row &row : rows)
            presenter.fileRecord(row);
        const IndustryRecordMap info = presenter.companyIndustryInfoCopy();
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.value("F").value("S").attr36073, kept);
        QVERIFY(presenter.companyIndustryCodeCopy().value(securityKey).contains("38"));
        QCOMPARE(presenter.secLevelCodeAndNameCopy().value("S"), secName);
        QCOMPARE(presenter.triLevelCodeAndNameCopy().value("T"), QStringLiteral("tri"));
        QCOMPARE(securities(presenter.symbolIndustryInfoCopy()), rows.size());
    }

    // A page count that divides the record count costs one empty page more.
    void pagedLoad_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::newRow("2,500 records") << 2500 << 3;
        QTest::newRow("exactly 2,000") << 2000 << 3;
        QTest::newRow("only the header row") << 0 << 1;
    }
    void pagedLoad()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        startSim(records);
        InfoCenterDataHubPresenterClass presenter(QStringLiteral("Test.InfoCenter.paged"), nullptr);
        const IndustryRecordMap info = presenter.querygetCompanyIndustryResponse(1000, "38");
        QCOMPARE(requests(), pages);
        QCOMPARE(info.size(), records ? 5 : 0);
        QCOMPARE(info.value("F1").size(), records ? 4 : 0);
        QCOMPARE(presenter.companyIndustryCodeCopy().size(), records);
        QCOMPARE(securities(presenter.symbolIndustryInfoCopy()), records);
        // Loaded (or, when empty, not): the next call asks again only when empty.
        presenter.querygetCompanyIndustryResponse(1000, "38");
        QCOMPARE(requests(), records ? pages : pages + 1);
    }

    // Through the facade, in order: the start on first use, a page size
    // that would never end, a failure on page 2, the reload, no further
    // request once loaded, and the close.
    void facade()
    {
        startSim(2500, 1);
        QVERIFY(!infoCenterDataHubPresenter());
        QVERIFY(InfoCenterDataHubInterface::getCompanyIndustryInfo().isEmpty());
        InfoCenterDataHubPresenterClass *presenter = infoCenterDataHubPresenter();
        QVERIFY(presenter);
        QCOMPARE(presenter->pluginPid(), QStringLiteral("VXApp.InfoCenterDataHub"));

        QVERIFY(InfoCenterDataHubInterface::init(0, "38").isEmpty());
        QCOMPARE(requests(), 0);

        // Page 2 fails: the first page's records come back, not loaded.
        IndustryRecordMap partial = InfoCenterDataHubInterface::init(1000, "38");
        QCOMPARE(requests(), 2);
        QCOMPARE(InfoCenterDataHubInterface::getCompanyIndustrCode().size(), 1000);
        QCOMPARE(partial.size(), 5);

        InfoCenterDataHubInterface::init(1000, "38");
        QCOMPARE(requests(), 5);
        QCOMPARE(InfoCenterDataHubInterface::getCompanyIndustrCode().size(), 2500);
        QCOMPARE(securities(InfoCenterDataHubInterface::getSymbolIndustryInfoMap()), 2500);
        QCOMPARE(InfoCenterDataHubInterface::getSecLevelCodeAndNameMap().size(), 20);
        QCOMPARE(InfoCenterDataHubInterface::getTriLevelCodeAndNameMap().value("T7"), QStringLiteral("third 7"));

        // Loaded: another page size or scheme asks nothing.
        QCOMPARE(InfoCenterDataHubInterface::init(10, "99").size(), 5);
        QCOMPARE(requests(), 5);
        QCOMPARE(infoCenterDataHubPresenter(), presenter);

        // Closed: empty answers, nothing started again.
        presenter->deleteLater();
        QVERIFY(!infoCenterDataHubPresenter());
        QVERIFY(InfoCenterDataHubInterface::init(1000, "38").isEmpty());
        QVERIFY(InfoCenterDataHubInterface::getSecLevelCodeAndNameMap().isEmpty());
        QVERIFY(!infoCenterDataHubPresenter());
        QCOMPARE(requests(), 5);
    }

    // The manager names its presenter after the plug-in when no instance id
    // is set, and a manager never initialised closes nothing.
    void manager()
    {
        QTest::qWait(200); // the facade's closed presenter leaves the bus
        { InfoCenterDataHub idle; QVERIFY(!idle.presenter()); }
        InfoCenterDataHub manager;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^lauch InfoCenterDataHub")));
        manager.initialize();
        QVERIFY(manager.presenter());
        QCOMPARE(manager.pluginInstanceID(), QStringLiteral("VXApp.InfoCenterDataHub"));
        QCOMPARE(manager.presenter()->pluginPid(), QStringLiteral("VXApp.InfoCenterDataHub"));
    }
};

VX_TEST_MAIN(TestInfoCenterDataHub)
#include "tst_infocenterdatahub.moc"
