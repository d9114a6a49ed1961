#include <vxtesting/testmain.h>
#include <vxwidget/vxgridsetting.h>
#include <vxwidget/vxmultipagingwidget.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtablemodel_p.h>
#include <vxwidget/vxtablepropertyset.h>
#include <vxwidget/vxtableview.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QtTest>

using Record = QMap<int, QVariantMap>;
using RecordList = QList<Record>;
using FilterList = QMap<int, QList<QList<QVariantMap>>>;

Q_DECLARE_METATYPE(FilterList)

namespace {

// Two columns: field 0 the numeric id (the key), field 1 a group text.
VxGridSetting gridSetting()
{
    VxGridSetting setting;
    setting.addFieldSetting(VxFieldSetting(0, QStringLiteral("Id"), QStringLiteral("1"), 60,
                                           QStringLiteral("int"), QString(), QString(), QString(),
                                           0, true, true, 0, QString(), QString()));
    setting.addFieldSetting(VxFieldSetting(1, QStringLiteral("Group"), QStringLiteral("2"), 60,
                                           QStringLiteral("string"), QString(), QString(),
                                           QString(), 0, false, true, 0, QString(), QString()));
    return setting;
}

Record record(int id)
{
    const QString group = QStringLiteral("g%1").arg(id % 3);
    return Record{{0, QVariantMap{{QStringLiteral("0"), QString::number(id)},
                                  {QStringLiteral("256"), id}}},
                  {1, QVariantMap{{QStringLiteral("0"), group}, {QStringLiteral("256"), group}}}};
}

RecordList records(int count)
{
    RecordList list;
    for (int i = 0; i < count; ++i)
        list << record(i);
    return list;
}

QList<int> ids(const RecordList &list)
{
    QList<int> result;
    for (const Record &r : list)
        result << r.value(0).value(QStringLiteral("256")).toInt();
    return result;
}

QList<int> range(int from, int to)
{
    QList<int> result;
    for (int i = from; i <= to; ++i)
        result << i;
    return result;
}

QList<int> descending(int from, int to)
{
    QList<int> result;
    for (int i = from; i >= to; --i)
        result << i;
    return result;
}

// Field 1 equal to the given group text.
FilterList groupFilter(const QString &group)
{
    const QVariantMap condition{{QStringLiteral("10073"), group},
                                {QStringLiteral("13200"), QStringLiteral("2")}};
    return FilterList{{1, {{condition}}}};
}

struct Fixture
{
    VxTableView table;
    VxMultiPagingWidget bar;

    explicit Fixture(int count, const QString &pageSize = QStringLiteral("20"))
    {
        const VxGridSetting setting = gridSetting();
        VxTablePropertySet::setTableViewProperty(setting, &table);
        bar.setTableViewAndProperty(&table, setting);
        if (pageSize != QLatin1String("20"))
            edit("lePageSize")->setText(pageSize);
        RecordList list = records(count);
        bar.setRecordList(list);
    }

    QLineEdit *edit(const char *name) { return bar.findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name)
    {
        return bar.findChild<QPushButton *>(QLatin1String(name));
    }
    QString pageNo() { return edit("lePageNo")->text(); }
    QString pageCount() { return edit("lePageCount")->text(); }
    QList<int> shown() { return ids(table.getViewData()); }
    int beginSerial() { return table.getVxTableModel()->getModelPrivate()->beginSerialNumber; }

    // The bar's connections are queued.
    void settle() { QCoreApplication::processEvents(); }

    void typePage(const QString &text)
    {
        QLineEdit *field = edit("lePageNo");
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }

    void showPage(int page)
    {
        typePage(QString::number(page));
        QCOMPARE(pageNo(), QString::number(page));
    }
};

} // namespace

class TstVxMultiPagingWidget : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void pageCount_data();
    void pageCount();
    void pageButtons_data();
    void pageButtons();
    void buttonsWithoutRecords();
    void typedPageNumber_data();
    void typedPageNumber();
    void pageSizeChange_data();
    void pageSizeChange();
    void headerFilters();
    void headerSort();
};

