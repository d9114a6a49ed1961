// Symbol search: ranking, the result list, the keyboard sprite, the quick
// macro overlay and the two search line edits.

#include <widgetparts/quickmacro.h>
#include <widgetparts/quickmacrosearchwidget.h>
#include <widgetparts/rkkeyboradsprit.h>
#include <widgetparts/rknewsearchlineedit.h>

#include <vxtesting/testmain.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Owns the records of a test dictionary.
struct Dict
{
    std::vector<std::unique_ptr<quickMacroItem>> items;
    QuickMacroDict dict;

    quickMacroItem *add(const QStringList &values, const QString &url = QString())
    {
        items.emplace_back(new quickMacroItem{values, url});
        dict.append(items.back().get());
        return items.back().get();
    }
    QStringList names(const QuickMacroDict &result) const
    {
        QStringList out;
        for (const quickMacroItem *item : result)
            out << item->strUrl;
        return out;
    }
};
} // namespace

class TstQuickSearch : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void rankingCaps();
    void shortRecords();
    void resultViewGroups();

    void spriteKeysAndChoice();
    void spritePlacement();
    void spriteOutlivesItsWindow();

    void overlayOwnBox();
    void overlayReplaceEdit();
    void overlayExtendedRows();

    void newSearchLineEdit();
    void keyboardLineEditCompletes();
};

void TstQuickSearch::ranking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ab example") << "ab" << QStringList{"C", "E", "B", "A", "D"};
    QTest::newRow("upper case") << "AB" << QStringList{"C", "E", "B", "A", "D"};
    QTest::newRow("no match") << "qq" << QStringList{};
    QTest::newRow("empty text, whole dictionary") << "" << QStringList{"A", "B", "C", "D", "E", "F", "G"};
    QTest::newRow("code beats name prefix") << "zz" << QStringList{"G", "F"};
    QTest::newRow("cjk name") << "银行" << QStringList{"F"};
}

void TstQuickSearch::ranking()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    Dict d;
    d.add({"SH", "XAB", "x1", "q"}, "A");
    d.add({"SH", "AB1", "x2", "q"}, "B");
    d.add({"SH", "C1", "Ab", "q"}, "C");
    d.add({"SH", "D1", "x4", "zab"}, "D");
    d.add({"SH", "ab", "x5", "q"}, "E");
    d.add({"SH", "F1", "zz银行", "q"}, "F");
    d.add({"SH", "12zz", "g", "q"}, "G");
    QCOMPARE(d.names(matchQuickMacroItems(text, d.dict)), expected);
}

void TstQuickSearch::rankingCaps()
{
    Dict d;
    for (int i = 0; i < 250; ++i)
        d.add({"SH", QStringLiteral("X%1").arg(i), "60", "q"}, QString::number(i));
    for (int i = 0; i < 10; ++i)
        d.add({"SH", "60", "n", "q"}, QStringLiteral("late%1").arg(i));
    const QuickMacroDict exact = matchQuickMacroItems(QStringLiteral("60"), d.dict);
    QCOMPARE(exact.size(), 200);
    QCOMPARE(exact.first()->strUrl, QStringLiteral("0"));
    QCOMPARE(exact.last()->strUrl, QStringLiteral("199"));
    QCOMPARE(matchQuickMacroItems(QString(), d.dict).size(), 260);
}

void TstQuickSearch::shortRecords()
{
    Dict d;
    d.add({"SH"}, "short");
    d.add({"SH", "600000"}, "code only");
    d.add({}, "none");
    QCOMPARE(d.names(matchQuickMacroItems(QStringLiteral("600"), d.dict)), QStringList{"code only"});
    QuickMacroView view;
    fillResultView(&view, d.dict, {}, {}, true);
    QCOMPARE(view.model()->index(0, 1).data().toString(), QString());
    QCOMPARE(view.model()->index(2, 0).data(Qt::UserRole).toString(), QString());
}

