// The paged quote table: rows and keys, column files, the model's texts,
// colours, sorting and flashes, the grid's paging and header requests, and
// the table widget with its own pair of column files.

#include <widgetparts/rkclock.h>
#include <widgetparts/rkconfigfiles.h>
#include <widgetparts/rkcustomtablewidget.h>
#include <widgetparts/rksettingdialog.h>
#include <widgetparts/rktabledata.h>
#include <widgetparts/rktableheaderdata.h>
#include <widgetparts/rktablemodel.h>
#include <widgetparts/rktableview.h>

#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
TableData row(const QString &code, int market = 1, const QString &id = QString())
{
    TableData d;
    d.code = code;
    d.market = market;
    d.id = id.isEmpty() ? code : id;
    d.name = QStringLiteral("N") + code;
    return d;
}

_TableHHeaderData column(const QString &feild, bool changeColor = false)
{
    _TableHHeaderData c;
    c.text = feild.isEmpty() ? QStringLiteral("#") : feild;
    c.feild = feild;
    c.isChangeColor = changeColor;
    c.riseColor = QColor(Qt::red);
    c.fallColor = QColor(Qt::green);
    c.riseBgColor = QColor(QStringLiteral("#ffd6d6"));
    c.fallBgColor = QColor(QStringLiteral("#d3f5e1"));
    return c;
}

QList<_TableHHeaderData> columns(const QStringList &fields)
{
    QList<_TableHHeaderData> list;
    for (const QString &f : fields)
        list.append(column(f, true));
    return list;
}

QList<TableData> rows(int n)
{
    QList<TableData> list;
    for (int i = 0; i < n; ++i)
        list.append(row(QString::number(600000 + i)));
    return list;
}

// A manual monotonic clock for the flash timing.
struct ManualClock
{
    qint64 ms = 1000000;
    ManualClock()
    {
        RkClock::setMonotonicSource([this] { return ms; });
    }
    ~ManualClock() { RkClock::setMonotonicSource({}); }
};

// Contents high enough for exactly `visible` rows by the table's rule.
void sizeForRows(RkTableView &view, int visible)
{
    const int frame = view.frameWidth();
    view.resize(1400, 28 + 28 * visible + 2 * frame);
}
} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TstQuoteTable : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rowKeys_data();
    void rowKeys();
    void newRecords();

    void alignmentTexts_data();
    void alignmentTexts();
    void columnFileReadBack();
    void blockMap();
    void saveUserConfig();
    void storeFallsBackToDefault();

    void displayAndColours_data();
    void displayAndColours();
    void sorting_data();
    void sorting();
    void headerStates();
    void codeListWindow();
    void updatesFindRowsAfterSortAndNeverReset();
    void flashesEndAfterLastChange();
    void editing();

    void paging();
    void sliderDrag();
    void headerClicks();
    void frozenWidths();
    void rowMovesAndKeys();

    void twoTablesOnTheirOwnFiles();
    void oneFileTableSavesNothing();
    void callerFileNamesStayInFolder();
    void settingDialogMoves();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TstQuoteTable::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    AppFolder::setPath(m_ws->appPath());
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    QDir().mkpath(RkCfg::instance()->path());
}

void TstQuoteTable::rowKeys_data()
{
    QTest::addColumn<QString>("idB");
    QTest::addColumn<QString>("codeB");
    QTest::addColumn<int>("marketB");
    QTest::addColumn<bool>("same");
    QTest::newRow("same key") << "I1" << "600000" << 1 << true;
    QTest::newRow("other market") << "I1" << "600000" << 2 << false;
    QTest::newRow("other id") << "I2" << "600000" << 1 << false;
    QTest::newRow("other code") << "I1" << "600001" << 1 << false;
}

void TstQuoteTable::rowKeys()
{
    QFETCH(QString, idB);
    QFETCH(QString, codeB);
    QFETCH(int, marketB);
    QFETCH(bool, same);
    TableData a = row(QStringLiteral("600000"), 1, QStringLiteral("I1"));
    TableData b = row(codeB, marketB, idB);
    b.name = QStringLiteral("other");
    b.tag = 7;
    b.riseFall = 0;
    b.values.insert(QStringLiteral("Now"), QStringLiteral("1"));
    QCOMPARE(a.sameRow(b), same);

    RkTableModel model;
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    model.setTableData({a});
    QCOMPARE(model.findRow(b), same ? 0 : -1);
}

