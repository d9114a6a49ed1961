#include <quotegrid/rkblockwidget.h>
#include <quotegrid/rkquotegridconfigdialog.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <rkcore/rkcore.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUrlQuery>

#include <memory>

using namespace VxTesting;
using NAMESPACE_RK_FILTER::TAG_FILTER_DATA;

namespace {

QByteArray candidates(const QStringList &codes)
{
    QJsonArray rows;
    for (const QString &code : codes)
        rows.append(QJsonObject{{"TRADE_NO", code}, {"TRADE_SHT_NAME", "名" + code}, {"SECU_ID", "S" + code}});
    return QJsonDocument(QJsonObject{{"state", 0}, {"msg", ""}, {"extend", QJsonObject()}, {"data", rows}})
        .toJson(QJsonDocument::Compact);
}

TAG_FILTER_DATA block(qint64 sectId, const QList<TAG_FILTER_DATA> &children = {})
{
    TAG_FILTER_DATA b;
    b.sectId = sectId;
    b.boarId = QString::number(sectId);
    b.boarName = QStringLiteral("板块%1").arg(sectId);
    b.children = children;
    return b;
}

QStringList codesOf(QTableWidget *table)
{
    QStringList codes;
    for (int row = 0; row < table->rowCount(); ++row)
        codes << table->item(row, 0)->text();
    return codes;
}

} // namespace

class TestQuoteGridConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_server;

    // A block tree with a stock block (root 10), an index block (root 12)
    // and a futures block (root 19), chosen through the tree.
    void choose(RkQuoteGridConfigDialog &dialog, int top)
    {
        QTreeWidget *tree = dialog.findChild<QTreeWidget *>("twNavTree");
        if (tree->topLevelItemCount() == 0) {
            auto *blocks = dialog.findChild<RkBlockWidget *>("fmBlockSetting");
            tree->insertTopLevelItems(0, {blocks->createTreeItem(block(10, {block(100924)}), nullptr),
                                          blocks->createTreeItem(block(12, {block(120001)}), nullptr),
                                          blocks->createTreeItem(block(19, {block(190001)}), nullptr)});
        }
        tree->setCurrentItem(tree->topLevelItem(top)->child(0));
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
        RkCore::instance()->setValue("servercfg.ini:GlobalSearching/host", QString("http://127.0.0.1"));
        RkCore::instance()->setValue("servercfg.ini:GlobalSearching/port", m_server->url("/").port());
    }
    void cleanupTestCase()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 10000);
        m_server.reset();
    }

    // Choosing a block loads its instruments as candidates; only the reply
    // for the block chosen last is used.
    void candidatesOfLastBlock()
    {
        RkQuoteGridConfigDialog dialog;
        QSignalSpy chosen(&dialog, &RkQuoteGridConfigDialog::sigBlockIdChanged);
        HttpResponse slow = HttpResponse::text(candidates({"600000", "600001"}), 200, "application/json");
        slow.chunkSize = 16;
        slow.chunkIntervalMs = 30;
        // One route serves both: the first request is slow, the second fast.
        m_server->route("POST", "/bas/ds/data", slow);
        m_server->clearRequests();
        choose(dialog, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 5000);
        m_server->route("POST", "/bas/ds/data",
                        HttpResponse::text(candidates({"000300"}), 200, "application/json"));
        choose(dialog, 1);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(2).toString(), QString("12"));
        auto *table = dialog.findChild<QTableWidget *>("showTableWidget");
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(table), QStringList({"000300"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 10000);
        QTest::qWait(50);
        QCOMPARE(codesOf(table), QStringList({"000300"}));
        QCOMPARE(table->item(0, 0)->data(RkQuoteGridConfigDialog::SecuIdRole).toString(), QString("S000300"));
        QCOMPARE(table->item(0, 1)->data(RkQuoteGridConfigDialog::TradeNoRole).toString(), QString("000300"));
        QVERIFY(dialog.findChild<QLabel *>("lbTips")->text().endsWith("板块120001-120001"));
    }

    // The watch list takes one kind; futures of both roots mix; removing
    // the last row frees the kind; OK reports the rows in order.
    void watchListKinds()
    {
        RkQuoteGridConfigDialog dialog;
        auto *candidatesTable = dialog.findChild<QTableWidget *>("showTableWidget");
        auto *selected = dialog.findChild<QTableWidget *>("selectTableWidget");
        QSignalSpy added(&dialog, &RkQuoteGridConfigDialog::sigAddZxg);
        QSignalSpy removed(&dialog, &RkQuoteGridConfigDialog::sigDeleteZxg);
        QSignalSpy ok(&dialog, &RkQuoteGridConfigDialog::sigZxgChanged);
        ModalResponder responder;

        m_server->route("POST", "/bas/ds/data",
                        HttpResponse::text(candidates({"600000", "600001"}), 200, "application/json"));
        choose(dialog, 0);
        QTRY_COMPARE_WITH_TIMEOUT(candidatesTable->rowCount(), 2, 5000);
        emit candidatesTable->cellDoubleClicked(0, 1);
        emit candidatesTable->cellDoubleClicked(0, 0); // already there
        QCOMPARE(codesOf(selected), QStringList({"600000"}));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toStringList(), QStringList({"S600000"}));
        QCOMPARE(added.at(0).at(1).toString(), QString("10"));

        // Index candidates do not join a stock list; "全选" tells once.
        m_server->route("POST", "/bas/ds/data",
                        HttpResponse::text(candidates({"000300"}), 200, "application/json"));
        choose(dialog, 1);
        QTRY_COMPARE_WITH_TIMEOUT(codesOf(candidatesTable), QStringList({"000300"}), 5000);
        responder.clickStandardButton(QMessageBox::Ok);
        dialog.findChild<QPushButton *>("selectAllBtn")->click();
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(codesOf(selected), QStringList({"600000"}));

        // "全删" removes last row first and frees the kind.
        dialog.findChild<QPushButton *>("deleteAllBtn")->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(selected->rowCount(), 0);
        dialog.findChild<QPushButton *>("selectAllBtn")->click();
        QCOMPARE(codesOf(selected), QStringList({"000300"}));
        QCOMPARE(added.last().at(1).toString(), QString("12"));

        dialog.findChild<QPushButton *>("OkBtn")->click();
        QCOMPARE(ok.count(), 1);
        const auto items = ok.at(0).at(0).value<QList<QTableWidgetItem *>>();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->text(), QString("000300"));

        // A saved list fixes no kind.
        RkMarketStore::TAB_RKZXGRT future;
        future.m_sCode = "IF2501";
        dialog.setSelectedList({&future});
        QCOMPARE(codesOf(selected), QStringList({"IF2501"}));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("market");
        QTest::addColumn<QString>("kind");
        QTest::newRow("index") << 1 << 1 << "12";
        QTest::newRow("stock") << 2 << 2 << "10";
        QTest::newRow("rate") << 6 << 1 << "108450";
        QTest::newRow("home future") << 7 << 30 << "19";
        QTest::newRow("world future") << 7 << 31 << "102884";
        QTest::newRow("fund") << 3 << 1 << "";
    }
    void kinds()
    {
        QFETCH(int, type);
        QFETCH(int, market);
        QFETCH(QString, kind);
        QCOMPARE(RkQuoteGridConfigDialog::kindOf(type, market), kind);
        QVERIFY(RkQuoteGridConfigDialog::compatibleKinds("19", "102884"));
        QVERIFY(!RkQuoteGridConfigDialog::compatibleKinds("10", "12"));
    }

    // The page address escapes the title's delimiters; the entry keeps them.
    void pageUrl()
    {
        RkMarketStore::TAG_DICT_VER_DATA entry;
        entry.financeCode = "600000.SH";
        entry.financeName = "A&B=C";
        entry.market = 1;
        const QString url = RkQuoteGridConfigDialog::pageUrl(entry);
        QVERIFY(url.startsWith("view://marketboard?pageId=2&code=600000&type=1&title="));
        QVERIFY(url.contains("A%26B%3DC(600000)"));
        QCOMPARE(QUrlQuery(QUrl(url)).queryItemValue("title", QUrl::FullyDecoded), QString("A&B=C(600000)"));
        QCOMPARE(entry.financeName, QString("A&B=C"));
    }

    void render()
    {
        RkQuoteGridConfigDialog dialog;
        dialog.show();
        QTest::qWait(30);
        if (qEnvironmentVariableIsSet("VX_RENDER_DIR"))
            dialog.grab().save(qEnvironmentVariable("VX_RENDER_DIR") + "/quotegridconfig.png");
        QVERIFY(!dialog.grab().isNull());
    }
};

VX_TEST_MAIN(TestQuoteGridConfig)
#include "tst_quotegrid_config.moc"