void TstQuickSearch::resultViewGroups()
{
    Dict d;
    for (int i = 0; i < 190; ++i)
        d.add({"SH", QString::number(i), "n", "q"});
    QuickMacroGroups groups;
    for (int g = 0; g < 2; ++g) {
        QList<QStringList> entries;
        for (int i = 0; i < 8; ++i)
            entries << (i == 0 ? QStringList{QStringLiteral("only")} : QStringList{QStringLiteral("e%1").arg(i), "second"});
        groups << entries;
    }
    QuickMacroView view;
    fillResultView(&view, d.dict, {"G1", "G2"}, groups, false);
    QAbstractItemModel *model = view.model();
    QCOMPARE(model->rowCount(), 200);
    QVERIFY(view.isColumnHidden(0));
    QCOMPARE(model->index(190, 0).data(Qt::UserRole).toString(), QStringLiteral("G1"));
    QCOMPARE(model->index(190, 1).data().toString(), QStringLiteral("only"));
    QVERIFY(!model->index(190, 2).data().isValid());
    QCOMPARE(model->index(198, 0).data(Qt::UserRole).toString(), QStringLiteral("G2"));
    QCOMPARE(model->index(199, 2).data().toString(), QStringLiteral("second"));
    QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), 0x81);

    view.resize(330, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    fillResultView(&view, d.dict.mid(0, 5), {"G1"}, groups.mid(0, 1), true);
    view.selectRow(1);
    const QImage shot = view.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        shot.save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/quickmacroview.png"));
    // The selected row's pill is filled blue.
    const QRect cell = view.visualRect(view.model()->index(1, 0));
    QCOMPARE(shot.pixelColor(cell.left() + 12, cell.center().y()), QColor(76, 159, 255));
}

void TstQuickSearch::spriteKeysAndChoice()
{
    Dict d;
    d.add({"SH", "600000", "浦发银行", "pfyh"}, "view://600000");
    d.add({"SH", "600001", "邯郸钢铁", "hdgt"}, "view://600001");
    d.add({"SZ", "000600", "建投能源", "jtny"}, "view://000600");
    QWidget window;
    window.resize(500, 600);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 320, 24);
    RkKeyBoradSprit *sprite = RkKeyBoradSprit::initance();
    sprite->setDictData(d.dict);
    edit->installEventFilter(sprite);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy selected(sprite, &RkKeyBoradSprit::signalStockSelected);

    edit->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(!sprite->isVisible()); // an empty edit shows nothing
    QTest::keyClicks(edit, QStringLiteral("600"));
    QVERIFY(sprite->isVisible());
    QCOMPARE(sprite->parentWidget(), &window);
    QCOMPARE(sprite->results().size(), 3);
    QCOMPARE(sprite->resultView()->currentIndex().row(), 0);
    QVERIFY(!sprite->resultView()->isColumnHidden(0)); // 320 px wide shows the tag
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(sprite->resultView()->currentIndex().row(), 0);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(sprite->resultView()->currentIndex().row(), 2);

    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        window.grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/sprite.png"));

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("000600"));
    QVERIFY(!sprite->isVisible());
    QCOMPARE(selected.count(), 0); // "needopen" unset

    edit->setProperty("needopen", true);
    edit->setText(QStringLiteral("600001"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("view://600001"));
    QCOMPARE(selected.at(0).at(1).toInt(), 0);
    QCOMPARE(sprite->dbClicked(QModelIndex()), QString());
}

void TstQuickSearch::spritePlacement()
{
    Dict d;
    d.add({"SH", "600000", "a", "b"});
    QWidget window;
    window.resize(400, 300);
    auto *near = new QLineEdit(&window);
    near->setGeometry(0, 176, 200, 24); // bottom 100 px above the window's
    RkKeyBoradSprit *sprite = RkKeyBoradSprit::initance();
    sprite->hide();
    sprite->setDictData(d.dict);
    near->installEventFilter(sprite);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    near->setFocus();
    near->setText(QStringLiteral("6"));
    QVERIFY(sprite->isVisible());
    QCOMPARE(sprite->height(), 70);
    QCOMPARE(sprite->pos(), QPoint(0, 200));
    QVERIFY(sprite->resultView()->isColumnHidden(0)); // narrower than 300 px
    near->setText(QString());
    QVERIFY(!sprite->isVisible());
}