void TstQuoteTable::newRecords()
{
    const TableData d;
    QCOMPARE(d.tag, -1);
    QCOMPARE(d.market, 0);
    QCOMPARE(d.riseFall, 2);
    QVERIFY(d.values.isEmpty());
    const SubPageData p;
    QCOMPARE(p.sort, int(SortNone));
    QCOMPARE(row(QStringLiteral("000001"), 0).subscriptionKey(), QStringLiteral("000001-0"));
    QCOMPARE(row(QStringLiteral("00700.HK"), 6).subscriptionKey(), QStringLiteral("00700.HK-6"));
    QCOMPARE(rkNextHeaderSort(SortAsc), int(SortDesc));
    QCOMPARE(rkNextHeaderSort(SortDesc), int(SortAsc));
    QCOMPARE(rkNextHeaderSort(SortNone), int(SortAsc));

    // The names carried by queued signals.
    QVERIFY(QMetaType::type("TableData") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("SubPageData") != QMetaType::UnknownType);
    QVariant list = QVariant::fromValue(QList<TableData>{row(QStringLiteral("1")), row(QStringLiteral("2"))});
    QCOMPARE(QByteArray(list.typeName()), QByteArray("QList<TableData>"));
    QVERIFY(list.canConvert<QVariantList>());
    QCOMPARE(list.value<QSequentialIterable>().size(), 2);
}

void TstQuoteTable::alignmentTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("right | vcenter") << "AlignRight | AlignVCenter" << 0x82;
    QTest::newRow("right | unknown") << "AlignRight|AlignNowhere" << 0x02;
    QTest::newRow("unknown") << "Nowhere" << 0x84;
    QTest::newRow("empty") << "" << 0x84;
    QTest::newRow("left") << " AlignLeft " << 0x01;
}

void TstQuoteTable::alignmentTexts()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    const Qt::Alignment read = RkTableDataManager::alignmentFromText(text);
    QCOMPARE(int(read), alignment);
    QCOMPARE(int(RkTableDataManager::alignmentFromText(RkTableDataManager::alignmentToText(read))), alignment);
}

void TstQuoteTable::columnFileReadBack()
{
    const QByteArray json = R"({
        "defaultColor": "#d9dfea", "riseColor": "#ff4343", "fallColor": "#13bf5b",
        "suspensionColor": "#8d96a8", "defaultBgColor": "#ffffff",
        "riseBgColor": "#ffd6d6", "fallBgColor": "#d3f5e1",
        "horizontalHeader": [
            {"text": "G", "feild": "GreenVolume", "isShow": true, "alignment": "AlignRight | AlignVCenter"},
            {"text": "R", "feild": "RedVolume", "isShow": true, "isChangeColor": true},
            {"text": "N", "feild": "Now", "defaultValue": "--"},
            7
        ]})";
    const QString path = m_ws->writeFile(QStringLiteral("cols.json"), json);
    RkTableDataManager *store = RkTableDataManager::getInstance();
    const QList<_TableHHeaderData> list = store->getTableHeaderData(path);
    QCOMPARE(list.size(), 3);
    QCOMPARE(int(list[0].alignment), 0x82);
    QCOMPARE(list[0].defaultColor, QColor(QStringLiteral("#13bf5b"))); // the fall colour
    QCOMPARE(list[1].defaultColor, QColor(QStringLiteral("#ff4343"))); // the rise colour
    QCOMPARE(list[2].defaultColor, QColor(QStringLiteral("#d9dfea")));
    QCOMPARE(list[2].isShow, false);             // missing "isShow"
    QCOMPARE(list[0].defaultValue, QString());   // missing "defaultValue"
    QCOMPARE(list[2].riseBgColor, QColor(QStringLiteral("#ffd6d6")));

    // Written and read back: the first column's colours become the table's.
    store->setFileName(QString());
    store->setUserFileName(m_ws->filePath(QStringLiteral("user.json")));
    QVERIFY(store->saveUserConfig(list));
    const QJsonObject saved = QJsonDocument::fromJson([&] {
        QFile f(m_ws->filePath(QStringLiteral("user.json")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()).object();
    QCOMPARE(saved.value(QStringLiteral("defaultColor")).toString(), QStringLiteral("#13bf5b"));
    const QList<_TableHHeaderData> back = store->getTableHeaderData(m_ws->filePath(QStringLiteral("user.json")));
    QCOMPARE(back.size(), 3);
    QCOMPARE(int(back[0].alignment), 0x82);
    QCOMPARE(back[2].isShow, false);
    QCOMPARE(back[1].isChangeColor, true);
}

void TstQuoteTable::blockMap()
{
    RkTableDataManager *store = RkTableDataManager::getInstance();
    const QByteArray json = R"({"blockData": [
        {"rootBlockId": "A", "TableHHeaderData": {"horizontalHeader": [{"text": "x", "feild": "Now", "isShow": true}]}},
        {"rootBlockId": "B"},
        {"rootBlockId": "A", "TableHHeaderData": {"horizontalHeader": [{"text": "y"}, {"text": "z"}]}}]})";
    const auto map = store->jsonToMap(json);
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(QStringLiteral("A")).size(), 2); // the later entry wins
    QVERIFY(map.value(QStringLiteral("B")).isEmpty());
    QCOMPARE(store->jsonToMap(store->mapToJson(map)).value(QStringLiteral("A")).at(1).text, QStringLiteral("z"));
    const QJsonObject empty = QJsonDocument::fromJson(store->mapToJson({})).object();
    QVERIFY(empty.value(QStringLiteral("blockData")).isArray());
    QVERIFY(empty.value(QStringLiteral("blockData")).toArray().isEmpty());
    QVERIFY(store->jsonToMap("not json").isEmpty());
}