void TstVxMultiPagingWidget::form()
{
    VxMultiPagingWidget bar;
    QCOMPARE(bar.objectName(), QStringLiteral("VxMultiPagingWidget"));
    QCOMPARE(bar.size(), QSize(484, 41));

    const QStringList order{"pbFirst", "pbPre",  "lePageNo", "label_4", "lePageCount", "pbNext",
                            "pbLast",  "label_5", "lePageSize", "label_6"};
    auto *layout = bar.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->count(), order.size() + 1);
    QVERIFY(layout->itemAt(0)->spacerItem());
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(layout->itemAt(i + 1)->widget()->objectName(), order.at(i));

    auto *count = bar.findChild<QLineEdit *>(QStringLiteral("lePageCount"));
    QVERIFY(count->isReadOnly());
    QVERIFY(!count->isEnabled());
    QCOMPARE(bar.findChild<QLineEdit *>(QStringLiteral("lePageNo"))->text(), QStringLiteral("1"));
    QCOMPARE(bar.findChild<QLineEdit *>(QStringLiteral("lePageSize"))->text(), QStringLiteral("20"));

    // Page numbers hold up to four digits, page sizes up to five; no signs or letters.
    struct Case { const char *field; QString text; bool acceptable; };
    const QList<Case> cases{{"lePageNo", "9999", true},   {"lePageNo", "12345", false},
                            {"lePageNo", "-1", false},    {"lePageNo", "1a", false},
                            {"lePageSize", "99999", true}, {"lePageSize", "100000", false},
                            {"lePageSize", "0", true}};
    for (const Case &c : cases) {
        const QValidator *validator =
            bar.findChild<QLineEdit *>(QLatin1String(c.field))->validator();
        QVERIFY(validator);
        QString text = c.text;
        int pos = 0;
        QCOMPARE(validator->validate(text, pos) == QValidator::Acceptable, c.acceptable);
    }
}

void TstVxMultiPagingWidget::pageCount_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<int>>("firstPage");

    QTest::newRow("45 by 20") << 45 << "20" << "3" << range(0, 19);
    QTest::newRow("exact multiple") << 40 << "20" << "2" << range(0, 19);
    QTest::newRow("one record") << 1 << "20" << "1" << QList<int>{0};
    QTest::newRow("page size 1") << 3 << "1" << "3" << QList<int>{0};
    QTest::newRow("none") << 0 << "20" << "0" << QList<int>();
    QTest::newRow("page size 0 gives no page") << 45 << "0" << "0" << QList<int>();
}

void TstVxMultiPagingWidget::pageCount()
{
    QFETCH(int, records);
    QFETCH(QString, pageSize);
    QFETCH(QString, count);
    QFETCH(QList<int>, firstPage);

    Fixture f(records, pageSize);
    QCOMPARE(f.pageCount(), count);
    QCOMPARE(f.shown(), firstPage);
    QCOMPARE(f.bar.getAllRecordList().size(), records);
}

void TstVxMultiPagingWidget::pageButtons_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");

    QTest::newRow("first from 3") << 3 << "pbFirst" << 1;
    QTest::newRow("previous from 1 stays") << 1 << "pbPre" << 1;
    QTest::newRow("previous from 3") << 3 << "pbPre" << 2;
    QTest::newRow("next from 1") << 1 << "pbNext" << 2;
    QTest::newRow("next on the last stays") << 3 << "pbNext" << 3;
    QTest::newRow("last from 1") << 1 << "pbLast" << 3;
}

void TstVxMultiPagingWidget::pageButtons()
{
    QFETCH(int, startPage);
    QFETCH(QString, button);
    QFETCH(int, page);

    Fixture f(45);
    f.showPage(startPage);
    f.button(button.toLatin1().constData())->click();
    f.settle();

    QCOMPARE(f.pageNo(), QString::number(page));
    QCOMPARE(f.pageCount(), QStringLiteral("3"));
    const int first = 20 * (page - 1);
    QCOMPARE(f.shown(), range(first, qMin(first + 19, 44)));
    QCOMPARE(f.beginSerial(), first);
}

void TstVxMultiPagingWidget::buttonsWithoutRecords()
{
    Fixture f(0);
    const RecordList held{record(7)};
    f.table.updateRecordDataList(held);
    for (const char *name : {"pbFirst", "pbPre", "pbNext", "pbLast"}) {
        f.button(name)->click();
        f.settle();
        QCOMPARE(f.pageNo(), QStringLiteral("1"));
        QCOMPARE(f.pageCount(), QStringLiteral("0"));
        QCOMPARE(f.shown(), QList<int>{7});
    }
}

void TstVxMultiPagingWidget::typedPageNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pageNo");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("beginSerial");

    QTest::newRow("last page") << "3" << "3" << range(40, 44) << 40;
    QTest::newRow("middle page") << "2" << "2" << range(20, 39) << 20;
    QTest::newRow("beyond the count") << "9" << "3" << range(40, 44) << 40;
    QTest::newRow("page 0 is empty") << "0" << "0" << QList<int>() << -20;
    QTest::newRow("letters are refused") << "x2y" << "2" << range(20, 39) << 20;
    QTest::newRow("five digits cut to four") << "12345" << "3" << range(40, 44) << 40;
}