void TstQuickSearch::spriteOutlivesItsWindow()
{
    Dict d;
    d.add({"SH", "600000", "a", "b"});
    QPointer<RkKeyBoradSprit> first;
    {
        auto *window = new QWidget;
        window->resize(400, 600);
        auto *edit = new QLineEdit(window);
        auto *other = new QLineEdit(window);
        other->move(0, 40);
        first = RkKeyBoradSprit::initance();
        first->setDictData(d.dict);
        edit->installEventFilter(first);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        edit->setFocus();
        edit->setText(QStringLiteral("zzz")); // no results
        QCOMPARE(first->parentWidget(), window);
        other->setFocus(); // focus-out with no results drops the edit's connections
        QCoreApplication::processEvents();
        delete window;
    }
    // However the window took it along, the next call hands out a live sprite.
    RkKeyBoradSprit *sprite = RkKeyBoradSprit::initance();
    QVERIFY(sprite);
    QWidget window2;
    window2.resize(400, 600);
    auto *edit2 = new QLineEdit(&window2);
    sprite->setDictData(d.dict);
    edit2->installEventFilter(sprite);
    window2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window2));
    QApplication::setActiveWindow(&window2);
    QVERIFY(QTest::qWaitForWindowActive(&window2));
    edit2->setFocus();
    edit2->setText(QStringLiteral("6"));
    QVERIFY(sprite->isVisible());
    QCOMPARE(sprite->parentWidget(), &window2);
}