void TstQuoteTable::saveUserConfig()
{
    RkTableDataManager *store = RkTableDataManager::getInstance();
    const QString user = m_ws->filePath(QStringLiteral("u.json"));
    store->setUserFileName(user);
    QVERIFY(!store->saveUserConfig({}));
    QVERIFY(!QFile::exists(user));
    // A folder that does not exist: nothing is written, and that is reported.
    store->setUserFileName(m_ws->filePath(QStringLiteral("missing/u.json")));
    QVERIFY(!store->saveUserConfig(columns({QStringLiteral("Now")})));
    QVERIFY(!QFile::exists(m_ws->filePath(QStringLiteral("missing/u.json"))));
    QCOMPARE(store->getTableHeaderData().size(), 1); // the list is replaced all the same

    // A value Qt cannot convert gives a new record.
    const _TableHHeaderData fallback = _TableHHeaderData::fromVariant(QVariant(QStringLiteral("x")));
    QVERIFY(fallback.isShow);
    QCOMPARE(int(fallback.alignment), 0x84);
    QCOMPARE(fallback.defaultValue, QStringLiteral("--"));
    QCOMPARE(fallback.riseBgColor, QColor(Qt::white));
}

void TstQuoteTable::storeFallsBackToDefault()
{
    RkTableDataManager *store = RkTableDataManager::getInstance();
    const QString def = m_ws->writeFile(QStringLiteral("def.json"),
        R"({"horizontalHeader": [{"text": "a", "isShow": true}, {"text": "b", "isShow": true}]})");
    store->setFileName(def);
    for (const QByteArray &user : {QByteArray(), QByteArray("{broken"), QByteArray(R"({"horizontalHeader": []})")}) {
        const QString path = user.isNull() ? m_ws->filePath(QStringLiteral("none.json"))
                                           : m_ws->writeFile(QStringLiteral("user.json"), user);
        store->setUserFileName(path);
        QCOMPARE(store->getTableHeaderData().size(), 2);
    }
}

void TstQuoteTable::displayAndColours_data()
{
    QTest::addColumn<QString>("feild");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("preClose");
    QTest::addColumn<int>("riseFall");
    QTest::addColumn<bool>("changeColor");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("colour"); // "rise", "fall" or "" (none)
    QTest::newRow("high above close") << "High" << "10.5" << "10.2" << 1 << true << "10.5" << "rise";
    QTest::newRow("high below close") << "High" << "9.9" << "10.2" << 0 << true << "9.9" << "fall";
    QTest::newRow("high at close") << "High" << "10.2" << "10.2" << 0 << true << "10.2" << "";
    QTest::newRow("high, no close") << "High" << "3" << QString() << 1 << true << "3" << "rise";
    QTest::newRow("5 min falling") << "DifferRange5Min" << "-0.3" << QString() << 0 << true << "-0.3" << "fall";
    QTest::newRow("5 min rising, flat row") << "DifferRange5Min" << "0.3" << QString() << 2 << true << "0.3" << "";
    QTest::newRow("rising row") << "Now" << "12.00" << QString() << 0 << true << "12.00" << "rise";
    QTest::newRow("no colour column") << "Now" << "12.00" << QString() << 0 << false << "12.00" << "";
    QTest::newRow("missing value") << "Now" << QString() << QString() << 0 << true << "--" << "";
    QTest::newRow("empty value") << "Now" << "" << QString() << 0 << true << "--" << "";
    QTest::newRow("volume as number") << "RedVolume" << "1200.50" << QString() << 2 << false << "1200.5" << "";
}

void TstQuoteTable::displayAndColours()
{
    QFETCH(QString, feild);
    QFETCH(QString, value);
    QFETCH(QString, preClose);
    QFETCH(int, riseFall);
    QFETCH(bool, changeColor);
    QFETCH(QString, display);
    QFETCH(QString, colour);

    RkTableModel model;
    QList<_TableHHeaderData> cols = columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), feild});
    cols[3].isChangeColor = changeColor;
    model.setHHeaderData(cols);
    TableData d = row(QStringLiteral("600000"));
    d.riseFall = riseFall;
    if (!value.isNull())
        d.values.insert(feild, value);
    if (!preClose.isNull())
        d.values.insert(QStringLiteral("PreClose"), preClose);
    TableData second = row(QStringLiteral("600001"));
    model.setTableData({d, second});

    QCOMPARE(model.index(1, 0).data().toInt(), 2); // serial numbers count from 1
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("600000"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("N600000"));
    QCOMPARE(model.index(0, 3).data().toString(), display);
    const QVariant fg = model.index(0, 3).data(Qt::ForegroundRole);
    if (colour.isEmpty())
        QVERIFY(!fg.isValid());
    else
        QCOMPARE(fg.value<QColor>(), colour == QLatin1String("rise") ? QColor(Qt::red) : QColor(Qt::green));
    QVERIFY(!model.index(0, 3).data(Qt::UserRole).isValid());
    QVERIFY(!model.data(model.index(0, 3).sibling(0, 3), Qt::DecorationRole).isValid());
}

