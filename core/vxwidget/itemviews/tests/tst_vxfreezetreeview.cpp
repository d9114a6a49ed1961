#include <vxtesting/testmain.h>
#include <vxwidget/freezetreeview.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// A1[a1, a2[x1], a3], B1[b1], C1: three columns, nodes named by their column 0 text.
QStandardItemModel *makeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    auto node = [](const QString &name) {
        return QList<QStandardItem *>{new QStandardItem(name), new QStandardItem(name + "-1"),
                                      new QStandardItem(name + "-2")};
    };
    auto a1 = node("A1");
    model->appendRow(a1);
    a1[0]->appendRow(node("a1"));
    auto a2 = node("a2");
    a1[0]->appendRow(a2);
    a2[0]->appendRow(node("x1"));
    a1[0]->appendRow(node("a3"));
    auto b1 = node("B1");
    model->appendRow(b1);
    b1[0]->appendRow(node("b1"));
    model->appendRow(node("C1"));
    return model;
}

QModelIndex find(const QAbstractItemModel *model, const QString &name)
{
    const QModelIndexList hits = model->match(model->index(0, 0), Qt::DisplayRole, name, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    return hits.value(0);
}

struct Tree
{
    Tree()
    {
        model = makeModel(&host);
        view = new FreezeTreeView(&host);
        view->setModel(model);
        host.resize(300, 200);
        view->resize(300, 200);
        host.show();
        view->setFrozenColumns(1, true);
        view->setFrozenColumns(2, true);
    }
    QWidget host;
    QStandardItemModel *model = nullptr;
    FreezeTreeView *view = nullptr;
};

} // namespace

class TestFreezeTreeView : public QObject
{
    Q_OBJECT
private slots:
    void expandAndCollapseFollow();
    void freezingCollapsesEverything_data();
    void freezingCollapsesEverything();
    void arrowKeysWalkTheTree_data();
    void arrowKeysWalkTheTree();
};

void TestFreezeTreeView::expandAndCollapseFollow()
{
    Tree t;
    QTreeView *left = t.view->frozenView(1);
    QTreeView *right = t.view->frozenView(2);
    QVERIFY(left && right);
    QCOMPARE(left->parentWidget(), &t.host);
    const QModelIndex a1 = find(t.model, "A1");
    left->expand(a1);
    QVERIFY(t.view->isExpanded(a1));
    QVERIFY(right->isExpanded(a1));
    t.view->collapse(a1);
    QVERIFY(!left->isExpanded(a1));
    QVERIFY(!right->isExpanded(a1));
    right->expand(a1);
    QVERIFY(left->isExpanded(a1));
    QVERIFY(t.view->isExpanded(a1));
}

void TestFreezeTreeView::freezingCollapsesEverything_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("enable");
    QTest::newRow("freeze left") << 1 << true;
    QTest::newRow("unfreeze right") << 2 << false;
    QTest::newRow("unfreeze left") << 1 << false;
}

void TestFreezeTreeView::freezingCollapsesEverything()
{
    QFETCH(int, side);
    QFETCH(bool, enable);
    Tree t;
    const QModelIndex a1 = find(t.model, "A1");
    const QModelIndex b1 = find(t.model, "B1");
    t.view->expand(a1);
    t.view->expand(b1);
    QTreeView *left = t.view->frozenView(1);
    t.view->setFrozenColumns(side, enable);
    QVERIFY(!t.view->isExpanded(a1));
    QVERIFY(!t.view->isExpanded(b1));
    QVERIFY(!left->isExpanded(a1));
    if (QTreeView *right = t.view->frozenView(2))
        QVERIFY(!right->isExpanded(b1));
}

void TestFreezeTreeView::arrowKeysWalkTheTree_data()
{
    QTest::addColumn<int>("target"); // 0 the view, 1 or 2 an overlay
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected"); // empty: nothing changes
    QTest::newRow("up from first child to its parent") << 0 << "a1" << int(Qt::Key_Up) << "A1";
    QTest::newRow("down from last child to parent's sibling") << 1 << "a3" << int(Qt::Key_Down) << "B1";
    QTest::newRow("down into collapsed children") << 2 << "A1" << int(Qt::Key_Down) << "a1";
    QTest::newRow("up onto collapsed sibling's last child") << 0 << "C1" << int(Qt::Key_Up) << "b1";
    QTest::newRow("up to sibling's child, one level only") << 0 << "a3" << int(Qt::Key_Up) << "x1";
    QTest::newRow("down from grandchild climbs one level") << 0 << "x1" << int(Qt::Key_Down) << "a3";
    QTest::newRow("up on first top-level row") << 1 << "A1" << int(Qt::Key_Up) << "";
    QTest::newRow("down on last node") << 0 << "C1" << int(Qt::Key_Down) << "";
    QTest::newRow("down from last child of last parent") << 0 << "b1" << int(Qt::Key_Down) << "C1";
}

void TestFreezeTreeView::arrowKeysWalkTheTree()
{
    QFETCH(int, target);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, expected);
    Tree t;
    const QModelIndex from = find(t.model, start);
    QVERIFY(from.isValid());
    t.view->setCurrentIndexSynced(from);
    QSignalSpy spy(t.view, &FreezeTreeView::currentItemChanged);
    QWidget *w = target == 0 ? static_cast<QWidget *>(t.view) : t.view->frozenView(target);
    QTest::keyClick(w, Qt::Key(key));
    const QString name = expected.isEmpty() ? start : expected;
    QCOMPARE(spy.count(), expected.isEmpty() ? 0 : 1);
    for (QTreeView *v : {static_cast<QTreeView *>(t.view), t.view->frozenView(1), t.view->frozenView(2)})
        QCOMPARE(v->currentIndex().data().toString(), name);
}

VX_TEST_MAIN(TestFreezeTreeView)
#include "tst_vxfreezetreeview.moc"
