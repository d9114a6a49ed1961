// Paging bars, formula input, batch progress, tabs and frames, the animated
// stack, the PDF viewer and the slide board with its QR codes.

#include <TradeKit/animationstackwidget.h>
#include <TradeKit/dazazabatchprogress.h>
#include <TradeKit/dazazaformulaprompter.h>
#include <TradeKit/dazazapdfwidget.h>
#include <TradeKit/dazazaradiogroup.h>
#include <TradeKit/dazazatabwidget.h>
#include <TradeKit/displayboardwidget.h>
#include <TradeKit/pagewidget.h>

#include <qrcodewidget/qrcodewidget.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/staticconfigfixture.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {
// A PDF of the given pages, each tall enough to scroll at zoom 1.
QByteArray makePdf(int pages, QPageSize::PageSizeId size = QPageSize::A4)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(size));
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Sans"), 40));
        painter.drawText(QPointF(100, 200), QStringLiteral("Page %1").arg(i + 1));
    }
    painter.end();
    return bytes;
}

void wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint pos = target->rect().center();
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}
} // namespace

class TestTradeKitPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        VxTesting::StaticConfigFixture::load();
    }

    void pageNavigator()
    {
        PageWidget bar;
        auto *first = bar.findChild<QPushButton *>(QStringLiteral("firstPageBtn"));
        auto *last = bar.findChild<QPushButton *>(QStringLiteral("lastPageBtn"));
        auto *sizes = bar.findChild<QComboBox *>(QStringLiteral("pageSizeCmb"));
        auto *page = bar.findChild<QLineEdit *>(QStringLiteral("curPageLed"));
        bar.setTotalSize(0);
        QCOMPARE(bar.pageCount(), 1);
        QVERIFY(!first->isEnabled() && !last->isEnabled());
        bar.setTotalSize(1001);
        QCOMPARE(bar.pageCount(), 11);
        bar.setTotalSize(1000);
        QCOMPARE(bar.pageCount(), 10);
        QSignalSpy pages(&bar, &PageWidget::signalCurPageChanged);
        page->setText(QStringLiteral("3"));
        QCOMPARE(pages.count(), 1);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("200")));
        QCOMPARE(bar.getCurPage(), 2);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("100")));
        QCOMPARE(bar.getCurPage(), 3);
        pages.clear();
        last->click();
        QCOMPARE(bar.getCurPage(), 10);
        QCOMPARE(pages.count(), 2);
        bar.setTotalSize(150);
        QCOMPARE(bar.getCurPage(), 1);
        // A page size of 0 gives one page instead of dividing by zero.
        bar.setPageSizeList({0}, 0);
        bar.setTotalSize(500);
        QCOMPARE(bar.pageCount(), 1);
    }

    void incrementalBar()
    {
        DazazaSinglePageWidget bar;
        auto *sizes = bar.findChild<QComboBox *>(QStringLiteral("pageSizeCmb"));
        auto *more = bar.findChild<QPushButton *>(QStringLiteral("nextPage"));
        QSignalSpy needed(&bar, &DazazaSinglePageWidget::signalCurSizeNeeded);
        QSignalSpy all(&bar, &DazazaSinglePageWidget::signalQueryAllData);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("500")));
        QCOMPARE(needed.takeFirst(), (QList<QVariant>{0, 500}));
        bar.SetCurSize(1000);
        more->click();
        QCOMPARE(needed.takeFirst(), (QList<QVariant>{1000, 500}));
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("全部")));
        QCOMPARE(all.count(), 1);
        QCOMPARE(needed.count(), 0);
        bar.SetCurSize(1200);
        bar.SetMaxSize(1200);
        QVERIFY(!more->isEnabled());
        bar.SetMaxSize(5000);
        QVERIFY(more->isEnabled());
        bar.SetShowAllDisabled(true);
        QCOMPARE(sizes->findText(QStringLiteral("全部")), -1);
        bar.SetShowAllDisabled(false);
        bar.SetShowAllDisabled(false);
        QCOMPARE(sizes->count(), 4);
        bar.SetTotalSize(1234567);
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("totalSizeLbl"))->text(), QStringLiteral("1,234,567"));
    }

    void formulaPrompter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("prefix") << "A" << QStringList{"A", "AB"};
        QTest::newRow("exact single") << "AB" << QStringList();
        QTest::newRow("members") << "AB." << QStringList{"last", "open"};
        QTest::newRow("member prefix") << "AB.l" << QStringList{"last"};
        QTest::newRow("no member") << "AB.x" << QStringList();
        QTest::newRow("after operator") << "A+" << QStringList{"A", "AB"};
        QTest::newRow("number") << "3.5" << QStringList();
    }

    void formulaPrompter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        DazazaFormulaPrompter edit;
        edit.SetFormulaItems({{QStringLiteral("A"), {}}, {QStringLiteral("AB"), {"last", "open"}}});
        edit.show();
        QApplication::setActiveWindow(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
        QTest::keyClicks(&edit, typed);
        if (offered.isEmpty())
            QVERIFY(!edit.popup()->isVisible());
        else {
            QVERIFY(edit.popup()->isVisible());
            QCOMPARE(edit.candidates(), offered);
        }
    }

    void formulaValidationAndKeys()
    {
        DazazaFormulaPrompter edit;
        QVERIFY(edit.IsCurTextValid());
        edit.SetFormulaItems({{QStringLiteral("A"), {}}, {QStringLiteral("AB"), {"last", "open"}}});
        for (const QString &ok : {QStringLiteral("A+AB.last"), QStringLiteral("(A)*2.5")}) {
            edit.setText(ok);
            QVERIFY2(edit.IsCurTextValid(), qPrintable(ok));
        }
        for (const QString &bad : {QStringLiteral("AB"), QStringLiteral("A+"), QStringLiteral("A.last")}) {
            edit.setText(bad);
            QVERIFY2(!edit.IsCurTextValid(), qPrintable(bad));
        }
        edit.clear();
        edit.show();
        QApplication::setActiveWindow(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("AB."));
        QTest::keyClick(&edit, Qt::Key_Up); // first -> last row
        QCOMPARE(edit.popup()->currentIndex().row(), 1);
        QTest::keyClick(&edit, Qt::Key_Down); // last -> first
        QCOMPARE(edit.popup()->currentIndex().row(), 0);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.text(), QStringLiteral("AB.last"));
        QVERIFY(!edit.popup()->isVisible());

        // After a closing parenthesis only the plain prompter offers names.
        DazazaFormulaNormal normal;
        normal.SetFormulaItems({{QStringLiteral("A"), {}}});
        normal.show();
        QApplication::setActiveWindow(&normal);
        QVERIFY(QTest::qWaitForWindowActive(&normal));
        normal.setFocus();
        QTest::keyClicks(&normal, QStringLiteral("(A)"));
        QVERIFY(!normal.popup()->isVisible());
    }

    void batchProgress_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("countFailures");
        QTest::addColumn<int>("finishes");
        QTest::addColumn<bool>("allDone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a failure") << 3 << 2 << 1 << false << 1 << false << "2";
        QTest::newRow("failures counted") << 3 << 2 << 1 << true << 1 << false << "3";
        QTest::newRow("all done") << 3 << 3 << 0 << false << 1 << true << "3";
        QTest::newRow("past the target") << 3 << 4 << 0 << false << 1 << true << "4";
    }

    void batchProgress()
    {
        QFETCH(int, target);
        QFETCH(int, done);
        QFETCH(int, failed);
        QFETCH(bool, countFailures);
        QFETCH(int, finishes);
        QFETCH(bool, allDone);
        QFETCH(QString, shown);
        DazazaBatchProgress progress;
        progress.setTargetNum(target);
        progress.setProgressIncAtFail(countFailures);
        QSignalSpy finished(&progress, &DazazaBatchProgress::signalFinish);
        for (int i = 0; i < done; ++i)
            progress.addProgress();
        for (int i = 0; i < failed; ++i)
            progress.addFailedNum();
        QCOMPARE(finished.count(), finishes);
        QCOMPARE(finished.first().at(0).toBool(), allDone);
        QCOMPARE(progress.findChild<QLabel *>(QStringLiteral("currentNumLabel"))->text(), shown);
        progress.clear();
        QCOMPARE(progress.findChild<QProgressBar *>()->value(), 0);
        QCOMPARE(finished.count(), finishes);

        DazazaBatchProgress empty;
        QSignalSpy zero(&empty, &DazazaBatchProgress::signalFinish);
        empty.setCurrProgress(0);
        QCOMPARE(zero.count(), 1);
    }

    void tabPolicies_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QSize>("tabSize");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("grow, short text") << 2 << QSize(60, 24) << 30 << QSize(60, 24);
        QTest::newRow("grow, long text") << 2 << QSize(60, 24) << 80 << QSize(84, 24);
        QTest::newRow("shrink, short text") << 3 << QSize(60, 24) << 30 << QSize(34, 24);
        QTest::newRow("shrink, long text") << 3 << QSize(60, 24) << 80 << QSize(60, 24);
        QTest::newRow("fixed, unset") << 0 << QSize() << 30 << QSize(80, 20);
        QTest::newRow("fit text") << 4 << QSize(60, 24) << 30 << QSize(34, 24);
    }

    void tabPolicies()
    {
        QFETCH(int, policy);
        QFETCH(QSize, tabSize);
        QFETCH(int, textWidth);
        QFETCH(QSize, expected);
        DazazaTabWidget tabs;
        tabs.resize(600, 200);
        // A text of the wanted advance width: repeat a character.
        const QFontMetrics metrics(tabs.getTabBar()->font());
        QString text;
        while (metrics.horizontalAdvance(text + QLatin1Char('i')) <= textWidth)
            text += QLatin1Char('i');
        const int actual = metrics.horizontalAdvance(text);
        tabs.addTab(new QWidget, text);
        tabs.SetTabSize(tabSize);
        tabs.SetTabSizePolicy(policy);
        QSize want = expected;
        if (want.width() == textWidth + 4)
            want.setWidth(actual + 4);
        QCOMPARE(tabs.getTabBar()->tabRect(0).size(), want);
    }

    void tabWidths()
    {
        DazazaTabWidget tabs;
        tabs.resize(301, 100);
        for (int i = 0; i < 3; ++i)
            tabs.addTab(new QWidget, QStringLiteral("t%1").arg(i));
        tabs.SetTabSizePolicy(DazazaTabBar::ShareParentWidth);
        QCOMPARE(tabs.getTabBar()->tabRect(0).width(), 100);
        QCOMPARE(tabs.getTabBar()->totalWidth(), 301);
        DazazaTabWidget five;
        five.resize(300, 100);
        for (int i = 0; i < 5; ++i)
            five.addTab(new QWidget, QStringLiteral("t%1").arg(i));
        five.SetTabSizePolicy(DazazaTabBar::FixedTabSize);
        QCOMPARE(five.getTabBar()->totalWidth(), 300);

        DazazaFramedFrame frame;
        frame.setBorderColor(QColor(QStringLiteral("#3A3F4B")));
        frame.SetFrameSide(5);
        QCOMPARE(frame.styleSheet(),
                 QStringLiteral("DazazaFramedFrame{border-left:1px solid #3a3f4b;border-right:1px solid #3a3f4b;}"));
        frame.SetFrameSide(15);
        QCOMPARE(frame.styleSheet(), QStringLiteral("DazazaFramedFrame{border:1px solid #3a3f4b;}"));
        frame.setBorderSize(0);
        frame.SetFrameSide(3);
        QCOMPARE(frame.styleSheet(), QStringLiteral("DazazaFramedFrame{border: none}"));

        DazazaSubTitleWidget title;
        QCOMPARE(title.GetSubTitle(), QString());
        title.SetSubTitle(QStringLiteral("ab"));
        QCOMPARE(title.findChild<QLabel *>(QStringLiteral("subTitleLabel"))->text(), QStringLiteral("|ab"));
        QCOMPARE(title.GetSubTitle(), QStringLiteral("ab"));
    }

    void animatedStack()
    {
        AnimationStackWidget stack;
        QCOMPARE(stack.getDuration(), 2000);
        QCOMPARE(stack.getEasingCurve().type(), QEasingCurve::OutQuint);
        stack.addWidget(new QLabel(QStringLiteral("one")));
        stack.addWidget(new QLabel(QStringLiteral("two")));
        stack.addWidget(new QLabel(QStringLiteral("three")));
        stack.resize(400, 300);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        stack.setLength(400, AnimationStackWidget::SlideLeft);
        QCOMPARE(stack.animation()->startValue().toInt(), 200);
        QCOMPARE(stack.animation()->endValue().toInt(), -200);
        stack.setLength(400, AnimationStackWidget::SlideRight);
        QCOMPARE(stack.animation()->startValue().toInt(), -200);
        stack.setDuration(100);
        stack.start(1);
        QVERIFY(stack.isAnimating());
        stack.start(2); // dropped
        QTRY_VERIFY(!stack.isAnimating());
        QCOMPARE(stack.currentIndex(), 1);
        stack.slotControlAni(true);
        stack.start(2);
        QVERIFY(!stack.isAnimating());
        stack.slotControlAni();
        stack.start(2);
        QTRY_COMPARE(stack.currentIndex(), 2);
    }

    void pdfViewer()
    {
        const QString path = m_ws->writeFile(QStringLiteral("doc.pdf"), makePdf(3));
        DazazaPdfWidget viewer;
        viewer.resize(500, 400);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));

        QVERIFY(!viewer.OpenLocalDocument(QString()));
        QCOMPARE(viewer.messageText(), QStringLiteral("文件名为空，打开失败！"));
        const QString missing = m_ws->filePath(QStringLiteral("nope.pdf"));
        QVERIFY(!viewer.OpenLocalDocument(missing));
        QCOMPARE(viewer.messageText(), QStringLiteral("文件%1不存在，打开失败！").arg(missing));
        const QString broken = m_ws->writeFile(QStringLiteral("broken.pdf"), "not a pdf at all");
        QVERIFY(!viewer.OpenLocalDocument(broken));
        QCOMPARE(viewer.messageText(), QStringLiteral("文件%1打开失败！").arg(broken));

        QVERIFY(viewer.OpenLocalDocument(path));
        QVERIFY(!viewer.messageShown());
        QVERIFY(!viewer.pageLabel()->pixmap(Qt::ReturnByValue).isNull());
        const int width1 = viewer.pageLabel()->pixmap(Qt::ReturnByValue).width();
        QScrollBar *bar = viewer.scrollArea()->verticalScrollBar();
        QWidget *target = viewer.scrollArea()->viewport();

        // Scrolling up on the first page does nothing; down at the bottom flips.
        wheel(target, 120);
        QCOMPARE(viewer.currentPageIndex(), 0);
        bar->setValue(bar->maximum());
        wheel(target, -120);
        QCOMPARE(viewer.currentPageIndex(), 1);
        QCOMPARE(bar->value(), bar->minimum());
        wheel(target, 120);
        QCOMPARE(viewer.currentPageIndex(), 0);
        QCOMPARE(bar->value(), bar->maximum());
        bar->setValue(bar->maximum());
        wheel(target, -120);
        bar->setValue(bar->maximum());
        wheel(target, -120);
        QCOMPARE(viewer.currentPageIndex(), 2);
        bar->setValue(bar->maximum());
        wheel(target, -120);
        QCOMPARE(viewer.currentPageIndex(), 2);

        // Zoom limits, on a small page so that large zooms stay cheap.
        QVERIFY(viewer.OpenDocumentByFlow(makePdf(1, QPageSize::A8)));
        const int smallWidth = viewer.pageLabel()->pixmap(Qt::ReturnByValue).width();
        for (int i = 0; i < 10; ++i)
            wheel(target, 120, Qt::ControlModifier);
        QVERIFY(qAbs(viewer.zoom() - 2.0f) < 0.01f);
        QVERIFY(viewer.pageLabel()->pixmap(Qt::ReturnByValue).width() > smallWidth * 1.9);
        QVERIFY(width1 > smallWidth);
        for (int i = 0; i < 100; ++i)
            wheel(target, 120, Qt::ControlModifier);
        QVERIFY(viewer.zoom() >= 10.0f && viewer.zoom() < 10.11f);
        for (int i = 0; i < 200; ++i)
            wheel(target, -120, Qt::ControlModifier);
        QVERIFY(viewer.zoom() < 0.15f && viewer.zoom() > 0.0f);

        // A second document resets the page but keeps the zoom.
        const float zoom = viewer.zoom();
        QVERIFY(viewer.OpenDocumentByFlow(makePdf(2, QPageSize::A8)));
        QCOMPARE(viewer.currentPageIndex(), 0);
        QCOMPARE(viewer.zoom(), zoom);
        // A page that fits the view flips with every step, once per step.
        wheel(target, -120);
        QCOMPARE(viewer.currentPageIndex(), 1);
        wheel(target, -120);
        QCOMPARE(viewer.currentPageIndex(), 1);
        wheel(target, 120);
        QCOMPARE(viewer.currentPageIndex(), 0);
        QVERIFY(!viewer.OpenDocumentByFlow(QByteArray()));
        QVERIFY(!viewer.messageShown());
        QVERIFY(!viewer.OpenDocumentByFlow(QByteArray("%PDF-1.4 garbage \x01\x02\x03")));
        QVERIFY(viewer.messageShown());
        QCOMPARE(viewer.messageText(), QStringLiteral("文件打开失败！"));
    }

    void renderBound()
    {
        auto document = DazazaPdfDocument::openMemory(makePdf(1));
        QVERIFY(document);
        QCOMPARE(document->pageCount(), 1);
        DazazaPdfPage *page = document->page(0);
        QVERIFY(page);
        QVERIFY(!page->render(1, 1, 0).isNull());
        // A4 at 30x is about 450 megapixels: refused instead of allocated.
        QVERIFY(page->render(30, 30, 0).isNull());
        QVERIFY(!document->page(5));
    }

    void slideBoard()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString picture = m_ws->filePath(QStringLiteral("slide.png"));
        QVERIFY(image.save(picture));
        DisplayBoardWidget board;
        DisplayBoardWidget::BoardItem item;
        item.images = QStringList{picture, m_ws->filePath(QStringLiteral("missing.png"))};
        DisplayBoardWidget::BoardTextItem text;
        text.text = QStringLiteral("标题");
        text.pos = QPoint(40, 50);
        text.font.setPixelSize(20);
        text.font.setBold(true);
        text.color = QColor(Qt::white);
        text.size = QSize(100, 30);
        item.texts << text;
        item.qrCodes << DisplayBoardWidget::BoardQRCodeItem{QStringLiteral("https://example.com/开户"), QPoint(250, 150),
                                                            QSize(120, 120)};
        board.AddBoardInfo(item);
        QVERIFY(!board.previousButton()->isVisibleTo(&board));
        QVERIFY(!board.nextButton()->isVisibleTo(&board));
        QVERIFY(!board.dots()->isVisibleTo(&board));
        auto *slide = qobject_cast<DisplayBoardItemWidget *>(board.stack()->widget(0));
        QCOMPARE(slide->images(), QStringList{picture});
        QLabel *textLabel = nullptr;
        for (QLabel *l : slide->findChildren<QLabel *>()) {
            if (l->text() == QStringLiteral("标题"))
                textLabel = l;
        }
        QVERIFY(textLabel);
        QVERIFY(textLabel->styleSheet().contains(QStringLiteral("font-size:20px")));
        QVERIFY(textLabel->styleSheet().contains(QStringLiteral("font-weight:bold")));
        QCOMPARE(textLabel->pos(), QPoint(40, 45));

        // The QR code decodes back to its text.
        auto *code = slide->findChild<QRCode *>();
        QVERIFY(code);
        QVERIFY(code->quietZone());
        const QString png = m_ws->filePath(QStringLiteral("qr.png"));
        QVERIFY(code->grab().toImage().save(png));
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        QProcess process;
        process.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), png});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QStringLiteral("https://example.com/开户"));

        DisplayBoardWidget::BoardItem empty;
        empty.images = QStringList{m_ws->filePath(QStringLiteral("gone.png"))};
        empty.switchable = true;
        empty.texts << text;
        board.AddBoardInfo(empty);
        board.AddBoardInfo(item);
        auto *none = qobject_cast<DisplayBoardItemWidget *>(board.stack()->widget(1));
        QCOMPARE(none->imageLabel()->text(), QStringLiteral("未找到可使用图片！"));
        QVERIFY(!none->switchButton());
        QVERIFY(board.dots()->isVisibleTo(&board));
        QCOMPARE(board.dots()->buttons().size(), 3);
        QVERIFY(board.nextButton()->isVisibleTo(&board));

        board.SetBoardSize(800, 600);
        QCOMPARE(board.closeButton()->x(), board.width() - 131);
        QCOMPARE(board.dots()->y(), board.height() - 26);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.nextButton()->click();
        board.nextButton()->click(); // ignored while sliding
        QTRY_COMPARE_WITH_TIMEOUT(board.stack()->currentIndex(), 1, 3000);
        QTest::qWait(50);
        QCOMPARE(board.stack()->currentIndex(), 1);
        QVERIFY(board.previousButton()->isVisibleTo(&board));

        DisplayBoardWidget eleven;
        for (int i = 0; i < 11; ++i)
            eleven.AddBoardInfo(item);
        QStringList keys;
        for (QRadioButton *b : eleven.dots()->buttons())
            keys << b->property("radioProp").toString();
        QCOMPARE(keys.mid(0, 4), (QStringList{"0", "1", "10", "2"}));
    }

    void switchableSlide()
    {
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(QColor(i * 80, 0, 0));
            paths << m_ws->filePath(QStringLiteral("s%1.png").arg(i));
            QVERIFY(image.save(paths.last()));
        }
        DisplayBoardWidget::BoardItem item;
        item.images = paths;
        item.switchable = true;
        item.switchBtnSize = QSize(20, 20);
        DisplayBoardItemWidget slide(item);
        for (int i = 0; i < 4; ++i)
            slide.switchButton()->click();
        QCOMPARE(slide.currentImageIndex(), 1);
        slide.switchButton()->click();
        slide.switchButton()->click();
        QCOMPARE(slide.currentImageIndex(), 0);
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

VX_TEST_MAIN(TestTradeKitPanels)
#include "tst_tradekit_panels.moc"