void TstQuoteTable::sorting_data()
{
    QTest::addColumn<QString>("feild");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("scaled ascending") << "Amount" << QStringList{"1.5万", "2.0亿", "9000", "12.3"}
                                      << int(Qt::AscendingOrder) << QStringList{"12.3", "9000", "1.5万", "2.0亿"};
    QTest::newRow("percent descending") << "DifferRange" << QStringList{"5%", "-2%", "10%"}
                                        << int(Qt::DescendingOrder) << QStringList{"10%", "5%", "-2%"};
    QTest::newRow("negative scaled first") << "Amount" << QStringList{"3.0万", "-1.5万", "200"}
                                           << int(Qt::AscendingOrder) << QStringList{"-1.5万", "200", "3.0万"};
    QTest::newRow("nulls last ascending") << "Time" << QStringList{"bad", "10:00:00", "", "09:30:00"}
                                          << int(Qt::AscendingOrder)
                                          << QStringList{"09:30:00", "10:00:00", "bad", ""};
    QTest::newRow("nulls last descending") << "Time" << QStringList{"", "09:30:00", "10:00:00"}
                                           << int(Qt::DescendingOrder) << QStringList{"10:00:00", "09:30:00", ""};
    QTest::newRow("no point sorts as 0") << "Amount" << QStringList{"3万", "-1"} << int(Qt::AscendingOrder)
                                         << QStringList{"-1", "3万"};
}

void TstQuoteTable::sorting()
{
    QFETCH(QString, feild);
    QFETCH(QStringList, values);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    RkTableModel model;
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), feild}));
    QList<TableData> list;
    for (int i = 0; i < values.size(); ++i) {
        TableData d = row(QString::number(i));
        d.values.insert(feild, values.at(i));
        list.append(d);
    }
    model.setTableData(list);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.sort(3, Qt::SortOrder(order));
    QStringList got;
    for (const TableData &d : model.getTableDatas())
        got.append(d.values.value(feild));
    QCOMPARE(got, expected);
    QCOMPARE(reset.count(), 0);
    // Rows are still found by their keys after the sort.
    for (int r = 0; r < model.rowCount(); ++r)
        QCOMPARE(model.findRow(model.getTableDatas().at(r)), r);
}

void TstQuoteTable::headerStates()
{
    RkTableModel model;
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now"),
                                  QStringLiteral("High")}));
    QList<int> states;
    for (int i = 0; i < 3; ++i) {
        model.headerClicked(3);
        states << model.sortState(3);
    }
    QCOMPARE(states, (QList<int>{1, 2, 1}));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Now↑"));
    model.headerClicked(4);
    QCOMPARE(model.sortState(4), 1);
    QCOMPARE(model.sortState(3), 0);
    model.setSortMarkVisible(false);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("High"));
    QCOMPARE(model.sortState(99), 0);

    // New columns keep the states of fields that stay.
    model.setSortState(QStringLiteral("Now"), SortDesc);
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now"),
                                  QStringLiteral("Low")}));
    QCOMPARE(model.sortState(3), 2);
    QCOMPARE(model.sortState(4), 0);
}

void TstQuoteTable::codeListWindow()
{
    RkTableModel model;
    model.setTableData(rows(8));
    QCOMPARE(model.codeList(5, 10), (QStringList{"600005-1", "600006-1", "600007-1"}));
    QVERIFY(model.codeList(8, 1).isEmpty());
    QVERIFY(model.codeList(-1, 3).isEmpty());
    QVERIFY(model.codeList(0, 0).isEmpty());
}

void TstQuoteTable::updatesFindRowsAfterSortAndNeverReset()
{
    RkTableModel model;
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    QList<TableData> list = rows(5);
    for (int i = 0; i < list.size(); ++i)
        list[i].values.insert(QStringLiteral("Now"), QString::number(10 - i));
    // A duplicate key later in the list: updates go to the first one.
    list.append(list.at(2));
    model.setTableData(list);
    model.sort(3, Qt::AscendingOrder);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    TableData u = row(QStringLiteral("600001"));
    u.values.insert(QStringLiteral("Now"), QStringLiteral("99"));
    model.updateTableData(u);
    const int r = model.findRow(u);
    QCOMPARE(model.getTableDatas().at(r).values.value(QStringLiteral("Now")), QStringLiteral("99"));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), r);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 3);

    const int firstDup = model.findRow(list.at(2));
    int count = 0;
    for (int i = 0; i < firstDup; ++i)
        count += model.getTableDatas().at(i).sameRow(list.at(2));
    QCOMPARE(count, 0);

    // An unknown key changes nothing and emits nothing.
    model.updateTableData(row(QStringLiteral("999999")));
    QCOMPARE(changed.count(), 1);

    // The owner's re-ordering relabels the identity fields only.
    QList<TableData> relabel = model.getTableDatas();
    std::reverse(relabel.begin(), relabel.end());
    model.updateAllTableData(relabel.mid(1));
    QCOMPARE(changed.count(), 1);
    model.updateAllTableData(relabel);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.findRow(relabel.first()), 0);
}