void TstVxMultiPagingWidget::typedPageNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, pageNo);
    QFETCH(QList<int>, shown);
    QFETCH(int, beginSerial);

    Fixture f(45);
    f.typePage(typed);
    QCOMPARE(f.pageNo(), pageNo);
    QCOMPARE(f.pageCount(), QStringLiteral("3"));
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.beginSerial(), beginSerial);
}

void TstVxMultiPagingWidget::pageSizeChange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("smaller pages") << "10" << "5" << range(0, 9);
    QTest::newRow("one page") << "50" << "1" << range(0, 44);
    // No page at all: the table keeps page 2, the last page it was given.
    QTest::newRow("zero") << "0" << "0" << range(20, 39);
}

void TstVxMultiPagingWidget::pageSizeChange()
{
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(QList<int>, shown);

    Fixture f(45);
    f.showPage(2);
    QLineEdit *size = f.edit("lePageSize");
    size->selectAll();
    QTest::keyClick(size, Qt::Key_Backspace);
    f.settle();
    QCOMPARE(f.pageNo(), QStringLiteral("2")); // an emptied field changes nothing
    QTest::keyClicks(size, typed);
    f.settle();

    QCOMPARE(f.pageNo(), QStringLiteral("1"));
    QCOMPARE(f.pageCount(), count);
    QCOMPARE(f.shown(), shown);
}

void TstVxMultiPagingWidget::headerFilters()
{
    Fixture f(45);
    f.showPage(3);

    // Group g1 holds ids 1, 4, ..., 43: 15 records, one page of 20.
    emit f.table.signalFilterListChanged(groupFilter(QStringLiteral("g1")));
    QCOMPARE(f.pageCount(), QStringLiteral("1"));
    QCOMPARE(f.pageNo(), QStringLiteral("1"));
    QList<int> g1;
    for (int i = 1; i < 45; i += 3)
        g1 << i;
    QCOMPARE(f.shown(), g1);
    QCOMPARE(ids(f.bar.getFilterRecordList()), g1);
    QCOMPARE(f.bar.getAllRecordList().size(), 45);

    // The filter stays for new records, and the table gets it back with the
    // value lists of the whole new list for its filter pop-ups.
    const VxTableModelPrivate *model = f.table.getVxTableModel()->getModelPrivate();
    QVERIFY(model->viewFilterable);
    RecordList more = records(90);
    f.bar.setRecordList(more);
    QCOMPARE(f.pageCount(), QStringLiteral("2"));
    QCOMPARE(f.bar.getFilterRecordList().size(), 30);
    QCOMPARE(f.table.getViewCurrentFilterList(), groupFilter(QStringLiteral("g1")));
    QVERIFY(!model->filterDataRows.value(1).isEmpty());

    // Nothing passes: no page, the table keeps its rows.
    const QList<int> before = f.shown();
    emit f.table.signalFilterListChanged(groupFilter(QStringLiteral("none")));
    QCOMPARE(f.pageCount(), QStringLiteral("0"));
    QCOMPARE(f.shown(), before);
    QVERIFY(f.bar.getFilterRecordList().isEmpty());

    // Filters cleared: every record again.
    emit f.table.signalFilterListChanged(FilterList());
    QCOMPARE(f.pageCount(), QStringLiteral("5"));
    QCOMPARE(f.bar.getFilterRecordList().size(), 90);
}

void TstVxMultiPagingWidget::headerSort()
{
    Fixture f(45);
    f.showPage(2);

    // Section 1 follows the single leading column: field 0, the id.
    emit f.table.signalSortIndicatorChanged(1, Qt::DescendingOrder);
    QCOMPARE(f.pageNo(), QStringLiteral("2"));
    QCOMPARE(f.shown(), descending(24, 5));
    QCOMPARE(ids(f.bar.getAllRecordList()).first(), 44);
    QCOMPARE(ids(f.bar.getFilterRecordList()), ids(f.bar.getAllRecordList()));

    // New records are sorted the same way.
    RecordList fresh = records(5);
    f.bar.setRecordList(fresh);
    QCOMPARE(ids(f.bar.getAllRecordList()), descending(4, 0));
    QCOMPARE(f.pageNo(), QStringLiteral("1")); // clamped to the single page
    QCOMPARE(f.shown(), descending(4, 0));
}

VX_TEST_MAIN(TstVxMultiPagingWidget)
#include "tst_vxmultipagingwidget.moc"
