// The configured grid, offscreen: value display, bands, fixed columns,
// panels, sorting, focus after column removal and caption links.
#include <gxgridview/gxgridview.h>

#include <vxtesting/testmain.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <cfloat>
#include <cmath>

using namespace GXView;

namespace {

struct ResettableModel : QStandardItemModel
{
    using QStandardItemModel::QStandardItemModel;
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

// rows x columns; cell (r, c) holds the text "r:c", column 1 holds numbers.
ResettableModel *makeModel(int rows, int columns, QObject *parent)
{
    auto *model = new ResettableModel(rows, columns, parent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *item = new QStandardItem;
            if (c == 1)
                item->setData(double(r) + 0.5, Qt::DisplayRole);
            else
                item->setText(QStringLiteral("%1:%2").arg(r).arg(c));
            model->setItem(r, c, item);
        }
    }
    return model;
}

QPoint sectionCentre(QHeaderView *header, int logical, int y)
{
    return QPoint(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2, y);
}

void grabIfAsked(QWidget *widget, const char *name)
{
    if (qEnvironmentVariableIsSet("VX_GRAB_DIR"))
        widget->grab().save(QDir(qEnvironmentVariable("VX_GRAB_DIR")).filePath(QLatin1String(name)));
}

// A line edit's clear button fades in and out (160 ms) with an animation
// that is freed only when it stops: let the fades end before the view goes.
void waitForClearButtonFades()
{
    QTest::qWait(250);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestGXGridView : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest double") << QVariant(-DBL_MAX) << QString() << "-";
        QTest::newRow("nan") << QVariant(std::nan("")) << QString() << "-";
        QTest::newRow("zero") << QVariant(0.0) << QString() << "0.0000";
        QTest::newRow("grouped") << QVariant(1234.5) << QString() << "1,234.5000";
        QTest::newRow("integer") << QVariant(7) << QString() << "7";
        QTest::newRow("formatted column") << QVariant(1234.5) << QString("x") << "1,234.5";
        QTest::newRow("text") << QVariant("abc") << QString() << "abc";
    }
    void displayText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        GXGeneralDelegate delegate(nullptr, format);
        QCOMPARE(delegate.displayText(value, QLocale()), text);
    }

    void delegatesFollowFormats()
    {
        GXGridView view;
        auto *model = makeModel(2, 3, &view);
        view.setColumnValueFormat(1, QStringLiteral("x")); // before setModel: forgotten
        view.setModel(model);
        auto delegateOf = [&](int column) {
            return qobject_cast<GXGeneralDelegate *>(view.tableView()->itemDelegateForColumn(column));
        };
        QVERIFY(delegateOf(1));
        QCOMPARE(delegateOf(1)->format(), QString());
        view.setColumnValueFormat(1, QStringLiteral("x"));
        QCOMPARE(delegateOf(1)->format(), QString());
        QPointer<GXGeneralDelegate> replaced = delegateOf(1);
        model->reset();
        QCOMPARE(delegateOf(1)->format(), QStringLiteral("x"));
        QVERIFY(replaced.isNull()); // the grid deletes replaced delegates
    }

    void bands()
    {
        GXGridView plain;
        QTest::ignoreMessage(QtDebugMsg, "GXGridView bandGrid is false!");
        plain.setBandData({GXBandInfo()});

        GXGridView view(nullptr, true);
        QCOMPARE(view.viewType(), GXGridView::BandedTableView);
        view.setModel(makeModel(3, 3, &view));
        GXBandInfo a;
        a.caption = QStringLiteral("A");
        a.columnCount = 2;
        a.backgroundColor = QStringLiteral("80ff0000");
        GXBandInfo b;
        b.caption = QStringLiteral("B");
        b.columnCount = 1;
        b.htmlCaption = QStringLiteral("<b>B</b>");
        view.setBandData({a, b});
        QCOMPARE(view.bandWidth(0), 60);
        QCOMPARE(view.bandColumns(0), (QList<int>{0, 1}));
        QCOMPARE(view.bandWidth(1), 120);
        QCOMPARE(view.bandColumns(1), (QList<int>{2}));
        GXBandInfo zero;
        zero.caption = QStringLiteral("Z");
        view.setBandData({zero, zero});
        QCOMPARE(view.bandColumns(0), (QList<int>{0}));
        QCOMPARE(view.bandColumns(1), (QList<int>{1}));

        view.setBandData({a, b});
        view.setHeaderHeight(24);
        QCOMPARE(view.headerHeight(), 24);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Two rows: the band row (50) above the column captions.
        QCOMPARE(view.tableView()->horizontalHeader()->height(), 74);
        grabIfAsked(&view, "gxgrid_bands.png");
    }

    void fixedColumnsWhileScrolling()
    {
        GXGridView view;
        view.setModel(makeModel(200, 12, &view));
        view.setColumnAutoWidth(false);
        for (int c = 0; c < 12; ++c)
            view.setColumnWidth(c, 120);
        view.setFixColumn(3);
        QCOMPARE(view.columnFixedKind(3), GXGridView::FixedLeft);
        QCOMPARE(view.columnFixedKind(0), GXGridView::FixedNone);
        view.setFixColumn(99); // no such column
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTableView *table = view.tableView();
        QTableView *fixed = view.fixedColumnsView();
        QVERIFY(fixed->isVisible());
        // The fixed column moved to the beginning.
        QCOMPARE(table->horizontalHeader()->visualIndex(3), 0);
        const QRect before = fixed->geometry();
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        table->verticalScrollBar()->setValue(50);
        QVERIFY(table->horizontalScrollBar()->value() > 0);
        QCOMPARE(fixed->geometry(), before);
        QCOMPARE(fixed->columnViewportPosition(3), 0);
        QCOMPARE(fixed->verticalScrollBar()->value(), 50);
        QCOMPARE(fixed->indexAt(QPoint(5, 5)).row(), table->indexAt(QPoint(table->columnViewportPosition(4) + 5, 5)).row());
        grabIfAsked(&view, "gxgrid_fixed.png");
    }

    void sortingReportsRows()
    {
        GXGridView view;
        auto *model = makeModel(3, 2, &view);
        view.setModel(model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy spy(&view, &GXGridView::sortingChanged);
        QHeaderView *header = view.tableView()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(header, 1, header->height() / 2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().first().value<QList<int>>(), (QList<int>{0, 1, 2}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(header, 1, header->height() / 2));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().first().value<QList<int>>(), (QList<int>{2, 1, 0}));
        view.setColumnSortEnabled(0, false);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(header, 0, header->height() / 2));
        QCOMPARE(spy.count(), 2);
    }

    void findAndFilterPanels()
    {
        GXGridView view;
        view.setModel(makeModel(20, 3, &view));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAbstractItemModel *shown = view.tableView()->model();
        view.showFindPanel(true);
        QVERIFY(view.findEdit()->isVisible());
        QVERIFY(view.tableView()->hasFocus());
        view.findEdit()->setText(QStringLiteral("7:"));
        QCOMPARE(shown->rowCount(), 2); // rows 7 and 17
        view.hideFindPanel(true);
        QVERIFY(!view.findEdit()->isVisible());
        QCOMPARE(shown->rowCount(), 20);

        view.showFilterPanel();
        QVERIFY(view.filterEdit()->isVisible());
        QCOMPARE(view.filterColumn()->count(), 3);
        QCOMPARE(shown->rowCount(), 20); // the new condition is empty
        view.filterColumn()->setCurrentIndex(2);
        view.filterEdit()->setText(QStringLiteral("1"));
        QCOMPARE(shown->rowCount(), 11); // 1:2 and 10:2 .. 19:2
        view.showFilterPanel();
        QCOMPARE(shown->rowCount(), 20);
        grabIfAsked(&view, "gxgrid_panels.png");
        waitForClearButtonFades();
    }

    void selectionAndFocus()
    {
        GXGridView view;
        auto *model = makeModel(4, 8, &view);
        view.setModel(model);
        QSignalSpy selected(&view, &GXGridView::selectChanged);
        view.selectCell(2, 3);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toModelIndex(), model->index(2, 3));
        QCOMPARE(view.selectedCellIndex(), model->index(2, 3));
        QCOMPARE(view.focusedColumnIndex(), 3);
        view.selectCell(4, 0);
        view.selectCell(0, 8);
        QCOMPARE(view.focusedColumnIndex(), 3);

        model->removeColumns(5, 3);
        QCOMPARE(view.focusedColumnIndex(), 4);
        model->removeColumns(0, 3);
        QCOMPARE(view.focusedColumnIndex(), 0);

        // A new model drops the old one's connections.
        auto *second = makeModel(2, 2, &view);
        view.setModel(second);
        view.selectCell(1, 1);
        model->removeColumns(0, 1);
        QCOMPARE(view.focusedColumnIndex(), 1);
        QCOMPARE(view.selectedCellIndex(), second->index(1, 1));
    }

    void captionLinks()
    {
        GXGridView view;
        view.setModel(makeModel(2, 3, &view));
        view.updateColumnCaption(QMap<int, QString>{{1, QStringLiteral("<a href=\"idx:42\">PE ratio</a>")},
                                                    {2, QString()}});
        view.updateColumnCaption(9, QStringLiteral("ignored"));
        view.resize(600, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy links(&view, &GXGridView::columnLinkActivated);
        QSignalSpy sorting(&view, &GXGridView::sortingChanged);
        QHeaderView *header = view.tableView()->horizontalHeader();
        // The link's text starts at the caption's left margin.
        const QPoint onLink(header->sectionViewportPosition(1) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onLink);
        QCOMPARE(links.count(), 1);
        QCOMPARE(links.first().at(0).toInt(), 1);
        QCOMPARE(links.first().at(1).toString(), QStringLiteral("idx:42"));
        QCOMPARE(sorting.count(), 0);
        // Column 2 has no rich caption: a click sorts.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(header, 2, header->height() / 2));
        QCOMPARE(links.count(), 1);
        QCOMPARE(sorting.count(), 1);
        view.setFrozeRow(1, true, 1);
        grabIfAsked(&view, "gxgrid_links.png");
    }
};

VX_TEST_MAIN(TestGXGridView)

#include "tst_gxgridview.moc"
