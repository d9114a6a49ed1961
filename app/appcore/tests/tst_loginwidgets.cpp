#include <appcore/login/loginwidgets.h>

#include <TradeKit/buttons/dazazaradiogroup.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPushButton>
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
        QTest::qWait(20); // the responder sees the dialog close before it opens again
        responder.rejectNext();
        panel->exec();
        QCOMPARE(panel->fontSizeGroup()->CurrentText(), QStringLiteral("大"));

        LoginSystemSettingPanel fresh;
        QCOMPARE(fresh.fontSizeGroup()->CurrentData(), QVariant(0));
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
