// The searchable tree, the container, the combo box and the flow layout,
// offscreen.
#include <gxviews/flowlayout.h>
#include <gxviews/gxcontainer.h>
#include <gxviews/gxtreeview.h>

#include <vxtesting/testmain.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace GXControl;

namespace {

QJsonDocument doc(const char *json)
{
    return QJsonDocument::fromJson(json);
}

// Children listed before their parents, a cycle, a self-parent and a
// record below the cycle.
const char kTree[] = R"([
  {"id":3,"pid":1,"name":"c1"},
  {"id":1,"pid":0,"name":"root"},
  {"id":4,"pid":1,"name":"c2"},
  {"id":5,"pid":3,"name":"grand"},
  {"id":8,"pid":9,"name":"cycA"},
  {"id":9,"pid":8,"name":"cycB"},
  {"id":10,"pid":10,"name":"self"},
  {"id":11,"pid":8,"name":"belowCycle"},
  {"id":"x","pid":"none","name":"dup1"},
  {"id":"x","pid":"none","name":"dup2"},
  {"id":12,"pid":"x","name":"dupChild"}
])";

QStringList names(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        out << index.data().toString();
        const QStringList below = names(model, index);
        if (!below.isEmpty())
            out << QLatin1Char('(') + below.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return out;
}

} // namespace

class TestGXViews : public QObject
{
    Q_OBJECT

private slots:
    void treeFromFlatRecords()
    {
        GXTreeView view;
        view.loadData(doc(kTree), "id", "pid", "name", QString(), QString(), QString());
        QAbstractItemModel *model = view.treeView()->model();
        QCOMPARE(names(model), (QStringList{"root", "(c1,(grand),c2)", "dup1", "dup2", "(dupChild)"}));
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("name"));

