#include <vxwidget/vxsecurityaskbidpanel_p.h>

#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxtesting/testmain.h>

#include <QApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

Q_DECLARE_METATYPE(VxSecurityAskBidPanel::BookMap)

namespace {

const QString kAsk = QStringLiteral("卖 ");
const QString kBid = QStringLiteral("买 ");
const QString kNoPrice = QStringLiteral("—");
const QString kTen = QStringLiteral("十");
const QColor kBalance(0x80, 0x80, 0x80, 200);
const QColor kUp(Qt::red);
const QColor kDown(Qt::green);

VxSecurityAskBidData level(int isAsk, int lvl, const QString &price, int volume)
{
    VxSecurityAskBidData d;
    d.isAsk = isAsk;
    d.level = lvl;
    d.price = price;
    d.volume = volume;
    return d;
}

// Asks at 10.10 + 0.01 per level, bids at 10.09 - 0.01 per level; volume
// 100 x level (asks) and 1000 + level (bids).
VxSecurityAskBidPanel::BookMap fullBook()
{
    VxSecurityAskBidPanel::BookMap book;
    for (int lvl = 1; lvl <= 10; ++lvl) {
        book.insert(10 - lvl, level(1, lvl, QString::number(10.09 + 0.01 * lvl, 'f', 2), 100 * lvl));
        book.insert(9 + lvl, level(0, lvl, QString::number(10.10 - 0.01 * lvl, 'f', 2), 1000 + lvl));
    }
    return book;
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget *w, const QPoint &pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos);
    sendMouse(w, QEvent::MouseButtonRelease, pos);
}