void TstQuoteTable::flashesEndAfterLastChange()
{
    ManualClock clock;
    RkTableModel model;
    model.setFlashInterval(60);
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    model.setTableData(rows(15));
    model.setBackgroundColorChangedEnable(true);

    for (int i = 0; i < 15; ++i) {
        TableData u = row(QString::number(600000 + i));
        u.riseFall = i % 2;
        u.values.insert(QStringLiteral("Now"), QStringLiteral("10.01"));
        model.updateTableData(u);
    }
    QCOMPARE(model.flashingRowCount(), 15);
    QCOMPARE(model.index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#ffd6d6")));
    QCOMPARE(model.index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#d3f5e1")));
    QVERIFY(!model.index(0, 2).data(Qt::BackgroundRole).isValid());

    // Row 0 changes again halfway: its flash runs on from that change.
    clock.ms += 30;
    TableData again = row(QStringLiteral("600000"));
    again.riseFall = 0;
    again.values.insert(QStringLiteral("Now"), QStringLiteral("10.02"));
    model.updateTableData(again);
    clock.ms += 31;
    QTRY_COMPARE_WITH_TIMEOUT(model.flashingRowCount(), 1, 2000); // all fifteen end after one interval
    QVERIFY(model.index(0, 3).data(Qt::BackgroundRole).isValid());
    clock.ms += 30;
    QTRY_COMPARE_WITH_TIMEOUT(model.flashingRowCount(), 0, 2000);
    QVERIFY(!model.index(0, 3).data(Qt::BackgroundRole).isValid());

    // A page being loaded does not flash.
    model.setPageChanged(true);
    TableData page = row(QStringLiteral("600003"));
    page.riseFall = 0;
    page.values.insert(QStringLiteral("Now"), QStringLiteral("11"));
    model.updateTableData(page);
    QVERIFY(!model.index(3, 3).data(Qt::BackgroundRole).isValid());
}

void TstQuoteTable::editing()
{
    RkTableModel model;
    model.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    model.setTableData(rows(2));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, 3), QStringLiteral("1"), Qt::DisplayRole));
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("1")));
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("1")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("700000")));
    // The changed code is the row's key from now on.
    QCOMPARE(model.findRow(row(QStringLiteral("700000"), 1, QStringLiteral("600000"))), 0);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x")));
    QCOMPARE(changed.count(), 2);
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TstQuoteTable::paging()
{
    RkTableView view;
    view.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    sizeForRows(view, 30);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slotCreateTableData(rows(1000));
    QCOMPARE(view.visibleRowCount(), 30);

    QSignalSpy keys(&view, qOverload<const QStringList &>(&RkTableView::sigSubPages));
    QSignalSpy pages(&view, qOverload<const SubPageData &>(&RkTableView::sigSubPages));
    view.slotSubFirstPage();
    QCOMPARE(keys.count(), 1);
    const QStringList first = keys.at(0).at(0).toStringList();
    QCOMPARE(first.size(), 90);
    QCOMPARE(first.first(), QStringLiteral("600000-1"));
    QCOMPARE(first.last(), QStringLiteral("600089-1"));
    QCOMPARE(pages.at(0).at(0).value<SubPageData>().start, 0);
    QCOMPARE(pages.at(0).at(0).value<SubPageData>().count, 90);

    QScrollBar *bar = view.verticalScrollBar();
    auto startsFor = [&](const QList<int> &values) {
        pages.clear();
        for (int v : values)
            bar->setValue(v);
        QList<int> starts;
        for (const QList<QVariant> &args : qAsConst(pages))
            starts << args.at(0).value<SubPageData>().start;
        return starts;
    };
    QList<int> down;
    for (int v = 1; v <= 60; ++v)
        down << v;
    QCOMPARE(startsFor(down), QList<int>());
    QCOMPARE(startsFor({61}), QList<int>{60});
    QCOMPARE(startsFor({500}), QList<int>{500});
    QCOMPARE(startsFor({499}), QList<int>{439});
    QList<int> up;
    for (int v = 498; v >= 469; --v)
        up << v;
    QCOMPARE(startsFor(up), QList<int>());
    QCOMPARE(startsFor({468}), QList<int>{379});
    QCOMPARE(startsFor({469}), QList<int>{439});

    // Near the end the keys hold only the rows that exist.
    keys.clear();
    QCOMPARE(startsFor({970}), QList<int>{970});
    QCOMPARE(keys.last().at(0).toStringList().size(), 30);
    QCOMPARE(pages.last().at(0).value<SubPageData>().count, 90);

    // Live quotes for the rows on screen flash and then end.
    bar->setValue(0);
    view.tableModel()->setFlashInterval(80);
    view.setBackgroundColorChangedEnable(true);
    view.setIsPageChanged(false);
    QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
    QList<TableData> live;
    for (int r = 0; r < 30; ++r) {
        TableData d = row(QString::number(600000 + r));
        d.riseFall = r % 3;
        d.values.insert(QStringLiteral("Now"), QString::number(10 + r * 0.37, 'f', 2));
        live << d;
    }
    view.slotUpdateTable(live);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(view.model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#ffd6d6")));
    QImage shot = view.grab().toImage();
    QVERIFY(!shot.isNull());
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        shot.save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/quotetable.png"));
    QTRY_COMPARE_WITH_TIMEOUT(view.tableModel()->flashingRowCount(), 0, 2000);
    QVERIFY(!view.model()->index(0, 3).data(Qt::BackgroundRole).isValid());
}

void TstQuoteTable::sliderDrag()
{
    RkTableView view;
    view.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    sizeForRows(view, 30);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slotCreateTableData(rows(1000));
    view.slotSubFirstPage();
    QSignalSpy pages(&view, qOverload<const SubPageData &>(&RkTableView::sigSubPages));
    QScrollBar *bar = view.verticalScrollBar();
    bar->setSliderDown(true);
    for (int v = 10; v <= 400; v += 10)
        bar->setValue(v);
    QCOMPARE(pages.count(), 0);
    bar->setSliderDown(false);
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).value<SubPageData>().start, 400);
}