        QSignalSpy clicked(&view, &GXTreeView::clicked);
        view.selectNode(QStringLiteral("5"));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(1).toMap().value("name").toString(), QStringLiteral("grand"));
        QCOMPARE(view.treeView()->currentIndex().data().toString(), QStringLiteral("grand"));
        view.selectNode(QStringLiteral("05"));
        QCOMPARE(clicked.count(), 1);
    }

    void lazyChildren()
    {
        GXTreeView view;
        int calls = 0;
        view.setChildGetFunc([&calls](const QVariantMap &record, QList<QVariantMap> &children) {
            ++calls;
            if (record.value("name") == "c2")
                children << QVariantMap{{"id", 41}, {"name", "lazy"}, {"tip", "hint"}};
            return record.value("name") != "grand"; // grand answers false: asked again
        });
        view.loadData(doc(kTree), "id", "pid", "name", QString(), "tip", "leaf");
        QAbstractItemModel *model = view.treeView()->model();
        const QModelIndex root = model->index(0, 0);
        const QModelIndex c2 = model->index(1, 0, root);
        QVERIFY(model->canFetchMore(c2));
        model->fetchMore(c2);
        QCOMPARE(calls, 1);
        QCOMPARE(model->rowCount(c2), 1);
        QCOMPARE(model->index(0, 0, c2).data(Qt::ToolTipRole).toString(), QStringLiteral("hint"));
        QVERIFY(!model->canFetchMore(c2));
        view.treeView()->expand(c2);
        QCOMPARE(calls, 1);
        const QModelIndex lazy = model->index(0, 0, c2);
        model->fetchMore(lazy); // true with an empty list: fetched for good
        QCOMPARE(calls, 2);
        QVERIFY(!model->canFetchMore(lazy));
        const QModelIndex grand = model->index(0, 0, model->index(0, 0, root));
        model->fetchMore(grand);
        QVERIFY(model->canFetchMore(grand));
        QCOMPARE(calls, 3);
        QVERIFY(!QApplication::overrideCursor());
    }

    void leafRecordsAreNotFetched()
    {
        GXTreeView view;
        view.setChildGetFunc([](const QVariantMap &, QList<QVariantMap> &) { return true; });
        view.loadData(doc(R"([{"id":1,"pid":0,"name":"a","leaf":"1"},{"id":2,"pid":0,"name":"b","leaf":"false"}])"),
                      "id", "pid", "name", QString(), QString(), "leaf");
        QAbstractItemModel *model = view.treeView()->model();
        QVERIFY(!model->canFetchMore(model->index(0, 0)));
        QVERIFY(model->canFetchMore(model->index(1, 0)));
    }

    void searchKeepsAncestors()
    {
        GXTreeView view;
        view.loadData(doc(kTree), "id", "pid", "name", QString(), QString(), QString());
        view.searchLine()->setText(QStringLiteral("grand"));
        QTest::keyClick(view.searchLine(), Qt::Key_Return);
        QCOMPARE(names(view.treeView()->model()), (QStringList{"root", "(c1,(grand))"}));
        view.searchLine()->setText(QStringLiteral("("));
        QTest::keyClick(view.searchLine(), Qt::Key_Return);
        QCOMPARE(view.treeView()->model()->rowCount(), 0);
        view.searchLine()->clear();
        QTest::keyClick(view.searchLine(), Qt::Key_Return);
        QCOMPARE(view.treeView()->model()->rowCount(), 3);
    }

    void expandNodeClicksTwice()
    {
        GXTreeView view;
        view.loadData(doc(kTree), "id", "pid", "name", QString(), QString(), QString());
        QSignalSpy clicked(&view, &GXTreeView::clicked);
        view.expandNode(QStringLiteral("1"), QStringLiteral("4"));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(1).toMap().value("name").toString(), QStringLiteral("grand"));
        QCOMPARE(clicked.at(1).at(1).toMap().value("name").toString(), QStringLiteral("c2"));
        QCOMPARE(view.treeView()->currentIndex().data().toString(), QStringLiteral("c2"));
        view.expandNode(QString(), QStringLiteral("4"));
        QCOMPARE(clicked.count(), 2);
    }

    void autoExpandFirst()
    {
        GXTreeView view;
        view.setAutoExpandFirstNode(true);
        QSignalSpy clicked(&view, &GXTreeView::clicked);
        view.loadData(doc("[]"), "id", "pid", "name", QString(), QString(), QString());
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!clicked.first().at(0).toModelIndex().isValid());
        QVERIFY(clicked.first().at(1).toMap().isEmpty());

        view.clear();
        view.loadData(doc(kTree), "id", "pid", "name", QStringLiteral("nope"), QString(), QString());
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.last().at(1).toMap().value("name").toString(), QStringLiteral("grand"));
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPixmap shot = view.grab();
        QVERIFY(!shot.isNull());
        if (qEnvironmentVariableIsSet("VX_GRAB_DIR"))
            shot.save(QDir(qEnvironmentVariable("VX_GRAB_DIR")).filePath(QStringLiteral("gxtreeview.png")));
    }

    void keywordFocus()
    {
        GXTreeView view;
        view.loadData(doc("[]"), "id", "pid", "name", QString(), QString(), QString());
        QSignalSpy focus(&view, &GXTreeView::keywordFocus);
        QTest::mouseClick(view.searchLine(), Qt::LeftButton);
        QCOMPARE(focus.count(), 0);
        view.setCustomKeywordQuery(true);
        QVERIFY(view.searchLine()->isReadOnly());
        QTest::mouseClick(view.searchLine(), Qt::LeftButton);
        QCOMPARE(focus.count(), 1);
    }

    void flowLayout()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 0, 0);
        QList<QWidget *> items;
        for (int i = 0; i < 3; ++i) {
            auto *w = new QWidget(&host);
            w->setFixedSize(50, 20);
            layout->addWidget(w);
            items << w;
        }
        // 50 + 50 ends on the right edge (left + width): the second wraps.
        layout->setGeometry(QRect(0, 0, 100, 100));
        QCOMPARE(items.at(1)->geometry().topLeft(), QPoint(0, 20));
        QCOMPARE(layout->heightForWidth(100), 60);
        QCOMPARE(layout->heightForWidth(101), 40);
        QCOMPARE(layout->heightForWidth(10), 60);
        layout->setGeometry(QRect(0, 0, 160, 100));
        QCOMPARE(items.at(2)->geometry().topLeft(), QPoint(100, 0));
        QCOMPARE(layout->minimumSize(), QSize(50, 20));
        QVERIFY(!layout->itemAt(-1));
        QVERIFY(!layout->itemAt(3));
        QVERIFY(!layout->takeAt(3));
        QCOMPARE(layout->count(), 3);

        QWidget styled;
        FlowLayout smart(&styled);
        QCOMPARE(smart.horizontalSpacing(), styled.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &styled));
        FlowLayout loose;
        QCOMPARE(loose.horizontalSpacing(), -1);
        QCOMPARE(loose.verticalSpacing(), -1);
        auto *spacer = new QSpacerItem(30, 10);
        loose.addItem(spacer);
        loose.addItem(new QSpacerItem(30, 10));
        QCOMPARE(loose.heightForWidth(40), 10 + FlowLayout::fallbackSpacing + 10 + loose.contentsMargins().top()
                                                + loose.contentsMargins().bottom());
    }

    void containerAndCombo()
    {
        GXContainer container;
        QPointer<QLabel> first = new QLabel(QStringLiteral("one"));
        container.setWidget(first, QStringLiteral("A"));
        auto *second = new QLabel(QStringLiteral("two"));
        container.setWidget(second, QStringLiteral("B"));
        QVERIFY(first.isNull());
        QCOMPARE(container.getWidget(), second);
        QCOMPARE(container.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("B"));
        container.setWidget(second, QStringLiteral("C"));
        QCOMPARE(container.getWidget(), second);
        QCOMPARE(container.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("C"));

        GXCombox combo;
        combo.addItems({"a", "b"});
        QSignalSpy clicked(&combo, &GXCombox::clicked);
        QTest::mousePress(&combo, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&combo, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        combo.hidePopup();
    }
};

VX_TEST_MAIN(TestGXViews)

#include "tst_gxviews.moc"
