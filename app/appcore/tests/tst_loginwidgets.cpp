#include <appcore/login/checkfundpassword.h>
#include <appcore/login/loginwidgets.h>

#include <TradeKit/buttons/dazazaradiogroup.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <vxwidget/itemviews/vxtabledefine.h>
#include <vxwidget/itemviews/vxtableview.h>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>


class TestLoginWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->isValid());
        const QString skins = VxTesting::builtAppDir() + QStringLiteral("/res/skins");
        QDir::setSearchPaths(QStringLiteral("VXSkin"), {skins});
        SkinManager::instance()->init(skins);
    }

    // The confirm button accepts, the close button rejects.
    void warningResult_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << QStringLiteral("pushButton_ensure") << int(QDialog::Accepted);
        QTest::newRow("close") << QStringLiteral("pushButton_exit") << int(QDialog::Rejected);
    }
    void warningResult()
    {
        QFETCH(QString, button);
        LoginUi::warningDialog dialog;
        dialog.setWarningText(QStringLiteral("注册成功"));
        VxTesting::ModalResponder responder;
        responder.answerNext([button](QWidget *w) {
            w->findChild<QPushButton *>(button)->click();
        });
        QTEST(dialog.exec(), "result");
        QCOMPARE(responder.answeredCount(), 1);
    }

    void warningDragsByCursorMovement()
    {
        LoginUi::warningDialog dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.frameGeometry().topLeft();
        const QPoint grip(30, 60);
        QMouseEvent press(QEvent::MouseButtonPress, grip, dialog.mapToGlobal(grip), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        const QPoint to = dialog.mapToGlobal(grip) + QPoint(37, -12);
        QMouseEvent move(QEvent::MouseMove, dialog.mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.frameGeometry().topLeft(), start + QPoint(37, -12));
        QMouseEvent release(QEvent::MouseButtonRelease, grip, to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&dialog, &release);
        // Without a held button after the release the window stays put.
        QMouseEvent again(QEvent::MouseMove, QPoint(0, 0), to + QPoint(50, 50), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &again);
        QCOMPARE(dialog.frameGeometry().topLeft(), start + QPoint(37, -12));
    }

    void warningRendersInBothSkins_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("dark") << QStringLiteral("navyblue");
        QTest::newRow("light") << QStringLiteral("default");
    }
    void warningRendersInBothSkins()
    {
        QFETCH(QString, skin);
        QVERIFY(SkinManager::instance()->loadSkin(skin));
        LoginUi::warningDialog dialog;
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("pushButton_ensure")));
        dialog.setWarningText(QStringLiteral("该手机号已注册，请直接登录"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.size(), QSize(353, 122));
        saveGrab(image, QStringLiteral("warning_%1").arg(skin));
    }

    // Kind 1 shows the whole text only while it is narrower than the label
    // minus 10 pixels; otherwise it is elided at the right.
    void bannerTextElides()
    {
        const QString text = QStringLiteral("当前为测试环境，请勿进行真实交易");
        AnimationLabel label(text, 1);
        const int advance = QFontMetrics(label.font()).horizontalAdvance(text);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.resize(advance - 20, 30);
        QVERIFY(label.text() != text);
        QVERIFY(label.text().endsWith(QChar(0x2026)));
        label.resize(advance + 11, 30);
        QCOMPARE(label.text(), text);
    }

    void bannerPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("banner.png"));
        QImage source(4, 4, QImage::Format_RGB32);
        source.fill(QColor(10, 200, 30));
        QVERIFY(source.save(path));

        AnimationLabel page(path, 0);
        page.resize(120, 60);
        page.setStyleSheet(QStringLiteral("background: transparent;"));
        QImage shown = page.grab().toImage();
        // Stretched over the whole label.
        QCOMPARE(shown.pixelColor(1, 1), QColor(10, 200, 30));
        QCOMPARE(shown.pixelColor(118, 58), QColor(10, 200, 30));

        AnimationLabel missing(dir.filePath(QStringLiteral("none.png")), 0);
        missing.resize(120, 60);
        shown = missing.grab().toImage();
        QVERIFY(shown.pixelColor(60, 30) != QColor(10, 200, 30));
    }

    // The font choice starts at the system default, is kept while the panel
    // lives, and a new panel starts over.
    void settingsPanelKeepsChoiceForItsLifetime()
    {
        QVERIFY(SkinManager::instance()->loadSkin(QStringLiteral("navyblue")));
        QWidget screen;
        auto *panel = new LoginSystemSettingPanel(&screen);
        QCOMPARE(panel->fontSizeGroup()->CurrentText(), QStringLiteral("系统默认"));
        VxTesting::ModalResponder responder;
        responder.answerNext([panel](QWidget *dialog) {
            QCOMPARE(panel->size(), QSize(500, 500));
            panel->fontSizeGroup()->SetCurrentText(QStringLiteral("大"));
            saveGrab(dialog->grab().toImage(), QStringLiteral("settings"));
            qobject_cast<QDialog *>(dialog)->reject();
        });
        panel->exec();
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(panel->fontSizeGroup()->CurrentData(), QVariant(3));
        responder.rejectNext();
        panel->exec();
        QCOMPARE(panel->fontSizeGroup()->CurrentText(), QStringLiteral("大"));

        LoginSystemSettingPanel fresh;
        QCOMPARE(fresh.fontSizeGroup()->CurrentData(), QVariant(0));
    }


    // Only unchecked accounts are listed; once none is left "确认" is enabled.
    void checkListShowsUncheckedAccounts()
    {
        QVERIFY(SkinManager::instance()->loadSkin(QStringLiteral("navyblue")));
        checkFundPassword list;
        VxBindAccountInfo a{"F1", "T1", "12", "9", "0", "甲", "", "", ""};
        VxBindAccountInfo b{"F2", "T2", "", "0", "1", "乙", "", "", ""};
        VxBindAccountInfo c{"F3", "T3", "14", "b", "", "丙", "", "", ""};
        list.loadAccounts({a, b, c});
        QCOMPARE(list.table()->getViewData().size(), 2);
        const auto row = list.table()->getRowData(1);
        QCOMPARE(row.value(1).value(VxTableKeys::DisplayRole).toString(), QStringLiteral("期权账户"));
        QCOMPARE(row.value(2).value(VxTableKeys::UserRole).toString(), QStringLiteral("T3"));
        QVERIFY(!list.findChild<QPushButton *>(QStringLiteral("ensureButton"))->isEnabled());
        list.resize(460, 350);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        saveGrab(list.grab().toImage(), QStringLiteral("checklist"));

        // A press on the row's "校验" button opens its window at once.
        QString opened;
        VxTesting::ModalResponder responder;
        responder.answerNext([&opened](QWidget *dialog) {
            auto *w = dialog->findChild<CheckFundation *>();
            opened = w->findChild<QLabel *>(QStringLiteral("label_fundAccount"))->text();
            saveGrab(dialog->grab().toImage(), QStringLiteral("checkwindow"));
            qobject_cast<QDialog *>(dialog)->reject();
        });
        auto *table = list.table()->findChild<QTableView *>();
        QVERIFY(table);
        const QRect cellRect = table->visualRect(table->model()->index(0, 3));
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cellRect.center());
        QTRY_COMPARE(responder.answeredCount(), 1);
        QCOMPARE(opened, QStringLiteral("F1"));

        a.passStatus = c.passStatus = QStringLiteral("1");
        list.slotGetMainCheckResponse(QStringLiteral("密码校验成功！"), {a, b, c});
        QCOMPARE(list.table()->getViewData().size(), 0);
        QVERIFY(list.findChild<QPushButton *>(QStringLiteral("ensureButton"))->isEnabled());
    }

    void checkWindowSendsAndShowsResult()
    {
        CheckFundation window(nullptr, QStringLiteral("F1"), QStringLiteral("T1"), QStringLiteral("11"));
        window.resize(500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy sent(&window, &CheckFundation::checkAccountPassword);
        auto *password = window.findChild<QLineEdit *>(QStringLiteral("lineEdit_password"));
        auto *check = window.findChild<QPushButton *>(QStringLiteral("pushButton"));
        auto *result = window.findChild<QLabel *>(QStringLiteral("label_CheckResult"));
        check->click();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(result->toolTip(), QStringLiteral("输入为空，请重新输入"));
        // Only digits outside the futures counter.
        QTest::keyClicks(password, QStringLiteral("12a3"));
        QCOMPARE(password->text(), QStringLiteral("123"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("widget_CheckResult"))->isVisible());
        QTest::qWait(250); // the button ignores a repeated click within 200 ms
        check->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().at(0).toString(), QStringLiteral("T1"));
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("123"));
        QVERIFY(!check->isEnabled());
        window.getCheckResult(QStringLiteral("密码错误"));
        QCOMPARE(check->text(), QStringLiteral("重新校验"));
        window.getCheckResult(QStringLiteral("密码校验成功！"));
        QVERIFY(!check->isVisible());
        QCOMPARE(result->toolTip(), QStringLiteral("交易密码校验成功，请重启客户端以生效！"));
        saveGrab(window.grab().toImage(), QStringLiteral("checksuccess"));

        CheckFundation futures(nullptr, QStringLiteral("F2"), QStringLiteral("T2"), QStringLiteral("12"));
        auto *any = futures.findChild<QLineEdit *>(QStringLiteral("lineEdit_password"));
        QTest::keyClicks(any, QStringLiteral("ab#1"));
        QCOMPARE(any->text(), QStringLiteral("ab#1"));
    }

private:
    static void saveGrab(const QImage &image, const QString &name)
    {
        const QString out = qEnvironmentVariable("VX_GRAB_DIR");
        if (!out.isEmpty())
            image.save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

VX_TEST_MAIN(TestLoginWidgets)
#include "tst_loginwidgets.moc"
