#include <vxtesting/testmain.h>
#include <vxutils/itemviews.h>
#include <vxutils/softassert.h>
#include <vxutils/treemodel.h>

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>

using namespace Utils;

namespace {

// Collects the conditions of soft-assertion reports while it lives.
class AssertLog
{
public:
    AssertLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&AssertLog::handler);
    }
    ~AssertLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList take()
    {
        QStringList result = m_conditions;
        m_conditions.clear();
        return result;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
    {
        static const QRegularExpression report(
            QStringLiteral("^SOFT ASSERT: \"(.*)\" in file .*, line \\d+$"));
        const QRegularExpressionMatch m = report.match(msg);
        if (type == QtDebugMsg && m.hasMatch() && qstrcmp(context.file, "UAssert") == 0)
            s_current->m_conditions.append(m.captured(1));
        else
            s_current->m_previous(type, context, msg);
    }

    static AssertLog *s_current;
    QtMessageHandler m_previous;
    QStringList m_conditions;
};

AssertLog *AssertLog::s_current = nullptr;

TreeItem *item(const QString &text)
{
    return new TreeItem(QStringList{text});
}

QString textOf(const TreeItem *item)
{
    return item ? item->data(0, Qt::DisplayRole).toString() : QStringLiteral("<null>");
}

// Root with A (A1, A2), B, C (C1).
TreeItem *sampleTree()
{
    TreeItem *root = item(QStringLiteral("root"));
    TreeItem *a = item(QStringLiteral("A"));
    a->appendChild(item(QStringLiteral("A1")));
    a->appendChild(item(QStringLiteral("A2")));
    TreeItem *c = item(QStringLiteral("C"));
    c->appendChild(item(QStringLiteral("C1")));
    root->appendChild(a);
    root->appendChild(item(QStringLiteral("B")));
    root->appendChild(c);
    return root;
}

class LazyItem : public TreeItem
{
public:
    explicit LazyItem(int children) : m_children(children) { setLazy(true); }
    void populate() override
    {
        ++populated;
        for (int i = 0; i < m_children; ++i)
            appendChild(item(QString::number(i)));
    }
    int populated = 0;

private:
    int m_children;
};

class TrackedItem : public TreeItem
{
public:
    explicit TrackedItem(bool *deleted) : TreeItem(QStringList{QStringLiteral("T")}), m_deleted(deleted) {}
    ~TrackedItem() override { *m_deleted = true; }
    bool setData(int column, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || column != 1)
            return false;
        edited = value.toString();
        return true;
    }
    QString edited;

private:
    bool *m_deleted;
};

class RecordingVisitor : public TreeItemVisitor
{
public:
    bool preVisit(TreeItem *item) override { return textOf(item) != skip; }
    void visit(TreeItem *item) override
    {
        visited.append(textOf(item) + QLatin1Char('@') + QString::number(level()));
    }
    void postVisit(TreeItem *item) override { post.append(textOf(item)); }

    QString skip;
    QStringList visited;
    QStringList post;
};

} // namespace

class tst_TreeModel : public QObject
{
    Q_OBJECT

private slots:
    void modelPassesTester();
    void childAccessAndInsertion();
    void lazyItems();
    void modelNotifications();
    void removeItemKeepsItemAlive();
    void walkTree();
    void levelItems_data();
    void levelItems();
    void attachToAnotherModel();
    void fatalAssertions();
    void fatalAssertionsChild();
    void activationMode();
    void returnActivates_data();
    void returnActivates();
};