void sendKey(QWidget *w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TstVxSecurityAskBidPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    std::unique_ptr<VxSecurityAskBidPanel> m_panel;

    VxSecurityAskBidPanelPrivate *d() { return VxSecurityAskBidPanelPrivate::get(m_panel.get()); }

    QVector<VxAskBidPaintStep> steps(VxAskBidPaintStep::Role role, int row)
    {
        QVector<VxAskBidPaintStep> found;
        for (const VxAskBidPaintStep &s : d()->paintSteps()) {
            if (s.role == role && s.row == row)
                found.append(s);
        }
        return found;
    }
    VxAskBidPaintStep step(VxAskBidPaintStep::Role role, int row)
    {
        const auto found = steps(role, row);
        return found.size() == 1 ? found.first() : VxAskBidPaintStep();
    }
    // Centre of the painted label (part 1) or price (part 2) of a row.
    QPoint spot(int row, int part)
    {
        const auto s = step(part == 1 ? VxAskBidPaintStep::Label : VxAskBidPaintStep::Price, row);
        return s.rect.center().toPoint();
    }
    QPoint lastPriceSpot(int part)
    {
        const auto s = step(part == 1 ? VxAskBidPaintStep::LastPriceLabel : VxAskBidPaintStep::LastPrice, 100);
        return s.rect.center().toPoint();
    }

private slots:
    void initTestCase()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        const QString skin = HCore::instance()->getCurrentSkinId().toLower();
        CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("DefaultDazazaColorInfo"),
                                                    QStringLiteral("banlanceColor_") + skin,
                                                    QStringLiteral("#808080"), false);
    }

    void init()
    {
        m_panel.reset(new VxSecurityAskBidPanel);
        // margin 12, 21 rows of 20 pixels, columns of 100 pixels
        m_panel->resize(350, 12 * 2 + 21 * 20);
        m_panel->setUpColor(kUp);
        m_panel->setDownColor(kDown);
        m_panel->setBrushColor(QBrush(Qt::yellow));
        m_panel->setCodePrevClose(10.09);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        QCOMPARE(d()->rowHeight, 20);
        QCOMPARE(d()->columnWidth, 100);
    }

    void cleanup() { m_panel.reset(); }

    void constructionShowsTestData()
    {
        QCOMPARE(m_panel->objectName(), QStringLiteral("VxSecurityAskBidPanel"));
        QCOMPARE(m_panel->getCurIndex(), 0);
        QCOMPARE(m_panel->getAskBidPricesCounts(), 10);
        QCOMPARE(d()->showMap.size(), 20);
        for (int row = 0; row < 20; ++row) {
            const VxSecurityAskBidData r = d()->showMap.value(row);
            QCOMPARE(r.isAsk, row < 10 ? 1 : 0);
            QCOMPARE(r.level, row < 10 ? 10 - row : row - 9);
            QCOMPARE(r.price, QStringLiteral("0"));
            QCOMPARE(r.volume, 0);
        }
        QCOMPARE(QMetaType::type("VxSecurityAskBidData"), qMetaTypeId<VxSecurityAskBidData>());
    }

    // Row texts for a book shown with L levels per side.
    void rowTexts_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("volume");

        QTest::newRow("10: top ask") << 10 << 0 << kAsk << "10" << "10.19" << "1000";
        QTest::newRow("10: best ask") << 10 << 9 << kAsk << "1" << "10.10" << "100";
        QTest::newRow("10: best bid") << 10 << 10 << kBid << "1" << "10.09" << "1001";
        QTest::newRow("10: last bid") << 10 << 19 << kBid << "10" << "10.00" << "1010";
        QTest::newRow("5: top ask") << 5 << 0 << kAsk << "5" << "10.14" << "500";
        QTest::newRow("5: best ask") << 5 << 4 << kAsk << "1" << "10.10" << "100";
        QTest::newRow("5: best bid") << 5 << 5 << kBid << "1" << "10.09" << "1001";
        QTest::newRow("5: last bid") << 5 << 9 << kBid << "5" << "10.05" << "1005";
        QTest::newRow("3: best levels meet") << 3 << 2 << kAsk << "1" << "10.10" << "100";
        QTest::newRow("3: top ask") << 3 << 0 << kAsk << "3" << "10.12" << "300";
        QTest::newRow("3: best bid") << 3 << 3 << kBid << "1" << "10.09" << "1001";
        QTest::newRow("1: bid") << 1 << 1 << kBid << "1" << "10.09" << "1001";
    }
    void rowTexts()
    {
        QFETCH(int, levels);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, levelText);
        QFETCH(QString, price);
        QFETCH(QString, volume);
        m_panel->setCodeLastAskBidInfo(fullBook());
        m_panel->setAskBidPricesCounts(levels);
        m_panel->setCurIndex(-1);
        QCOMPARE(step(VxAskBidPaintStep::Label, row).text, label);
        QCOMPARE(step(VxAskBidPaintStep::LevelNumber, row).text, levelText);
        QCOMPARE(step(VxAskBidPaintStep::Price, row).text, price);
        QCOMPARE(step(VxAskBidPaintStep::Volume, row).text, volume);
        // 2L rows and the middle row between them
        QCOMPARE(steps(VxAskBidPaintStep::Price, 2 * levels).size(), 0);
        QCOMPARE(d()->rowRects.size(), 2 * levels);
        QCOMPARE(d()->rowRects.at(levels).y(), (levels + 1) * d()->rowHeight);
    }

    void priceColours_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        QTest::newRow("above close") << "10.10" << "10.10" << kUp << right;
        QTest::newRow("below close") << "10.08" << "10.08" << kDown << right;
        QTest::newRow("equal close, other precision") << "10.090" << "10.090" << kBalance << right;
        QTest::newRow("zero") << "0.00" << kNoPrice << kBalance << int(Qt::AlignCenter);
        QTest::newRow("no number") << "n/a" << kNoPrice << kBalance << int(Qt::AlignCenter);
    }
    void priceColours()
    {
        QFETCH(QString, price);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        auto book = fullBook();
        book[10].price = price;   // best bid
        m_panel->setCodeLastAskBidInfo(book);
        m_panel->setCurIndex(-1);
        const auto s = step(VxAskBidPaintStep::Price, 10);
        QCOMPARE(s.text, shown);
        QCOMPARE(s.color, colour);
        QCOMPARE(s.alignment, alignment);
        QCOMPARE(m_panel->getCodeLastAskBidInfo().value(10).price, s.text);

        VxSecurityAskBidData last;
        last.price = price;
        last.text = QStringLiteral("+0.01");
        m_panel->setLastPriceInfo(last);
        QCOMPARE(step(VxAskBidPaintStep::LastPrice, 100).color, colour);
        QCOMPARE(step(VxAskBidPaintStep::LastPriceText, 100).color, colour);
        QCOMPARE(step(VxAskBidPaintStep::LastPriceText, 100).text, QStringLiteral("+0.01"));
        // labels and volumes always in the balance colour
        QCOMPARE(step(VxAskBidPaintStep::Volume, 10).color, kBalance);
        QCOMPARE(step(VxAskBidPaintStep::Label, 10).color, kBalance);
    }

    void chineseLevelNumbers()
    {
        m_panel->setDishShowType(1);
        QCOMPARE(d()->levelText(10), kTen);
        QCOMPARE(d()->levelText(11), QString());
        QCOMPARE(step(VxAskBidPaintStep::LevelNumber, 0).text, kTen);
        m_panel->setDishShowType(0);
        QCOMPARE(step(VxAskBidPaintStep::LevelNumber, 0).text, QStringLiteral("10"));
    }

    void lastPriceRow()
    {
        m_panel->setLastPriceColor(Qt::blue);
        m_panel->setCurIndex(-1);
        QCOMPARE(step(VxAskBidPaintStep::LastPriceRow, 100).rect, QRectF(0, 12 + 10 * 20, 350, 20));

        m_panel->setShowLastPrice(false);
        QVERIFY(steps(VxAskBidPaintStep::LastPriceRow, 100).isEmpty());
        const auto line = step(VxAskBidPaintStep::Separator, 100);
        QCOMPARE(line.rect, QRectF(0, 12 + 10 * 20 + 9, 350, 2));
        QCOMPARE(line.brush.color(), QColor(Qt::blue));
        // the bids keep their place below the middle row
        QCOMPARE(step(VxAskBidPaintStep::Price, 10).rect.top(), 12.0 + 11 * 20);

        m_panel->setLastPriceShowFlag(1);
        QVERIFY(m_panel->showLastPrice());
        m_panel->setShowLastPrice(false);
        QVERIFY(m_panel->showLastPrice());
        m_panel->setLastPriceShowFlag(2);
        QVERIFY(!m_panel->showLastPrice());
        m_panel->setLastPriceShow(true);
        QVERIFY(!m_panel->showLastPrice());
    }

    void currentRowIsDrawnTaller()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        m_panel->setCurIndex(3);   // row 2
        QCOMPARE(m_panel->getCurIndex(), 2);
        QCOMPARE(step(VxAskBidPaintStep::CurrentRow, 2).rect, QRectF(0, 12 + 2 * 20, 350, 20 + 24));
        QCOMPARE(steps(VxAskBidPaintStep::Price, 2).size(), 1);
        QCOMPARE(step(VxAskBidPaintStep::Price, 1).rect.top(), 12.0 + 20);
        QCOMPARE(step(VxAskBidPaintStep::Price, 3).rect.top(), 12.0 + 3 * 20 + 24);
        QCOMPARE(step(VxAskBidPaintStep::LastPriceRow, 100).rect.top(), 12.0 + 10 * 20 + 24);
        QCOMPARE(m_panel->getCurrentPriceInfo().level, 8);

        m_panel->setBarSelectable(false);
        QVERIFY(steps(VxAskBidPaintStep::CurrentRow, 2).isEmpty());
        QCOMPARE(step(VxAskBidPaintStep::Price, 3).rect.top(), 12.0 + 3 * 20);

        m_panel->setCurIndex(-1);
        QCOMPARE(m_panel->getCurIndex(), -1);
        const VxSecurityAskBidData none = m_panel->getCurrentPriceInfo();
        QCOMPARE(none.price, QStringLiteral("0"));
        QCOMPARE(none.level, 0);
    }

    void levelCounts()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        m_panel->setCurIndex(4);
        for (int ignored : {0, -2, 11, 10})
            m_panel->setAskBidPricesCounts(ignored);
        QCOMPARE(m_panel->getAskBidPricesCounts(), 10);
        m_panel->setAskBidPricesCounts(5);
        QCOMPARE(m_panel->getAskBidPricesCounts(), 5);
        QCOMPARE(d()->rowRects.size(), 10);
        QCOMPARE(m_panel->getCurIndex(), 3);
        QCOMPARE(m_panel->getCurrentPriceInfo().level, 2);

        // an incomplete book: missing levels become empty records
        VxSecurityAskBidPanel::BookMap partial;
        partial.insert(9, level(1, 1, QStringLiteral("10.10"), 5));
        m_panel->setCodeLastAskBidInfo(partial);
        QCOMPARE(d()->showMap.size(), 10);
        QCOMPARE(step(VxAskBidPaintStep::Price, 0).text, QString());
        QCOMPARE(step(VxAskBidPaintStep::Volume, 0).text, QStringLiteral("0"));
        QCOMPARE(step(VxAskBidPaintStep::Price, 4).text, QStringLiteral("10.10"));
        QCOMPARE(m_panel->getCodeLastAskBidInfo().size(), 10);
    }

    void keysMoveAndWrap()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        QSignalSpy info(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentPriceInfo);
        sendKey(m_panel.get(), Qt::Key_Up);
        QCOMPARE(m_panel->getCurIndex(), 19);
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.at(0).at(0).value<VxSecurityAskBidData>().level, 10);
        QCOMPARE(info.at(0).at(0).value<VxSecurityAskBidData>().isAsk, 0);
        sendKey(m_panel.get(), Qt::Key_Down);
        QCOMPARE(m_panel->getCurIndex(), 0);
        QCOMPARE(info.count(), 2);

        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        other.ignore();
        QApplication::sendEvent(m_panel.get(), &other);
        QVERIFY(other.isAccepted());
        QCOMPARE(m_panel->getCurIndex(), 0);

        m_panel->changeAskBidCurrentIndex(false);
        QCOMPARE(m_panel->getCurIndex(), 19);
        m_panel->changeAskBidCurrentIndex(true);
        QCOMPARE(m_panel->getCurIndex(), 0);
        QCOMPARE(info.count(), 2);

        m_panel->setCurIndex(-1);
        sendKey(m_panel.get(), Qt::Key_Down);
        QCOMPARE(m_panel->getCurIndex(), -1);
        QCOMPARE(info.count(), 2);
    }

    // A click on a painted row picks that row's level, 100 ms later.
    void clickPicksLevel_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<int>("current");   // setCurIndex argument
        QTest::addColumn<int>("row");       // 100 = last price
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("newCurrent");

        QTest::newRow("price below the current row") << true << 1 << 7 << 2 << "10.12" << 7;
        QTest::newRow("label below the current row") << true << 1 << 7 << 1 << "10.12" << 7;
        QTest::newRow("price of the current row") << true << 10 << 9 << 2 << "10.10" << 9;
        QTest::newRow("price above the current row") << true << 16 << 12 << 2 << "10.07" << 12;
        QTest::newRow("best bid, current best ask") << true << 10 << 10 << 2 << "10.09" << 10;
        QTest::newRow("last price, current above") << true << 10 << 100 << 2 << "10.11" << 9;
        QTest::newRow("last price label") << true << 12 << 100 << 1 << "10.11" << 11;
        QTest::newRow("not selectable") << false << 1 << 14 << 2 << "10.05" << 14;
        QTest::newRow("not selectable, no current row") << false << -1 << 14 << 2 << "10.05" << -1;
        QTest::newRow("not selectable, label") << false << 1 << 3 << 1 << "10.16" << 3;
    }
    void clickPicksLevel()
    {
        QFETCH(bool, selectable);
        QFETCH(int, row);
        QFETCH(int, part);
        QFETCH(int, current);
        QFETCH(int, newCurrent);
        QFETCH(QString, price);
        m_panel->setCodeLastAskBidInfo(fullBook());
        VxSecurityAskBidData last;
        last.price = QStringLiteral("10.11");
        m_panel->setLastPriceInfo(last);
        m_panel->setBarSelectable(selectable);
        m_panel->setCurIndex(current);

        QSignalSpy info(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentPriceInfo);
        QSignalSpy clicked(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentClicked);
        QSignalSpy bar(m_panel.get(), &VxSecurityAskBidPanel::signalPanelBarClicked);
        const QPoint pos = row == 100 ? lastPriceSpot(part) : spot(row, part);
        click(m_panel.get(), pos);
        QCOMPARE(m_panel->getCurIndex(), newCurrent);

        QSignalSpy &expected = part == 1 ? clicked : info;
        QSignalSpy &other = part == 1 ? info : clicked;
        // the price column of the last price, when bars are not selectable,
        // is also announced at once
        QCOMPARE(expected.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(expected.count(), 1, 2000);
        QCOMPARE(expected.at(0).at(0).value<VxSecurityAskBidData>().price,
                 price);
        QTest::qWait(150);
        QCOMPARE(expected.count(), 1);
        QCOMPARE(other.count(), 0);
        QCOMPARE(bar.count(), 0);
    }

    void doubleClickAnnouncesBarOnly()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        m_panel->setCurIndex(6);
        QSignalSpy info(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentPriceInfo);
        QSignalSpy clicked(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentClicked);
        QSignalSpy bar(m_panel.get(), &VxSecurityAskBidPanel::signalPanelBarClicked);
        const QPoint pos = spot(5, 2);
        sendMouse(m_panel.get(), QEvent::MouseButtonPress, pos);
        sendMouse(m_panel.get(), QEvent::MouseButtonRelease, pos);
        sendMouse(m_panel.get(), QEvent::MouseButtonDblClick, pos);
        sendMouse(m_panel.get(), QEvent::MouseButtonRelease, pos);
        QTRY_COMPARE_WITH_TIMEOUT(bar.count(), 1, 2000);
        QCOMPARE(bar.at(0).at(0).toInt(), 10001);
        QCOMPARE(bar.at(0).at(1).value<VxSecurityAskBidData>().price, QStringLiteral("10.14"));
        QTest::qWait(150);
        QCOMPARE(info.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(bar.count(), 1);
    }

    void secondClickReplacesFirst()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        QSignalSpy info(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentPriceInfo);
        QSignalSpy clicked(m_panel.get(), &VxSecurityAskBidPanel::signalCurrentClicked);
        click(m_panel.get(), spot(15, 1));
        click(m_panel.get(), spot(4, 2));
        QTRY_COMPARE_WITH_TIMEOUT(info.count(), 1, 2000);
        QTest::qWait(150);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(info.at(0).at(0).value<VxSecurityAskBidData>().level, 6);
    }

    void hoverHighlightsPart()
    {
        m_panel->setCodeLastAskBidInfo(fullBook());
        m_panel->setCurIndex(-1);
        const QPoint pos = spot(12, 2);
        QHoverEvent move(QEvent::HoverMove, pos, pos - QPoint(1, 1));
        QApplication::sendEvent(m_panel.get(), &move);
        const auto hover = step(VxAskBidPaintStep::Hover, 12);
        QCOMPARE(hover.rect, QRectF(100, 12 + 13 * 20, 100, 20));
        QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), pos);
        QApplication::sendEvent(m_panel.get(), &leave);
        QVERIFY(steps(VxAskBidPaintStep::Hover, 12).isEmpty());
    }

    void updateKeepsPrecision_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("price");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three decimals") << "10.230" << 10.5f << 7 << "10.500";
        QTest::newRow("two decimals") << "10.23" << 9.99f << 7 << "9.99";
        QTest::newRow("empty level takes the book's precision") << "0" << 10.2f << 7 << "10.20";
        QTest::newRow("to zero") << "10.23" << 0.0f << 0 << kNoPrice;
        QTest::newRow("volume only") << "10.23" << 10.23f << 8 << "10.23";
    }
    void updateKeepsPrecision()
    {
        QFETCH(QString, stored);
        QFETCH(float, price);
        QFETCH(int, volume);
        QFETCH(QString, shown);
        auto book = fullBook();
        book[10].price = stored;
        m_panel->setCodeLastAskBidInfo(book);
        m_panel->setCurIndex(-1);
        m_panel->updateBidAskPrice(10, price, volume);
        m_panel->updateBidAskPrice(42, 1.0f, 1);
        QCOMPARE(m_panel->getCodeLastAskBidInfo().size(), 20);
        QCOMPARE(step(VxAskBidPaintStep::Price, 10).text, shown);
        QCOMPARE(step(VxAskBidPaintStep::Volume, 10).text, QString::number(volume));
    }
};

VX_TEST_MAIN(TstVxSecurityAskBidPanel)
#include "tst_vxsecurityaskbidpanel.moc"
