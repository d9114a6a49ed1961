#pragma once

#include "../vxmainframe_global.h"

#include <QString>
#include <QVariantMap>

class QObject;
class QWidget;
class VxPresenterClass;

// What the layout engine needs of the main frame around it: the frame's
// message presenter, the collected-layout list of the left bar, the usage
// upload, the shortcut-key manager and the menu-property form. The main
// frame installs its own implementation; until then a quiet one serves,
// and tests install one that records.
class VXMAINFRAME_EXPORT MainFrameServices
{
public:
    virtual ~MainFrameServices();

    // Never null.
    static MainFrameServices *current();
    static void setCurrent(MainFrameServices *services);

    // The frame's message presenter ("VXApp.Frame.MainFrame"), once the
    // main frame has one.
    static void setFramePresenter(VxPresenterClass *presenter);
    static VxPresenterClass *framePresenter();

    // Posts an event of the message bus through the frame presenter with a
    // map body (dropped, with a log line, while there is no presenter).
    virtual void postFrameEvent(int eventId, const QVariantMap &body);
    // The message row of a menu update request: every entry with a text,
    // the request's type keys, and without the plug-in and dependency lists
    // unless the static setting "layoutsave_depends" is non-zero.
    static QVariantMap menuAlterRow(const QVariantMap &record, bool withDepends);
    // Sends a menu update record to the trading back end (asynchronous).
    virtual void sendMenuAlterRequest(const QVariantMap &record);
    // The list of collected layouts changed (the main frame's
    // signalRefreshCollectLayoutList, when the main window is the frame).
    virtual void refreshCollectLayoutList();
    // A usage upload request (event name, page id, page title, button id).
    virtual void uploadInfo(const QString &event, const QString &pageId, const QString &title,
                            const QString &buttonId, const QVariantMap &extra);
    // Lets the shortcut-key manager see the object's key presses.
    virtual void registerShortCutKey(QObject *object);
    // Edits a menu's properties in the menu-property form; true when
    // accepted, with the form's map in properties.
    virtual bool editMenuProperties(QWidget *parent, QVariantMap &properties);
};

// Small helpers shared by the widgets of the layout engine.
namespace FrameHelpers {
// The login account is a system administrator.
VXMAINFRAME_EXPORT bool isSysAdminLogin();
// The locked-layout prompt ("请先解锁布局，是否解锁？"); true when the user
// agreed to unlock.
VXMAINFRAME_EXPORT bool askToUnlock(QWidget *parent);
// "VXSkin:<skin id>/<name>".
VXMAINFRAME_EXPORT QString skinImagePath(const QString &name);
// Posts a client-information upload event through the frame presenter.
VXMAINFRAME_EXPORT void postClientInfo(const QVariantMap &body);
// A system button of a page was clicked.
VXMAINFRAME_EXPORT void reportSystemButton(const QString &instanceId, const QString &buttonName);
} // namespace FrameHelpers

// The placeholder the client container shows when no menu page shows; the
// main frame gives its own page.
class VXMAINFRAME_EXPORT DefaultPageFactory
{
public:
    static QWidget *create(QWidget *parent);
    static void setFactory(QWidget *(*factory)(QWidget *parent));
};