void tst_TreeModel::modelPassesTester()
{
    TreeModel model(sampleTree());
    model.setHeader({QStringLiteral("Name"), QStringLiteral("Value")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    const QModelIndex a = model.index(0, 0);
    QCOMPARE(model.data(a).toString(), QStringLiteral("A"));
    QCOMPARE(model.rowCount(a), 2);
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    const QModelIndex a2 = model.index(1, 0, a);
    QCOMPARE(model.data(a2).toString(), QStringLiteral("A2"));
    QCOMPARE(model.parent(a2), a);
    QVERIFY(!model.parent(a).isValid());
    QCOMPARE(model.itemFromIndex(a2)->level(), 2);
    QCOMPARE(model.indexFromItem(model.itemFromIndex(a2)), a2);
    QVERIFY(!model.hasChildren(model.index(1, 0)));
    QVERIFY(!model.data(model.index(0, 1)).isValid()); // only one display text
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(int(model.flags(a)), 33);
    QCOMPARE(int(model.flags(QModelIndex())), 0);

    // Changes go through the tester's checks too.
    model.itemFromIndex(a)->appendChild(item(QStringLiteral("A3")));
    model.rootItem()->prependChild(item(QStringLiteral("Z")));
    // A removed item belongs to the caller.
    const std::unique_ptr<TreeItem> removed(model.itemFromIndex(model.index(2, 0)));
    model.removeItem(removed.get());
    QCOMPARE(textOf(removed.get()), QStringLiteral("B"));
    QCOMPARE(textOf(model.rootItem()->firstChild()), QStringLiteral("Z"));
    QCOMPARE(textOf(model.rootItem()->lastChild()), QStringLiteral("C"));
    model.removeItems();
    QCOMPARE(model.rowCount(), 0);
}

void tst_TreeModel::childAccessAndInsertion()
{
    AssertLog log;
    TreeItem root;
    root.appendChild(item(QStringLiteral("x")));

    QVERIFY(!root.child(-1));
    QCOMPARE(log.take(), QStringList{QStringLiteral("pos >= 0")});
    QVERIFY(!root.child(1));
    QCOMPARE(log.take(), QStringList());

    TreeItem *y = item(QStringLiteral("y"));
    root.insertChild(2, y);
    QCOMPARE(log.take(), QStringList{QStringLiteral("0 <= pos && pos <= m_children.size()")});
    QCOMPARE(root.rowCount(), 1);
    QVERIFY(!y->parent());
    root.insertChild(1, y);
    root.prependChild(item(QStringLiteral("w")));
    QCOMPARE(root.rowCount(), 3);
    QCOMPARE(textOf(root.firstChild()), QStringLiteral("w"));
    QCOMPARE(root.lastChild(), y);
    QCOMPARE(y->parent(), &root);
    QCOMPARE(y->level(), 1);
    QVERIFY(!y->model());

    // An item that still has a parent is reported and inserted anyway.
    TreeModel model;
    TreeItem *first = item(QStringLiteral("first"));
    TreeItem *second = item(QStringLiteral("second"));
    model.rootItem()->appendChild(first);
    model.rootItem()->appendChild(second);
    TreeItem *shared = item(QStringLiteral("shared"));
    first->appendChild(shared);
    second->insertChild(0, shared);
    QCOMPARE(log.take(), QStringList{QStringLiteral("!item->parent()")});
    QCOMPARE(second->child(0), shared);
    QCOMPARE(shared->parent(), second);
    model.removeItem(shared); // leaves it to the first parent's list only
    QCOMPARE(second->rowCount(), 0);
    QCOMPARE(first->child(0), shared);
}

void tst_TreeModel::lazyItems()
{
    TreeModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    LazyItem *lazy = new LazyItem(3);
    model.rootItem()->appendChild(lazy);
    QCOMPARE(inserted.count(), 1);
    QVERIFY(!lazy->firstChild()); // direct access does not populate
    QCOMPARE(lazy->populated, 0);

    QCOMPARE(lazy->rowCount(), 3);
    QCOMPARE(lazy->rowCount(), 3);
    QVERIFY(lazy->child(2));
    QCOMPARE(model.rowCount(model.indexFromItem(lazy)), 3);
    QCOMPARE(lazy->populated, 1);

    // Inserting into a lazy item sends no row notices.
    lazy->appendChild(item(QStringLiteral("late")));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(lazy->lastChild()->model(), &model);
}

void tst_TreeModel::modelNotifications()
{
    TreeModel model(sampleTree());
    model.setColumnCount(3);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy expansion(&model, &TreeModel::requestExpansion);
    int layoutAboutToChange = 0;
    int layoutChanged = 0;
    connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [&] { ++layoutAboutToChange; });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [&] {
        QCOMPARE(layoutAboutToChange, layoutChanged + 1);
        ++layoutChanged;
    });

    TreeItem *c = model.rootItem()->child(2);
    c->insertChild(0, item(QStringLiteral("C0")));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<QModelIndex>(), model.index(2, 0));
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(textOf(c->child(1)), QStringLiteral("C1"));

    c->update();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(2, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(2, 2));
    c->updateColumn(1);
    QCOMPARE(changed.at(1).at(0).value<QModelIndex>(), model.index(2, 1));
    QCOMPARE(changed.at(1).at(1).value<QModelIndex>(), model.index(2, 1));

    c->expand();
    model.rootItem()->expand();
    QCOMPARE(expansion.count(), 2);
    QCOMPARE(expansion.at(0).at(0).value<QModelIndex>(), model.index(2, 0));
    QVERIFY(!expansion.at(1).at(0).value<QModelIndex>().isValid());

    bool deleted = false;
    TrackedItem *tracked = new TrackedItem(&deleted);
    c->appendChild(tracked);
    const QModelIndex trackedIndex = model.indexFromItem(tracked);
    QVERIFY(!model.setData(trackedIndex, QStringLiteral("v")));
    QVERIFY(model.setData(trackedIndex.sibling(trackedIndex.row(), 1), QStringLiteral("v")));
    QCOMPARE(tracked->edited, QStringLiteral("v"));
    QCOMPARE(changed.count(), 3);

    c->sortChildren([](const TreeItem *l, const TreeItem *r) { return textOf(l) > textOf(r); });
    QCOMPARE(layoutChanged, 1);
    QCOMPARE(textOf(c->firstChild()), QStringLiteral("T"));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    c->removeChildren();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<QModelIndex>(), model.index(2, 0));
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    QVERIFY(deleted);
    c->removeChildren(); // nothing left: no notice
    QCOMPARE(removed.count(), 1);

    AssertLog log;
    TreeItem detached;
    detached.expand();
    QVERIFY(!detached.index().isValid());
    QCOMPARE(log.take(), (QStringList{QStringLiteral("m_model"), QStringLiteral("m_model")}));
}

