#include <downloadwindow/downloadinfo.h>
#include <downloadwindow/httpdownloadmanager.h>
#include <downloadwindow/rkcustomlistview.h>
#include <downloadwindow/rkdownloaddialog.h>
#include <downloadwindow/rkdownloaditem.h>
#include <downloadwindow/rkdownloadmananger.h>
#include <downloadwindow/rkdownloadnewtask.h>
#include <downloadwindow/rkdownloadsettingspage.h>
#include <downloadwindow/rknewtaskview.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>

#include <rkcore/rkcore.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

using namespace VxTesting;

namespace {

QByteArray sourceBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('A' + (i * 5 + i / 13) % 26);
    return b;
}

// Runs check every 20 ms on the modal widget until it holds, then answer.
void whenThen(QWidget *w, std::function<bool()> check, std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer(w);
    QPointer<QWidget> guard(w);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (!guard)
            return;
        if (check()) {
            timer->stop();
            timer->deleteLater();
            answer(guard);
        }
    });
    timer->start(20);
}

RkDownloadDialog *theDialog()
{
    QWidget *w = RkDownloadMananger::instance()->getDownloadWindow();
    return w ? w->findChild<RkDownloadDialog *>("RkDownloadDialog") : nullptr;
}

QList<tagDownloadItemInfo> rows()
{
    QList<tagDownloadItemInfo> out;
    RkCustomListModel *m = theDialog()->listView()->listModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r).data().value<tagDownloadItemInfo>();
    return out;
}

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo &e : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + e.fileName();
        if (e.isDir() ? !copyTree(e.filePath(), target) : !QFile::copy(e.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

class TstDownloadWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_server;
    QString m_folder;

    // A saved task file of a finished download inside the download folder.
    void writeSaved(const QString &name, const QDateTime &time)
    {
        tagDownloadInfo info;
        info.url = "http://127.0.0.1:1/" + name;
        info.key = RkDownloadMananger::getUUID(info.url, false);
        info.time = time;
        info.totalSize = 10;
        info.state = DownloadFinished;
        info.fileName = name;
        info.filePath = m_folder + "/" + name;
        info.segments = {{0, 0, 10, true}};
        info.segmentCount = 1;
        QFile f(info.filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        QVERIFY(downloadwindow::writeTaskFile(RkDownloadMananger::instance()->getGlobalCachePath() + "/"
                                                  + info.key + "_" + name + ".task",
                                              info));
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_folder = m_ws->filePath("downloads");
        QDir().mkpath(m_folder);
        RkDownloadMananger::instance()->setDownloadPath(m_folder);
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
        // The shipped default skin, with its rendered images, as the
        // data terminal's current skin.
        const QString skin = builtAppDir() + "/res/rkskin/default";
        if (QFileInfo::exists(skin + "/download/RkDownloadDialog.css")) {
            QVERIFY(copyTree(skin, m_ws->appFilePath("res/rkskin/default")));
            QVERIFY(RkCore::instance()->changeSkin("default"));
        }
    }
    void cleanupTestCase()
    {
        m_server.reset();
    }

    // Building the window restores the saved tasks, newest first, so the
    // oldest ends at the top; a tampered task file is left out.
    void restoreOrder()
    {
        const QDate day(2026, 12, 1);
        writeSaved("ten.txt", QDateTime(day, QTime(10, 0)));
        writeSaved("twelve.txt", QDateTime(day, QTime(12, 0)));
        writeSaved("eleven.txt", QDateTime(day, QTime(11, 0)));
        // A task file pointing outside the download folder.
        tagDownloadInfo evil;
        evil.key = RkDownloadMananger::getUUID("evil", false);
        evil.fileName = "victim.txt";
        evil.filePath = m_ws->filePath("victim.txt");
        evil.time = QDateTime::currentDateTime();
        evil.state = DownloadFinished;
        m_ws->writeFile("victim.txt", "keep me");
        QVERIFY(downloadwindow::writeTaskFile(RkDownloadMananger::instance()->getGlobalCachePath() + "/"
                                                  + evil.key + "_victim.txt.task",
                                              evil));
        ModalResponder responder;
        responder.rejectNext();
        RkDownloadMananger::instance()->showDownloadWindow();
        QCOMPARE(responder.answeredCount(), 1);
        QStringList names;
        for (const auto &r : rows())
            names << r.fileName;
        QCOMPARE(names, (QStringList{"ten.txt", "eleven.txt", "twelve.txt"}));
        QCOMPARE(rows().at(0).state, 2);
        QCOMPARE(theDialog()->tasks().size(), 3);
    }

    // download() builds the row at the top, runs the window modally and
    // returns when it is closed; the user deletes a finished task with its file.
    void downloadAndDelete()
    {
        const QByteArray body = sourceBytes(30000);
        m_server->route("GET", "/docs/report.pdf", HttpResponse::text(body, 200, "application/pdf"));
        ModalResponder responder;
        QString key;
        responder.answerNext([&](QWidget *w) {
            whenThen(
                w,
                [&] {
                    HttpDownloadManager *t = theDialog()->tasks().value(3);
                    return t && t->state() == DownloadFinished && rows().at(0).state == 2;
                },
                [&](QWidget *w) {
                    key = rows().at(0).uuid;
                    w->close();
                });
        });
        RkDownloadMananger::instance()->download(m_server->url("/docs/report.pdf"), QString(), false);
        QCOMPARE(responder.answeredCount(), 1);
        const QString target = m_folder + "/report.pdf";
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), body);
        f.close();
        QCOMPARE(rows().at(0).fileName, QStringLiteral("report.pdf"));
        QCOMPARE(rows().at(0).totalValue, qint64(body.size()));
        const QString taskFile = RkDownloadMananger::instance()->getGlobalCachePath() + "/" + key + "_report.pdf.task";
        QVERIFY(QFile::exists(taskFile));

        // The row's close button asks; "同时删除文件" ticked removes the file.
        auto *view = theDialog()->listView();
        QWidget *editor = view->indexWidget(view->model()->index(0, 0));
        QVERIFY(editor);
        auto *finished = editor->findChild<RkDownloadedItem *>();
        QVERIFY(finished);
        responder.answerNext([](QWidget *w) {
            w->grab().save(QString(VX_TEST_BIN_DIR) + "/downloadconfirm.png");
            w->findChild<QCheckBox *>()->setChecked(true);
            for (auto *b : w->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("确认"))
                    b->click();
        });
        finished->findChild<QPushButton *>("closeButton")->click();
        QCOMPARE(responder.seenTitles().last(), QString());
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(taskFile));
        QCOMPARE(rows().size(), 3);
        QTRY_COMPARE(theDialog()->tasks().size(), 3);
    }

    // A running row beside the finished ones, rendered for a look; then
    // paused from its row and removed.
    void runningRow()
    {
        HttpResponse stalled = HttpResponse::text(sourceBytes(90000), 200, "application/zip");
        stalled.stallAfter = 20000;
        m_server->route("GET", "/slow/archive.zip", stalled);
        ModalResponder responder;
        responder.answerNext([&](QWidget *w) {
            whenThen(
                w, [&] { return rows().at(0).curValue >= 60000; },
                [&](QWidget *w) {
                    w->grab().save(QString(VX_TEST_BIN_DIR) + "/downloadwindow.png");
                    auto *view = theDialog()->listView();
                    auto *running = view->indexWidget(view->model()->index(0, 0))->findChild<RkDownloadingItem *>();
                    running->findChild<QPushButton *>("pauseResumeButton")->click();
                    w->close();
                });
        });
        RkDownloadMananger::instance()->download(m_server->url("/slow/archive.zip"), QString(), false);
        QCOMPARE(rows().at(0).state, 1);
        HttpDownloadManager *task = theDialog()->taskByKey(rows().at(0).uuid);
        QVERIFY(task);
        QTRY_COMPARE(task->state(), int(DownloadPaused));
        QVERIFY(QFile::exists(task->taskFilePath()));
        theDialog()->deleteHttpTask(task, true);
        theDialog()->listView()->listModel()->removeItem(rows().at(0).uuid);
        QTRY_VERIFY(!QFile::exists(m_folder + "/archive.zip"));
    }

    // Deleting with the file never removes a file outside the download folder.
    void deleteStaysInside()
    {
        auto *task = new HttpDownloadManager(theDialog());
        task->setProperty("key", RkDownloadMananger::getUUID("x", true));
        task->setFilePath(m_ws->filePath("victim.txt"));
        theDialog()->deleteHttpTask(task, true);
        QVERIFY(QFile::exists(m_ws->filePath("victim.txt")));
    }

    void refusedSchemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/x.png";
        QTest::newRow("javascript") << "javascript:alert(1)";
    }
    void refusedSchemes()
    {
        QFETCH(QString, url);
        ModalResponder responder;
        const int before = theDialog()->tasks().size();
        RkDownloadMananger::instance()->download(QUrl(url), QString(), false);
        QCOMPARE(responder.answeredCount(), 0);
        QCOMPARE(theDialog()->tasks().size(), before);
    }

    void clipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("url and words") << "http://h/a.pdf more words" << "http://h/a.pdf";
        QTest::newRow("word first") << "see http://h/a.pdf" << "";
        QTest::newRow("link tag") << "<a href=\"http://h/a.pdf\">" << "";
        QTest::newRow("sftp") << "sftp://h/a.bin" << "sftp://h/a.bin";
        QTest::newRow("file") << "file:///etc/passwd" << "";
    }
    void clipboard()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        RkDownloadNewTask dialog;
        dialog.init();
        QApplication::clipboard()->setText(text);
        dialog.acceptClipboard();
        QCOMPARE(dialog.form()->urlText(), url);
    }

    // The start buttons follow the form; a bad address shows the message
    // and keeps the dialog's fields; a good one starts and clears them.
    void newTaskButtons()
    {
        RkDownloadNewTask dialog;
        dialog.init();
        QApplication::clipboard()->clear();
        QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>("taskbutton");
        QCOMPARE(buttons.size(), 3);
        QVERIFY(!buttons.at(0)->isEnabled());
        QVERIFY(buttons.at(2)->isEnabled());
        dialog.form()->setUrlText("http://h/dir/report.pdf");
        QCOMPARE(dialog.form()->nameText(), QStringLiteral("report.pdf"));
        dialog.resize(483, 250);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(QString(VX_TEST_BIN_DIR) + "/downloadnewtask.png");
        QVERIFY(buttons.at(0)->isEnabled() && buttons.at(1)->isEnabled());

        QSignalSpy started(&dialog, &RkDownloadNewTask::signalStartToDownload);
        dialog.form()->setUrlText("notaurl");
        dialog.findChild<QLineEdit *>("lineEdit_2")->setText("n");
        ModalResponder responder;
        responder.clickButtonText(QStringLiteral("确认"));
        buttons.at(1)->click();
        QCOMPARE(responder.answeredCount(), 1);
        QVERIFY(started.isEmpty());
        QCOMPARE(dialog.form()->urlText(), QStringLiteral("notaurl"));

        dialog.form()->setUrlText("https://h/a.zip");
        buttons.at(0)->click();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toUrl(), QUrl("https://h/a.zip"));
        QCOMPARE(started.at(0).at(2).toBool(), true);
        QVERIFY(dialog.form()->urlText().isEmpty());
        QVERIFY(!buttons.at(1)->isEnabled());
    }

    // "确定" stores the folder in both settings; "取消" reloads the stored one.
    void settingsPage()
    {
        RkDownloadMananger *m = RkDownloadMananger::instance();
        RkDownloadSettingsPage page;
        page.init();
        emit page.syncRestore();
        auto *combo = page.findChild<QComboBox *>("comboBox");
        QCOMPARE(combo->currentText(), downloadwindow::defaultDownloadFolder());
        const QString chosen = m_ws->filePath("chosen");
        QDir().mkpath(chosen);
        downloadwindow::setFolderChooser([&](const QString &, const QString &) { return chosen; });
        page.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(combo->currentText(), chosen);
        QPushButton *ok = nullptr, *cancel = nullptr;
        for (auto *b : page.findChildren<QPushButton *>("taskbutton"))
            (b->property("index").toInt() == 0 ? ok : cancel) = b;
        cancel->click();
        QCOMPARE(combo->currentText(), downloadwindow::defaultDownloadFolder());
        QVERIFY(!QSettings().contains("DownDefaultPathLocation/savelocation"));
        page.findChild<QPushButton *>("pushButton")->click();
        ok->click();
        QCOMPARE(m->getDownloadPath(), chosen);
        QVERIFY(QSettings().contains("DownDefaultPathLocation/savelocation"));
        downloadwindow::setFolderChooser({});
        m->setDownloadPath(m_folder);
    }

    void newTaskForm()
    {
        QSettings().remove("DownLocation");
        {
            RkNewTaskView first;
            QCOMPARE(first.findChild<QComboBox *>("comboBox")->count(), 1);
            QCOMPARE(RkDownloadMananger::instance()->getDownloadPath(), downloadwindow::defaultDownloadFolder());
        }
        // An older entry, so that a browse in this second adds a second one.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << QMap<qint64, QString>{{1000, downloadwindow::defaultDownloadFolder()}};
        }
        QSettings().setValue("DownLocation/savelocation", bytes);
        RkNewTaskView form;
        QVERIFY(form.findChild<QPushButton *>("DriveSizeButton")->text().startsWith(QStringLiteral("剩:")));
        downloadwindow::setFolderChooser([&](const QString &, const QString &) { return m_folder; });
        form.on_pushButton_4_clicked();
        QCOMPARE(form.findChild<QComboBox *>("comboBox")->currentText(), m_folder);
        QCOMPARE(RkDownloadMananger::instance()->getDownloadPath(), m_folder);
        form.on_pushButton_4_clicked();
        QCOMPARE(form.findChild<QComboBox *>("comboBox")->count(), 2);
        QCOMPARE(form.recentFolders().size(), 2);
        downloadwindow::setFolderChooser({});
        QCOMPARE(RkNewTaskView::getDiskFreeSpace("/nonexistent/deeper"), RkNewTaskView::getDiskFreeSpace("/"));
    }

    void listModelRemoveRows()
    {
        RkCustomListModel model;
        for (int i = 0; i < 3; ++i) {
            tagDownloadItemInfo item;
            item.uuid = QString::number(i);
            item.state = i == 1 ? 2 : 0;
            model.prependItem(item);
        }
        QVERIFY(!model.removeRows(3, 1));
        QVERIFY(!model.removeRows(-2, 2));
        QVERIFY(!model.removeRows(0, 1, model.index(0)));
        model.removeFinished();
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.itemByUuid("1").uuid.isEmpty());
        QVERIFY(model.removeRows(-1, 2));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.itemByUuid("0").uuid, QStringLiteral("0"));
    }
};

VX_TEST_MAIN(TstDownloadWindow)
#include "tst_downloadwindow.moc"
