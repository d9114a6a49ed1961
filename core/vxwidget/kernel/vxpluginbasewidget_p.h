#pragma once

#include "vxwidget_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QWidget;
class VxMenu;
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

    // Registers a table or tree view of the page and applies the hidden
    // columns kept for its caption; anything else is ignored.
    void addPluginView(QWidget *view);
    QMap<QString, QList<int>> getPluginViewColumnVisiableProperity() const;
    void setPluginViewColumnVisiableProperity(const QMap<QString, QList<int>> &map);
    // stored: the order as last set; otherwise the views' current order.
    QMap<QString, QList<int>> getPluginViewHeadIndexOrderPropertity(bool stored);
    void setPluginViewHeadIndexOrderPropertity(const QMap<QString, QList<int>> &map);
    // Adds the stored hide styles to the kept ones and loads the current
    // style of each caption.
    void setPluginViewCustomHideStyleListString(const QString &text);
    // Hides the columns of the view's current style again.
    void resetPluginViewCurrentHideStyle(QWidget *view);
    QMap<QString, QVariant> getPluginCustomProperity() const { return m_customProperties; }
    void setPluginCustomProperity(const QMap<QString, QVariant> &map);
    void saveCurrentHideStyles();
    // The settings menu of the title bar, or null when it would offer no
    // submenu; the caller runs it and hands the chosen action to
    // actOnSettingsAction.
    VxMenu *buildSettingsMenu();
    void actOnSettingsAction(QAction *action);
    // Which columns of the page's table views are shown, plus the page's own
    // layout-property widgets as further tabs; modal.
    void openPluginLayoutPropertiesSetDialog();
    // Edits and saves the named hide styles of one view; modal.
    void openUserCustomViewHideSetDialog(QWidget *view, const QMap<QString, QList<int>> &styles);
    void saveHideStyles();
    // Writes the rows the view shows to a file the user names (.xlsx, .txt
    // or .csv), on a worker thread; the result comes to slotExportFileFinished.
    void exportViewData(QWidget *view);

    QList<QWidget *> m_tableViews;
    QList<QWidget *> m_treeViews;
    QMap<QString, QList<int>> m_hiddenColumns;
    QMap<QString, QMap<QString, QList<int>>> m_hideStyles;
    QMap<QString, QList<int>> m_headOrders;
    QMap<QString, QString> m_currentStyles;
    QMap<QString, QVariant> m_customProperties;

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