void tst_TreeModel::removeItemKeepsItemAlive()
{
    bool deleted = false;
    TrackedItem *tracked = new TrackedItem(&deleted);
    {
        TreeModel model(sampleTree());
        TreeItem *a = model.rootItem()->child(0);
        a->appendChild(tracked);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        model.removeItem(tracked);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QVERIFY(!tracked->parent());
        QCOMPARE(tracked->model(), &model);
        QCOMPARE(a->rowCount(), 2);

        AssertLog log;
        model.removeItem(nullptr);
        model.removeItem(tracked);
        QCOMPARE(log.take(), (QStringList{QStringLiteral("item"), QStringLiteral("parent")}));
    }
    QVERIFY(!deleted);
    delete tracked;
    QVERIFY(deleted);
}

void tst_TreeModel::walkTree()
{
    TreeModel model(sampleTree());
    RecordingVisitor visitor;
    visitor.skip = QStringLiteral("A");
    model.rootItem()->walkTree(&visitor);
    QCOMPARE(visitor.visited, (QStringList{"root@1", "B@2", "C@2", "C1@3"}));
    QCOMPARE(visitor.post, (QStringList{"A", "B", "C1", "C", "root"}));
    QCOMPARE(visitor.level(), 0);

    QStringList order;
    model.rootItem()->walkTree([&order](TreeItem *i) { order.append(textOf(i)); });
    QCOMPARE(order, (QStringList{"root", "A", "A1", "A2", "B", "C", "C1"}));
}

void tst_TreeModel::levelItems_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("reports");

    QTest::newRow("level 1") << 1 << QString() << QStringList{"A", "B", "C"} << QStringList();
    QTest::newRow("level 2") << 2 << QString() << QStringList{"A1", "A2", "C1"} << QStringList();
    QTest::newRow("level 3") << 3 << QString() << QStringList() << QStringList();
    QTest::newRow("below A") << 1 << QStringLiteral("A") << QStringList{"A1", "A2"}
                             << QStringList();
    QTest::newRow("below leaf") << 1 << QStringLiteral("B") << QStringList() << QStringList();
    QTest::newRow("level 0") << 0 << QString() << QStringList()
                             << QStringList{"level > 0", "level > 0"};
    QTest::newRow("deeper than the iterator holds")
        << 12 << QString() << QStringList() << QStringList{"level < MaxSearchDepth",
                                                          "level < MaxSearchDepth"};
}

void tst_TreeModel::levelItems()
{
    QFETCH(int, level);
    QFETCH(QString, start);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, reports);

    TreeModel model(sampleTree());
    TreeItem *startItem = nullptr;
    model.rootItem()->walkTree([&](TreeItem *i) {
        if (!start.isEmpty() && textOf(i) == start)
            startItem = i;
    });

    AssertLog log;
    QStringList got;
    const UntypedTreeLevelItems range = model.untypedLevelItems(level, startItem);
    for (auto it = range.begin(), end = range.end(); it != end; ++it)
        got.append(textOf(*it));
    QCOMPARE(got, expected);
    QCOMPARE(log.take(), reports);

    if (level == 1 && start.isEmpty()) {
        got.clear();
        for (TreeItem *i : model.untypedLevelItems(nullptr))
            got.append(textOf(i));
        QCOMPARE(got, expected);
    }
}

