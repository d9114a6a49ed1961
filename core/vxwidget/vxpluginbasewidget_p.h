#pragma once

#include "vxwidget_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;
class VxLinkageCombox;
class VxLoadingFrame;
class VxPluginBaseWidget;
class VxPresenterClass;

// The state and furniture of a page: loading overlay, title widgets, linkage
// selector, skin folder and the system-button requests the page did not turn
// into properties. The frame connects to its signals when it docks the page.
class VXWIDGET_EXPORT VxPluginBaseWidgetPrivate : public QObject
{
    Q_OBJECT
    friend class VxPluginBaseWidget;

public:
    explicit VxPluginBaseWidgetPrivate(VxPluginBaseWidget *owner);
    ~VxPluginBaseWidgetPrivate() override;

    QString pluginInstanceID();
    QVariant getPluginWidgetPropety(const QString &key);

    // Registers the page's style and reads the folder's widget-size file,
    // again after every skin change.
    void addSkinFile(const QString &folder, const QString &file);

    void setPluginSystemButtonVisiable(QString key, bool visible);
    QMap<QString, bool> pluginSystemButtonMap() const { return m_systemButtons; }

    // The colour group's text for the bus: "red,green,blue,alpha".
    static QString rgbaText(const QColor &colour);
    // Joins (mode 1) or leaves (mode 2) one linkage type in a colour group.
    void setRelation(int linkageType, int colour, int mode);

    VxPluginBaseWidget *m_owner = nullptr;
    VxLoadingFrame *m_loadingFrame = nullptr;
    QList<int> m_linkageTypes;
    QPointer<VxLinkageCombox> m_linkageCombox;
    int m_groupIndex = -1;
    QList<QColor> m_linkageColors;
    QPointer<VxPresenterClass> m_presenter;
    QList<QPointer<QWidget>> m_customTitleWidgets;
    QString m_skinFolder;
    QMap<QString, bool> m_systemButtons;
    // The page's table and tree views, in the order they registered.
    QList<QWidget *> m_pluginViews;

signals:
    void signalPluginPropetyChanged(const QString &propName);
    void signalAddPluginCustomWidget(const QString &pluginInstanceID, QWidget *widget, bool bRight);
    void signalDeletePluginCustomWidget(const QString &pluginInstanceID, QWidget *widget);
    void signalSetCurrentAccount(const QString &pluginInstanceID, const QMap<QString, QVariant> &account);
    void signalPressCustomConfigration();
    void signalPluginViewColumnVisiableProperityChanged();
    void signalPluginViewHeadIndexOrderProperityChanged();

public slots:
    // Forgets a table or tree view of the page; anything else changes nothing.
    void removePluginView(QWidget *view);
    void slotPluginCurrentAccountChanged(const QMap<QString, QVariant> &account);
    void slotPluginSettingBtnClicked();
    // Tells the user how an export of a view's rows ended.
    void slotExportFileFinished(bool result, const QString &fileName, const QString &info);

private slots:
    // Reads the widget-size file again for the new skin.
    void slotSkinChanged(const QString &skinId);
    void slotLinkConmboxCurrentChanged(int index);

private:
    void readWidgetSizeFile();
};
