#include <vxtesting/testmain.h>
#include <vxutils/vxcommonutils.h>

#include <QDir>
#include <QFileInfo>

using VxTesting::TestWorkspace;
using Record = QMap<QString, QVariant>;
using RecordList = QList<Record>;

namespace {

const QByteArray fullAlgoFile = R"({
  "InitialBasicParam": [{"key": "price", "type": "double"}, 5],
  "InitialParamList": [{"columns": [{"key": "a"}, {"key": "b"}]}],
  "PerformParam": [{"key": "p"}],
  "ReportParam": [{"key": "r1"}, {"key": "r2"}],
  "LogParam": [{"key": "l"}],
  "MonitorUIParam": {"layout": "grid"},
  "CreateUIParam": {"initialParamLayout": "vBoxLayout"},
  "Other": [1, 2, 3]
})";

const Record sentinel{{QStringLiteral("pre"), 1}};

} // namespace

class tst_ParamFiles : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void repeatedReadAppendsLists();
};

void tst_ParamFiles::readers_data()
{
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<QString>("storedAs");    // path of the file below the application folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");        // name passed to the reader
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("added");    // entries appended to each list
    QTest::addColumn<QString>("layout");      // "initialParamLayout" of the create form

    const QString algo = QStringLiteral("res/plugindata/algo/");
    const QString ind = QStringLiteral("res/plugindata/Indicatoration/");
    const QList<int> none5{0, 0, 0, 0, 0};
    const QList<int> none3{0, 0, 0};

    QTest::newRow("missing file") << false << algo + "a.json" << QByteArray("{}")
                                  << QStringLiteral("b.json") << -1 << none5 << QString();
    QTest::newRow("empty file") << false << algo + "a.json" << QByteArray() << "a.json" << -1
                                << none5 << QString();
    QTest::newRow("broken JSON") << false << algo + "a.json" << QByteArray("{") << "a.json"
                                 << -2 << none5 << QString();
    QTest::newRow("empty object") << false << algo + "a.json" << QByteArray("{}") << "a.json"
                                  << 0 << none5 << QString();
    QTest::newRow("top-level array") << false << algo + "a.json" << QByteArray("[{}]")
                                     << "a.json" << 0 << none5 << QString();
    QTest::newRow("full algorithm file") << false << algo + "twap.json" << fullAlgoFile
                                         << "twap.json" << 0 << QList<int>{2, 1, 1, 2, 1}
                                         << QStringLiteral("vBoxLayout");
    QTest::newRow("subfolder") << false << algo + "vwap/v.json" << fullAlgoFile
                               << "vwap/v.json" << 0 << QList<int>{2, 1, 1, 2, 1}
                               << QStringLiteral("vBoxLayout");
    QTest::newRow("name climbing out of the folder")
        << false << QStringLiteral("res/plugindata/escape.json") << fullAlgoFile
        << "../escape.json" << -1 << none5 << QString();
    QTest::newRow("algorithm folder is not the indicator folder")
        << true << algo + "twap.json" << fullAlgoFile << "twap.json" << -1 << none3
        << QString();
    QTest::newRow("full indicator file") << true << ind + "ma.json" << fullAlgoFile
                                         << "ma.json" << 0 << QList<int>{2, 1, 2}
                                         << QStringLiteral("vBoxLayout");
    QTest::newRow("key named twice")
        << false << algo + "a.json"
        << QByteArray(R"({"InitialParamList":[{"paramId":"a","paramId":"b"}]})") << "a.json" << -2
        << none5 << QString();
    QTest::newRow("broken indicator file") << true << ind + "ma.json" << QByteArray("{\"a\":")
                                           << "ma.json" << -2 << none3 << QString();
}

void tst_ParamFiles::readers()
{
    QFETCH(bool, indicator);
    QFETCH(QString, storedAs);
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QList<int>, added);
    QFETCH(QString, layout);

    TestWorkspace ws;
    QVERIFY(!ws.writeFile(QStringLiteral("app/") + storedAs, content).isEmpty());

    QVector<RecordList> lists(indicator ? 3 : 5, RecordList{sentinel});
    Record monitor = sentinel;
    Record create = sentinel;
    int got = 0;
    if (indicator)
        got = VxCommonUtils::praseIndicatorParamJsonFile(name, lists[0], lists[1], lists[2],
                                                         create);
    else
        got = VxCommonUtils::praseAlgoParamJsonFile(name, lists[0], lists[1], lists[2],
                                                    lists[3], lists[4], monitor, create);
    QCOMPARE(got, result);

    for (int i = 0; i < lists.size(); ++i) {
        QCOMPARE(lists.at(i).size(), 1 + added.at(i));
        QCOMPARE(lists.at(i).first(), sentinel);
    }
    if (result != 0) {
        QCOMPARE(create, sentinel);
        QCOMPARE(monitor, sentinel);
        return;
    }
    QCOMPARE(create.value(QStringLiteral("initialParamLayout")).toString(), layout);
    if (indicator) {
        QCOMPARE(monitor, sentinel); // not read by the indicator reader
        return;
    }
    QCOMPARE(monitor.isEmpty(), layout.isEmpty());
    if (!layout.isEmpty()) {
        QCOMPARE(lists.at(0).at(1).value(QStringLiteral("key")).toString(),
                 QStringLiteral("price"));
        QVERIFY(lists.at(0).at(2).isEmpty()); // an element that is no object
        QCOMPARE(lists.at(1).at(1).value(QStringLiteral("columns")).toList().size(), 2);
        QCOMPARE(monitor.value(QStringLiteral("layout")).toString(), QStringLiteral("grid"));
    }
}

void tst_ParamFiles::repeatedReadAppendsLists()
{
    TestWorkspace ws;
    ws.writeFile(QStringLiteral("app/res/plugindata/algo/a.json"), fullAlgoFile);
    ws.writeFile(QStringLiteral("app/res/plugindata/algo/b.json"),
                 R"({"ReportParam": [{"key": "x"}], "CreateUIParam": {"other": 1}})");

    RecordList basic, params, perform, report, log;
    Record monitor, create;
    QCOMPARE(VxCommonUtils::praseAlgoParamJsonFile(QStringLiteral("a.json"), basic, params,
                                                   perform, report, log, monitor, create),
             0);
    QCOMPARE(VxCommonUtils::praseAlgoParamJsonFile(QStringLiteral("a.json"), basic, params,
                                                   perform, report, log, monitor, create),
             0);
    QCOMPARE(basic.size(), 4);
    QCOMPARE(report.size(), 4);

    QCOMPARE(VxCommonUtils::praseAlgoParamJsonFile(QStringLiteral("b.json"), basic, params,
                                                   perform, report, log, monitor, create),
             0);
    QCOMPARE(report.size(), 5);
    QCOMPARE(basic.size(), 4);
    QVERIFY(monitor.isEmpty());
    QCOMPARE(create, (Record{{QStringLiteral("other"), 1.0}}));
}

VX_TEST_GUILESS_MAIN(tst_ParamFiles)
#include "tst_paramfiles.moc"