void TstQuoteTable::headerClicks()
{
    RkTableView view;
    view.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now"),
                                 QStringLiteral("High")}));
    sizeForRows(view, 30);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setBlockId(QStringLiteral("B1"));
    view.slotCreateTableData(rows(1000));
    QSignalSpy sorts(&view, &RkTableView::sigSortTableData);
    QHeaderView *main = view.horizontalHeader();
    QHeaderView *frozen = view.frozenView()->horizontalHeader();

    emit frozen->sectionClicked(0);
    QCOMPARE(sorts.count(), 0);
    emit main->sectionClicked(4); // header sorting not enabled
    QCOMPARE(sorts.count(), 0);
    emit frozen->sectionClicked(1); // the frozen header always asks
    QCOMPARE(sorts.count(), 1);

    view.setHHeaderSortEnable(true);
    view.setHHeaderSortEnable(true); // never two connections
    emit main->sectionClicked(4);
    emit main->sectionClicked(4);
    QCOMPARE(sorts.count(), 3);
    const SubPageData a = sorts.at(1).at(0).value<SubPageData>();
    const SubPageData b = sorts.at(2).at(0).value<SubPageData>();
    QCOMPARE(a.sort, 1);
    QCOMPARE(b.sort, 2);
    QCOMPARE(a.count, 32760);
    QCOMPARE(a.start, 0);
    QCOMPARE(a.feild, QStringLiteral("High"));
    QCOMPARE(a.blockId, QStringLiteral("B1"));
    QCOMPARE(view.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("High↓"));

    // The next page subscription carries the clicked field; the list was
    // already at the top, so the skip swallows the next scroll step.
    QSignalSpy pages(&view, qOverload<const SubPageData &>(&RkTableView::sigSubPages));
    view.verticalScrollBar()->setValue(100);
    QCOMPARE(pages.count(), 0);
    view.slotSubFirstPage();
    QCOMPARE(pages.last().at(0).value<SubPageData>().feild, QStringLiteral("High"));

    // Local sorting: the model sorts, nothing is asked.
    view.setIsIndexSelected(true);
    emit main->sectionClicked(3);
    QCOMPARE(sorts.count(), 3);
}

void TstQuoteTable::frozenWidths()
{
    RkTableView view;
    view.resize(1400, 600);
    QStringList ten{QString(), QStringLiteral("Code"), QStringLiteral("Name")};
    for (int i = 3; i < 10; ++i)
        ten << QStringLiteral("F%1").arg(i);
    view.setHHeaderData(columns(ten));
    QCOMPARE(view.horizontalHeader()->defaultSectionSize(), 148);
    QCOMPARE(view.columnWidth(0), 60);
    QCOMPARE(view.frozenView()->columnWidth(2), 148);
    QVERIFY(view.frozenView()->isColumnHidden(3));
    QCOMPARE(view.frozenView()->width(), 60 + 148 + 148);

    QStringList twenty = ten;
    for (int i = 10; i < 20; ++i)
        twenty << QStringLiteral("F%1").arg(i);
    view.setHHeaderData(columns(twenty));
    QCOMPARE(view.horizontalHeader()->defaultSectionSize(), 80);

    // A single column keeps the default width instead of dividing by zero.
    view.setHHeaderData(columns({QStringLiteral("Now")}));
    QCOMPARE(view.columnCount(), 1);
    QCOMPARE(view.horizontalHeader()->defaultSectionSize(), 80);

    // Hidden columns are left out.
    QList<_TableHHeaderData> some = columns(ten);
    some[5].isShow = false;
    view.setHHeaderData(some);
    QCOMPARE(view.columnCount(), 9);
}

