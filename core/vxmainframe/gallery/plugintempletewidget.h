#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QMap>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QJsonDocument;
class QPushButton;
class QScrollBar;
class VxLineEdit;
class VxSlidingStackedWidget;

// The component gallery: one group per menu of plug-ins the user may use,
// a search page, and the dragging of a newly added dock.
class VXMAINFRAME_EXPORT PluginTempleteWidget : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int defaultWidth READ defaultWidth WRITE setDefaultWidth)
public:
    explicit PluginTempleteWidget(QWidget *parent = nullptr);
    ~PluginTempleteWidget() override;

    int defaultWidth() const { return m_defaultWidth; }
    void setDefaultWidth(int width) { m_defaultWidth = width; }
    static bool canCreateJsonDocu(QJsonDocument &doc, const QString &text);

    QVariantList menuList;
    QStringList menuIds;
    QVariantList pluginList;
    QStringList pluginIds;
    QMap<QString, QWidget *> containers;
    QWidget *searchContainer = nullptr;

    VxSlidingStackedWidget *stackedWidget() const { return m_stacked; }

signals:
    void signalMinimized();
    void signalSizeChanged();
    void signalClose();
    void signalAddPluginInstance(QString id, QString title, QVariantMap customerProp = QVariantMap());
    void signalDockWidgetMoved(QString constainerID);

public slots:
    void slotPluginContainerHeightChanged();
    void slotPluginContainerScrollBarMoved(int value);
    void slotSearchPluginContainerHeightChanged();
    void slotSearchPluginContainerScrollBarMoved(int value);
    void slotBackToPluginTemplete();
    void slotSearchTextComplete(QString text);
    void slotAddPluginInstance(QString pluginID, QString title, QVariantMap customerProp = QVariantMap());

private slots:
    void on_pushButton_search_clicked();
    void on_pushButton_clearsearch_clicked();

public:
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void loadPluginMenus(const QString &folder);
    void loadPluginList(const QString &folder);
    void parsePluginMenus(const QString &text);
    void parsePluginList(const QString &text);
    static QString readFile(const QString &path);
    void initPluginContainers();
    void updatePluginContainerFrame();
    void updateSearchPluginContainerFrame();
    void parseInto(const QString &text, const QString &key, QStringList &ids, QVariantList &target);
    void readFolder(const QString &folder, const QString &prefix, bool menus);
    static void fitPage(QFrame *view, QFrame *frame, QScrollBar *bar, int contentHeight);

    int m_defaultWidth = 0;
    VxLineEdit *m_search = nullptr;
    VxSlidingStackedWidget *m_stacked = nullptr;
    QFrame *m_mainframe = nullptr;
    QFrame *m_containerFrame = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QFrame *m_mainframeSearch = nullptr;
    QFrame *m_containerFrameSearch = nullptr;
    QScrollBar *m_scrollBarSearch = nullptr;
};