void tst_TreeModel::attachToAnotherModel()
{
    AssertLog log;
    TreeModel first;
    TreeModel second;
    TreeItem *moving = item(QStringLiteral("m"));
    first.rootItem()->appendChild(moving);
    first.removeItem(moving);
    second.rootItem()->appendChild(moving); // still belongs to the first model
    QCOMPARE(log.take(), QStringList{QStringLiteral("m_model == 0 || m_model == m")});
    QCOMPARE(moving->model(), &first);

    second.rootItem()->removeChildren(); // deletes it
    QCOMPARE(second.rowCount(), 0);

    TreeItem *fresh = sampleTree();
    second.setRootItem(fresh);
    QCOMPARE(fresh->child(0)->child(1)->model(), &second);
    second.setRootItem(fresh); // the same root again is no change
    QCOMPARE(second.rowCount(), 3);
    QCOMPARE(log.take(), QStringList());
}

// The child run of fatalAssertionsChild must end the process with the report.
void tst_TreeModel::fatalAssertions()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTC_FATAL_ASSERTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("VX_TREEMODEL_FATAL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("fatalAssertionsChild")});
    QVERIFY(child.waitForFinished(20000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY2(output.contains("SOFT ASSERT made fatal: \"pos >= 0\" in file "), output.constData());
    QVERIFY2(!output.contains("after the report"), output.constData());
}

void tst_TreeModel::fatalAssertionsChild()
{
    if (qEnvironmentVariableIsEmpty("VX_TREEMODEL_FATAL_CHILD"))
        QSKIP("runs only as the child process of fatalAssertions");
    TreeItem root;
    root.child(-1);
    qInfo("after the report");
}

void tst_TreeModel::activationMode()
{
    TreeView view;
    QCOMPARE(view.activationMode(), PlatformDefault);
    view.setActivationMode(DoubleClickActivation);
    QCOMPARE(view.activationMode(), DoubleClickActivation);
    QCOMPARE(view.property("ActivationMode"), QVariant(false));
    view.setActivationMode(SingleClickActivation);
    QCOMPARE(view.activationMode(), SingleClickActivation);
    view.setActivationMode(PlatformDefault);
    QCOMPARE(view.activationMode(), PlatformDefault);
    QVERIFY(!view.property("ActivationMode").isValid());

    QCOMPARE(ListView().metaObject()->className(), "Utils::ListView");
    QCOMPARE(ListWidget().metaObject()->className(), "Utils::ListWidget");
    QCOMPARE(TreeWidget().metaObject()->className(), "Utils::TreeWidget");
}

void tst_TreeModel::returnActivates_data()
{
    QTest::addColumn<QString>("viewType");
    for (const char *type : {"ListView", "ListWidget", "TreeView", "TreeWidget"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

// Return or Enter activates the current item, except with a modifier held,
// while editing or without a current item.
void tst_TreeModel::returnActivates()
{
    QFETCH(QString, viewType);

    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("one")));
    model.appendRow(new QStandardItem(QStringLiteral("two")));

    std::unique_ptr<QAbstractItemView> view;
    if (viewType == QLatin1String("ListView")) {
        view.reset(new ListView);
        view->setModel(&model);
    } else if (viewType == QLatin1String("TreeView")) {
        view.reset(new TreeView);
        view->setModel(&model);
    } else if (viewType == QLatin1String("ListWidget")) {
        auto *w = new ListWidget;
        w->addItems({QStringLiteral("one"), QStringLiteral("two")});
        for (int i = 0; i < w->count(); ++i)
            w->item(i)->setFlags(w->item(i)->flags() | Qt::ItemIsEditable);
        view.reset(w);
    } else {
        auto *w = new TreeWidget;
        w->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("one")}));
        w->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("two")}));
        for (int i = 0; i < w->topLevelItemCount(); ++i)
            w->topLevelItem(i)->setFlags(w->topLevelItem(i)->flags() | Qt::ItemIsEditable);
        view.reset(w);
    }
    view->setEditTriggers(QAbstractItemView::EditKeyPressed);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QSignalSpy activated(view.get(), &QAbstractItemView::activated);

    view->setCurrentIndex(QModelIndex());
    QTest::keyClick(view.get(), Qt::Key_Return);
    QCOMPARE(activated.count(), 0);

    const QModelIndex second = view->model()->index(1, 0);
    view->setCurrentIndex(second);
    QTest::keyClick(view.get(), Qt::Key_Return);
    QTest::keyClick(view.get(), Qt::Key_Enter);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>(), second);

    // Activation consumes the key; with a modifier it goes on to the base
    // view, which passes it further.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                  Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                  Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers);
        QApplication::sendEvent(view.get(), &press);
        QCOMPARE(press.isAccepted(), modifiers == Qt::NoModifier);
    }

    view->edit(second);
    QVERIFY(view->findChild<QLineEdit *>()); // an editor is open
    const int before = activated.count();
    QTest::keyClick(view.get(), Qt::Key_Return);
    QCOMPARE(activated.count(), before);
}

VX_TEST_MAIN(tst_TreeModel)
#include "tst_treemodel.moc"