void TstQuoteTable::rowMovesAndKeys()
{
    RkTableView view;
    view.setHHeaderData(columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Now")}));
    view.slotCreateTableData(rows(6));
    auto codes = [&] {
        QStringList c;
        for (const TableData &d : view.getTableDatas())
            c << d.code.right(1);
        return c;
    };
    view.moveUp(view.getTableDatas().at(0), 0);
    QCOMPARE(codes(), (QStringList{"0", "1", "2", "3", "4", "5"}));
    view.moveUp(view.getTableDatas().at(3), 3);
    QCOMPARE(codes(), (QStringList{"0", "1", "3", "2", "4", "5"}));
    view.moveDown(view.getTableDatas().at(5), 5);
    QCOMPARE(codes().last(), QStringLiteral("5"));
    view.moveUp(row(QStringLiteral("600009")), 4, true); // not in the table: inserted at the top
    QCOMPARE(codes().first(), QStringLiteral("9"));
    view.moveDown(view.getTableDatas().at(0), 0, true);
    QCOMPARE(codes().last(), QStringLiteral("9"));
    view.remove(row(QStringLiteral("600009")));
    QCOMPARE(view.rowCount(), 6);
    view.add(row(QStringLiteral("600007")));
    QCOMPARE(view.rowCount(), 7);

    QSignalSpy clicked(&view, &RkTableView::sigTableViewClicked);
    QSignalSpy dbl(&view, &RkTableView::sigTableViewDoubleClicked);
    view.setRowSelected(5);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().at(0).value<TableData>().code, view.getTableDatas().at(5).code);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(dbl.count(), 1);
    view.setRowSelected(99);
    QCOMPARE(clicked.count(), 2);

    QVariantMap state;
    view.setBlockId(QStringLiteral("blk"));
    view.save(state);
    RkTableView other;
    other.restore(state);
    QCOMPARE(other.blockId(), QStringLiteral("blk"));
}

void TstQuoteTable::twoTablesOnTheirOwnFiles()
{
    const QByteArray a = R"({"riseColor": "#ff0000", "horizontalHeader": [
        {"text": "#", "feild": "", "isShow": true}, {"text": "C", "feild": "Code", "isShow": true},
        {"text": "N", "feild": "Name", "isShow": true}, {"text": "A1", "feild": "Now", "isShow": true},
        {"text": "A2", "feild": "High", "isShow": true}]})";
    const QByteArray b = R"({"horizontalHeader": [
        {"text": "#", "feild": "", "isShow": true}, {"text": "C", "feild": "Code", "isShow": true},
        {"text": "N", "feild": "Name", "isShow": true}, {"text": "B1", "feild": "Low", "isShow": true}]})";
    m_ws->writeFile(QStringLiteral("app/config/a.json"), a);
    m_ws->writeFile(QStringLiteral("app/config/b.json"), b);

    RkCustomTableWidget tableA;
    RkCustomTableWidget tableB;
    QVERIFY(tableA.settingButton()->isHidden());
    tableA.setHHeaderData(QStringLiteral("usera.json"), QStringLiteral("a.json"));
    tableB.setHHeaderData(QStringLiteral("userb.json"), QStringLiteral("b.json"));
    QCOMPARE(tableA.columnCount(), 5);
    QCOMPARE(tableB.columnCount(), 4);

    // Table A's dialog, opened after B loaded last, edits and saves A's columns.
    RkSettingDialog *dlg = tableA.settingDialog();
    QTimer::singleShot(0, dlg, [dlg] {
        QListWidgetItem *item = dlg->listWidget()->item(1); // "A2"
        item->setCheckState(Qt::Unchecked);
        dlg->accept();
    });
    QMetaObject::invokeMethod(&tableA, "slotSettingBtnClicked");
    QCOMPARE(tableA.columnCount(), 4);
    const QString userA = RkCfg::instance()->path() + QStringLiteral("/usera.json");
    const QString userB = RkCfg::instance()->path() + QStringLiteral("/userb.json");
    QVERIFY(QFile::exists(userA));
    QVERIFY(!QFile::exists(userB));
    const auto savedA = RkTableDataManager::getInstance()->getTableHeaderData(userA);
    QCOMPARE(savedA.size(), 5);
    QCOMPARE(savedA.at(4).text, QStringLiteral("A2"));
    QCOMPARE(savedA.at(4).isShow, false);

    // Table B's dialog then sees and saves B's columns only.
    RkSettingDialog *dlgB = tableB.settingDialog();
    QStringList seen;
    QTimer::singleShot(0, dlgB, [dlgB, &seen] {
        for (const _TableHHeaderData &c : dlgB->getAllItems())
            seen << c.text;
        dlgB->reject();
    });
    QMetaObject::invokeMethod(&tableB, "slotSettingBtnClicked");
    QCOMPARE(seen, (QStringList{"#", "C", "N", "B1"}));
    QCOMPARE(RkTableDataManager::getInstance()->getTableHeaderData(userA).size(), 5);

    // A table of the standard columns keeps to the standard files.
    RkCustomTableWidget standard;
    QCOMPARE(standard.userFile(), RkCfg::instance()->path() + QStringLiteral("/userhsstocktable.json"));
}

