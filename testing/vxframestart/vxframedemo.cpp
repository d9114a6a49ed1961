// Starts the trading frame on a scripted back end with the test page
// plug-in: "vxframedemo [--menus N] [--skin id] [--open menu] [--quit-when-shown]
// [--grab file.png]".

#include "framestarter.h"

#include <vxappfolder/appfolder.h>
#include <vxcore/happlication.h>
#include <vxmainframe/framebars.h>
#include <vxmainframe/hmainframe.h>
#include <vxmainframe/titlebar.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxskin/skinmanager.h>

#include <QCommandLineParser>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
// The widgets of the frame that the frame itself keeps hidden until asked.
void grabWidgets(const QString &folder)
{
    auto *frame = qobject_cast<HMainFrame *>(VxMainFrameInterface::GetInstance()->getMainFrame());
    if (!frame)
        return;
    frame->titleBar()->setVisible(true);
    QCoreApplication::processEvents();
    frame->titleBar()->grab().save(folder + QStringLiteral("/titlebar.png"));
    frame->titleBar()->setVisible(false);
    frame->slotSuspendedSelectPlugin();
    QCoreApplication::processEvents();
    if (frame->componentDialog())
        frame->componentDialog()->grab().save(folder + QStringLiteral("/components.png"));
    frame->slotCreateLockScreenFrame(1);
    QCoreApplication::processEvents();
    if (frame->lockDialog())
        frame->lockDialog()->grab().save(folder + QStringLiteral("/lock.png"));
    frame->floatingWindow()->show();
    QCoreApplication::processEvents();
    frame->floatingWindow()->grab().save(folder + QStringLiteral("/compact.png"));
}
} // namespace

int main(int argc, char **argv)
{
    HApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("menus"), QStringLiteral("Number of menus."), QStringLiteral("n"), QStringLiteral("30")});
    parser.addOption({QStringLiteral("quit-when-shown"), QStringLiteral("Quit once the frame is shown.")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save a picture of the frame."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("skin"), QStringLiteral("Skin to switch to once shown."), QStringLiteral("id")});
    parser.addOption({QStringLiteral("open"), QStringLiteral("Menu to open once shown."), QStringLiteral("menu id")});
    parser.addOption({QStringLiteral("grab-widgets"), QStringLiteral("Save pictures of the title bar, lock screen and component list."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("plugins"), QStringLiteral("Plug-in folder."), QStringLiteral("dir"),
                      QStringLiteral(VX_FRAMEDEMO_PLUGIN_DIR)});
    parser.process(app);
    if (qEnvironmentVariableIsEmpty("VX_APP_DIR"))
        AppFolder::setPath(QStringLiteral(VX_FRAMEDEMO_APP_DIR));

    VxTesting::FrameStarter starter(parser.value(QStringLiteral("menus")).toInt(), parser.value(QStringLiteral("plugins")));
    QObject::connect(&starter, &VxTesting::FrameStarter::shown, &app, [&](qint64 ms) {
        std::printf("frame shown after %lld ms\n", static_cast<long long>(ms));
        std::fflush(stdout);
        if (parser.isSet(QStringLiteral("skin")))
            SkinManager::instance()->loadSkin(parser.value(QStringLiteral("skin")));
        if (parser.isSet(QStringLiteral("open")))
            emit VxMainFrameInterface::GetInstance()->signalOpenMenu(parser.value(QStringLiteral("open")));
        QCoreApplication::processEvents();
        if (qEnvironmentVariableIsSet("VX_FRAMEDEMO_TREE"))
            if (QWidget *main = app.mainWindow())
                for (QWidget *w : main->findChildren<QWidget *>())
                    if (!w->objectName().isEmpty())
                        std::printf("%s %s %d %d,%d %dx%d\n", w->metaObject()->className(), qPrintable(w->objectName()), w->isVisible(),
                                    w->mapTo(main, QPoint()).x(), w->mapTo(main, QPoint()).y(), w->width(), w->height());
        if (parser.isSet(QStringLiteral("grab")))
            if (QWidget *main = app.mainWindow())
                main->grab().save(parser.value(QStringLiteral("grab")));
        if (parser.isSet(QStringLiteral("grab-widgets")))
            grabWidgets(parser.value(QStringLiteral("grab-widgets")));
        if (parser.isSet(QStringLiteral("quit-when-shown")))
            QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    });
    starter.start();
    return app.exec();
}
