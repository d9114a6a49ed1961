#pragma once

#include "vxwidget_global.h"

#include <vxskin/ihskin.h>

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class VxPluginBaseWidgetPrivate;
class VxPresenterClass;
class VxTableView;

// Base of every visual page of the trading half.
//
// A page's settings (instance id, title, icon, frame buttons, sizes from the
// skin ...) are dynamic properties named by the PluginPropety and Constants
// keys; every change of a dynamic property also reaches setBaseData. The frame
// listens to the private object's signals (getPrivate()) for property changes,
// title widgets and the current account.
//
// Pages are created by plug-in id with createPluginWidgetByPluginID, which
// gives them the instance id "<menu>#<plug-in id>#_<n>" and calls initialize.
// A derived page normally creates its presenter, named by that instance id and
// with the page as parent: the presenter then registers itself here and drives
// the loading overlay. Linkage (colour groups per linkage type) needs that
// presenter.
//
// Derived classes are registered by value, so they keep a copy constructor;
// a copy is an empty shell without private object and must never be used
// beyond its creation. GUI thread only.
class VXWIDGET_EXPORT VxPluginBaseWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)

public:
    enum CustomWidgetOper { AddCustomWidget = 1, DeleteCustomWidget = 2 };
    Q_ENUM(CustomWidgetOper)
    enum CustomWidgetPosition { LeftPosition = 1, RightPosition = 2 };
    Q_ENUM(CustomWidgetPosition)
    enum LinkageGroupID {
        LinkageGroup_None = -1,
        LinkageGroup_0 = 0,
        LinkageGroup_1,
        LinkageGroup_2,
        LinkageGroup_3,
        LinkageGroup_4
    };
    Q_ENUM(LinkageGroupID)

    explicit VxPluginBaseWidget(QWidget *parent = nullptr);
    VxPluginBaseWidget(const VxPluginBaseWidget &other);
    ~VxPluginBaseWidget() override;

    // Creates the page registered for the plug-in id, gives it its instance
    // id under the menu id and initialises it; null when the id is unknown or
    // names no page.
    static VxPluginBaseWidget *createPluginWidgetByPluginID(const QString &pluginID, const QString &menuID);
    // The text before the first "#" (all of it when there is none).
    static QString getMenuIDByPluginInstanceID(const QString &instanceID);

    // Operations the frame and dialogs call, in this order of declaration.
    virtual void initialize() = 0;
    virtual void refresh();
    virtual void setBaseData(const QString &name, const QVariant &value);
    // A positive result keeps the page's dialog open; reason tells why.
    virtual int isCloseable(QString &reason);
    virtual void doBeforeClose();
    virtual void pluginSelectStateChanged(bool selected);
    virtual void setPluginData(QVariant &data);
    virtual QVariant getPluginData();
    virtual void pressConfigurationButton();
    virtual QMap<QString, QWidget *> getPluginLayoutPropertiesSetWidgets();
    virtual QVariant getPluginLayoutPropertiesByWidgetName(QString name);
    virtual void setPluginLayoutPropertiesByWidgetName(QString name, const QVariant &value);

    void loadSkin(const QVariant &style) override;

    QString pluginInstanceID();
    QVariant getPluginWidgetPropety(const QString &key);
    void setPluginWidgetPropety(const QString &key, const QVariant &value);
    void setPluginWidgetTitle(const QString &title);
    void setPluginTitleAccountShowType(int type);
    void setPluginRefreshable(bool on);
    // Copy, setting and close buttons and the tab bar stay for administrators.
    void setPluginSystemButtonVisiable(QString button, bool visible);
    VxPluginBaseWidgetPrivate *getPrivate();

    void setPluginPresenter(VxPresenterClass *presenter);
    VxPresenterClass *getPluginPresenter();
    void setCurrentAccount(const QMap<QString, QVariant> &account);
    // 1 shows the loading overlay; any other state hides it.
    void setLoadingState(int state);
    void addPluginCustomWidget(QWidget *widget, CustomWidgetOper oper, CustomWidgetPosition position);
    void addPluginDialogTitleWidget(QWidget *widget);
    void exportViewData(VxTableView *view);

    void subPluginLinkage(int linkageType, bool visible, LinkageGroupID group);
    // Type 0 leaves every subscribed type.
    void unSubPluginLinkage(int linkageType);
    void setPluginLinkageState(bool visible, int group);
    int getPluginLinkageGroup();
    bool isPluginLinkageVisiable();

signals:
    void signalClosePluginWidget();
    void signalPluginWidgetSizeChanged();
    void signalPluginDialogExecReturn(int iCode);
    void signalAddPluginDialogTitleWidget(QWidget *widget);
    void signalPluginWidgetMinimumSizeChanged();
    void signalSendDataToMainFrame(const QVariant &data);

public slots:
    void slotPluginDataLoadFinished();
    void slotDataLoading();
    void slotDataLoadTimeout();

protected:
    // Registers folder/file as the page's style sheet, reads the folder's
    // widget-size file and, with an icon file, sets the title icon.
    void addSkinFile(const QString &folder, const QString &file, const QString &iconFile = QString());

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    VxPluginBaseWidgetPrivate *d = nullptr;
};