void TstQuickSearch::overlayOwnBox()
{
    Dict d;
    d.add({"SH", "600000", "浦发银行", "pfyh"}, "u1");
    d.add({"SH", "AA0001", "b", "c"}, "u2");
    QWidget page;
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QuickMacroSearchWidget *w = QuickMacroSearchWidget::initance();
    w->setParent(&page);
    w->setReplaceLineEdit(nullptr);
    w->setDictData(d.dict);
    page.installEventFilter(w);
    QSignalSpy counts(w, &QuickMacroSearchWidget::newSearchResultCount);
    QSignalSpy stocks(w, &QuickMacroSearchWidget::stockSelected);

    QTest::keyClick(&page, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    QTest::keyClick(&page, Qt::Key_A);
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(w->searchEdit()->text(), QStringLiteral("a"));
    QCOMPARE(w->container()->width(), 300);
    QCOMPARE(w->container()->geometry().bottomRight(), QPoint(799, 599));
    QCOMPARE(counts.last().at(0).toInt(), 1);
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        page.grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/quickmacro.png"));

    QTest::keyClick(w->searchEdit(), Qt::Key_Return);
    QCOMPARE(stocks.count(), 1);
    QCOMPARE(stocks.at(0).at(0).toString(), QStringLiteral("u2"));
    // Up on the first row leaves no current row; Enter then chooses nothing.
    QTest::keyClick(w->searchEdit(), Qt::Key_Up);
    QVERIFY(!w->tableView()->currentIndex().isValid());
    QTest::keyClick(w->searchEdit(), Qt::Key_Return);
    QCOMPARE(stocks.count(), 1);

    // Backspace: two characters only delete one; on the last it hides.
    QTest::keyClick(w->searchEdit(), Qt::Key_A);
    QTest::keyClick(w->searchEdit(), Qt::Key_Backspace);
    QVERIFY(w->isVisible());
    QCOMPARE(w->searchEdit()->text(), QStringLiteral("a"));
    QTest::keyClick(w->searchEdit(), Qt::Key_Backspace);
    QVERIFY(!w->isVisible());
    w->setParent(nullptr);
}

void TstQuickSearch::overlayReplaceEdit()
{
    Dict d;
    d.add({"SH", "600000", "x", "y"}, "u1");
    QWidget page;
    page.resize(800, 600);
    auto *edit = new QLineEdit(&page);
    edit->setGeometry(600, 10, 200, 24);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QuickMacroSearchWidget *w = QuickMacroSearchWidget::initance();
    w->setParent(&page);
    w->setDictData(d.dict);
    w->setReplaceLineEdit(edit);
    connect(edit, SIGNAL(textChanged(QString)), w, SLOT(searchTextChanged(QString)));
    edit->setText(QStringLiteral("600"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->container()->width(), 300);
    QCOMPARE(w->container()->x(), 500); // shifted to end at the right edge
    QCOMPARE(w->container()->y(), 34);
    edit->setText(QStringLiteral("zzz"));
    QVERIFY(!w->isVisible());
    QStringList titles{"T"};
    QuickMacroGroups groups{{QStringList{"x"}}};
    w->setExtendItems(titles, groups);
    edit->setText(QStringLiteral("zzzz"));
    QVERIFY(w->isVisible()); // extended titles stay on show
    w->setReplaceLineEdit(nullptr);
    disconnect(edit, nullptr, w, nullptr);
    QStringList none;
    QuickMacroGroups noGroups;
    w->setExtendItems(none, noGroups);
    w->setParent(nullptr);
}

void TstQuickSearch::overlayExtendedRows()
{
    Dict d;
    d.add({"SH", "600000", "x", "y"}, "u1");
    QuickMacroSearchWidget *w = QuickMacroSearchWidget::initance();
    w->setDictData(d.dict);
    w->setType(7);
    QStringList titles{"T1", "T2", "T3"};
    QuickMacroGroups groups{{QStringList{"a"}, QStringList{"b"}}, {QStringList{"c"}, QStringList{"d"}}};
    w->setExtendItems(titles, groups);
    QCOMPARE(w->tableView()->model()->rowCount(), 5);
    QSignalSpy extend(w, &QuickMacroSearchWidget::extendSelected);
    QMetaObject::invokeMethod(w, "dbClicked", Q_ARG(QModelIndex, w->tableView()->model()->index(4, 1)));
    QCOMPARE(extend.count(), 1);
    QCOMPARE(extend.at(0).at(0).toString(), QStringLiteral("T2"));
    QCOMPARE(extend.at(0).at(1).toInt(), 1);
    QCOMPARE(extend.at(0).at(2).toInt(), 7);
    QStringList none;
    QuickMacroGroups noGroups;
    w->setExtendItems(none, noGroups);
}

void TstQuickSearch::newSearchLineEdit()
{
    Dict d;
    for (int i = 0; i < 9; ++i)
        d.add({"SH", QStringLiteral("60000%1").arg(i), QStringLiteral("n%1").arg(i), "q"});
    d.add({"SH", "000001", "600 in name", "q"});
    d.add({"SZ", "000002", "v", "a600"});
    QWidget window;
    auto *edit = new RkNewSearchLineEdit(&window);
    edit->setDictData(d.dict);
    QCOMPARE(edit->width(), 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QTest::keyClicks(edit, QStringLiteral("6 -+0_."));
    QCOMPARE(edit->text(), QStringLiteral("60_.")); // blanks and signs refused
    edit->clear();

    QTest::keyClicks(edit, QStringLiteral("60"));
    QTest::qWait(250);
    QTest::keyClick(edit, Qt::Key_0); // postpones the suggestion
    QTest::qWait(250);
    QTreeWidget *popup = edit->completer()->popup();
    QVERIFY(!popup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 1000);
    QCOMPARE(popup->topLevelItemCount(), 10); // nine codes and one abbreviation
    QCOMPARE(popup->topLevelItem(9)->text(0), QStringLiteral("000002"));
    QCOMPARE(popup->height(), popup->sizeHintForRow(0) * 7 + 3);
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        popup->grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/completer.png"));

    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("600001"));

    // Text set by the program never opens the pop-up.
    edit->setText(QStringLiteral("600"));
    QTest::qWait(500);
    QVERIFY(!popup->isVisible());
}

void TstQuickSearch::keyboardLineEditCompletes()
{
    Dict d;
    d.add({"SH", "600000", "浦发银行", "pfyh"}, "u0");
    d.add({"SH", "600036", "招商银行", "zsyh"}, "u1");
    d.add({"SZ", "000001", "平安银行", "payh"}, "u2");
    QWidget window;
    auto *edit = new RkKeyBoradLineEdit(&window);
    edit->resize(200, 24);
    edit->setDictData(d.dict);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("6000"));
    QCompleter *completer = edit->macroCompleter();
    QCOMPARE(completer->completionCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(completer->popup()->isVisible(), 1000);

    QSignalSpy selected(edit, &RkKeyBoradLineEdit::signalStockSelected);
    const QModelIndex second = completer->popup()->model()->index(1, 0);
    QCOMPARE(edit->dbClicked(second, true), QStringLiteral("600036"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("u1"));
}

VX_TEST_MAIN(TstQuickSearch)
#include "tst_quicksearch.moc"
