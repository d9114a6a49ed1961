#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <vxappfolder/appfolder.h>

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

using namespace VxTesting;

class TestSupport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workspaceIsPrivateAndRestored()
    {
        const QString before = QDir::currentPath();
        QString work;
        {
            TestWorkspace ws;
            QVERIFY(ws.isValid());
            work = ws.path();
            QCOMPARE(QDir::currentPath(), QDir(work).canonicalPath());
            QCOMPARE(AppFolder::path(), ws.appPath());
            QCOMPARE(AppFolder::resPath(QStringLiteral("a.ini")), ws.appPath() + "/res/a.ini");
            QVERIFY(QFile::exists(ws.writeFile("x/y.txt", "hi")));
        }
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(!QDir(work).exists());
    }

    void userFoldersAreIsolated()
    {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QSettings s(QStringLiteral("vx"), QStringLiteral("test"));
        QVERIFY(s.fileName().startsWith(QDir::tempPath()));
    }

    void answersModalFlows()
    {
        ModalResponder responder;
        responder.clickStandardButton(QMessageBox::Yes);
        QCOMPARE(QMessageBox::question(nullptr, QStringLiteral("t"), QStringLiteral("continue?")),
                 QMessageBox::Yes);

        responder.clickButtonText(QStringLiteral("Cancel"));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("w"), QStringLiteral("second"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.exec(), int(QMessageBox::Cancel));

        // Nothing queued: the dialog is rejected instead of hanging.
        QDialog dlg;
        dlg.setWindowTitle(QStringLiteral("unanswered"));
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));

        QCOMPARE(responder.seenTexts(),
                 QStringList({QStringLiteral("continue?"), QStringLiteral("second"),
                              QStringLiteral("unanswered")}));
    }
};

VX_TEST_MAIN(TestSupport)
#include "tst_vxtesting.moc"
