#include <quotegrid/rkblockwidget.h>
#include <vxtesting/testmain.h>

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using NAMESPACE_RK_FILTER::TAG_FILTER_DATA;

namespace {

TAG_FILTER_DATA block(qint64 sectId, const QString &name, const QList<TAG_FILTER_DATA> &children = {})
{
    TAG_FILTER_DATA b;
    b.sectId = sectId;
    b.boarId = QStringLiteral("B%1").arg(sectId);
    b.boarName = name;
    b.children = children;
    return b;
}

} // namespace

class TestQuoteGridBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Only leaves are a choice; a nested leaf reports its top-level
    // block's id, a top-level leaf an empty one; the same item again and
    // a rebuild report nothing.
    void choosesLeaves()
    {
        RkBlockWidget widget;
        QTreeWidget *tree = widget.tree();
        QCOMPARE(tree->topLevelItemCount(), 0); // the service has no data here

        const TAG_FILTER_DATA market = block(10, "沪深市场", {block(11, "分类", {block(100924, "全部A股")})});
        tree->insertTopLevelItems(0, {widget.createTreeItem(market, nullptr),
                                      widget.createTreeItem(block(12, "指数"), nullptr)});
        QSignalSpy chosen(&widget, &RkBlockWidget::signalBlockIdChanged);

        tree->setCurrentItem(tree->topLevelItem(0)->child(0)); // has sub-blocks
        QCOMPARE(chosen.count(), 0);
        QTreeWidgetItem *leaf = tree->topLevelItem(0)->child(0)->child(0);
        tree->setCurrentItem(leaf);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toLongLong(), 100924);
        QCOMPARE(chosen.at(0).at(1).toString(), QString("B100924"));
        QCOMPARE(chosen.at(0).at(2).toString(), QString("全部A股"));
        QCOMPARE(chosen.at(0).at(3).toString(), QString("10"));
        tree->setCurrentItem(leaf);
        QCOMPARE(chosen.count(), 1);

        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(3).toString(), QString());

        // Records travel whole, sub-blocks included.
        const TAG_FILTER_DATA stored =
            tree->topLevelItem(0)->data(0, RkBlockWidget::BlockRole).value<TAG_FILTER_DATA>();
        QCOMPARE(stored.children.first().children.first().sectId, qint64(100924));
        QVERIFY(QMetaType::type("NAMESPACE_RK_FILTER::CFilterData") != QMetaType::UnknownType);

        widget.refresh();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(chosen.count(), 2);
    }
};

VX_TEST_MAIN(TestQuoteGridBlocks)
#include "tst_quotegrid_blocks.moc"