void TstQuoteTable::oneFileTableSavesNothing()
{
    m_ws->writeFile(QStringLiteral("app/config/one.json"), R"({"horizontalHeader": [
        {"text": "#", "isShow": true}, {"text": "C", "feild": "Code", "isShow": true},
        {"text": "N", "feild": "Name", "isShow": true}, {"text": "X", "feild": "Now", "isShow": true}]})");
    RkCustomTableWidget table;
    table.setHHeaderData(QStringLiteral("one.json"));
    QCOMPARE(table.columnCount(), 4);
    RkSettingDialog *dlg = table.settingDialog();
    QTimer::singleShot(0, dlg, [dlg] {
        dlg->listWidget()->item(0)->setCheckState(Qt::Unchecked);
        dlg->accept();
    });
    QMetaObject::invokeMethod(&table, "slotSettingBtnClicked");
    QCOMPARE(table.columnCount(), 3); // the grid follows the dialog
    QVERIFY(QDir(RkCfg::instance()->path()).entryList(QDir::Files).isEmpty());
}

void TstQuoteTable::callerFileNamesStayInFolder()
{
    m_ws->writeFile(QStringLiteral("secret.json"), R"({"horizontalHeader": [{"text": "S", "isShow": true}]})");
    QVERIFY(RkConfigFiles::templatePath(QStringLiteral("../../secret.json")).isEmpty());
    QVERIFY(RkConfigFiles::templatePath(QStringLiteral("sub/x.json")).isEmpty());
    QVERIFY(RkConfigFiles::userPath(QStringLiteral("..")).isEmpty());
    QCOMPARE(RkConfigFiles::templatePath(QStringLiteral("x.json")), AppFolder::path() + QStringLiteral("/config/x.json"));
    RkCustomTableWidget table;
    table.setHHeaderData(QStringLiteral("../../secret.json"));
    QCOMPARE(table.columnCount(), 0);
    table.setHHeaderData(QStringLiteral("../u.json"), QStringLiteral("../../secret.json"));
    QCOMPARE(table.columnCount(), 0);
    QVERIFY(table.userFile().isEmpty());
}

void TstQuoteTable::settingDialogMoves()
{
    RkSettingDialog dlg;
    QSignalSpy changed(&dlg, &RkSettingDialog::sigItemChanged);
    QList<_TableHHeaderData> cols = columns({QString(), QStringLiteral("Code"), QStringLiteral("Name"),
                                             QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    cols[4].isShow = false;
    dlg.createItems(cols);
    QListWidget *list = dlg.listWidget();
    QCOMPARE(list->count(), 3);
    QCOMPARE(dlg.getAllItems().size(), 6);
    QCOMPARE(dlg.getAllSelectedItems().size(), 2);

    // An unticked column cannot move.
    list->setCurrentRow(1);
    QMetaObject::invokeMethod(&dlg, "slotBtnUpClicked");
    QCOMPARE(changed.count(), 0);
    // Moving "C" up past the unticked "B" keeps "B" unticked.
    list->setCurrentRow(2);
    QMetaObject::invokeMethod(&dlg, "slotBtnUpClicked");
    QVERIFY(changed.count() >= 1);
    QCOMPARE(list->item(1)->text(), QStringLiteral("C"));
    QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
    QCOMPARE(dlg.getAllItems().at(5).isShow, false);
    QCOMPARE(dlg.getAllItems().at(4).isShow, true);
    // Top.
    QMetaObject::invokeMethod(&dlg, "slotBtnTopClicked");
    QCOMPARE(list->item(0)->text(), QStringLiteral("C"));
    QCOMPARE(dlg.getAllItems().at(3).feild, QStringLiteral("C"));
    // Three columns or fewer leave the list empty.
    dlg.createItems(cols.mid(0, 3));
    QCOMPARE(list->count(), 0);
    QVERIFY(dlg.getAllItems().isEmpty());
    dlg.setTitle(4, QStringLiteral("x"));
    dlg.setTitleVisible(-1, false);
}

VX_TEST_MAIN(TstQuoteTable)
#include "tst_quotetable.moc"
