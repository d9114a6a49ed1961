#pragma once

#include "../vxmainframe_global.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QSplitter>
#include <QWidget>

class SplitterContainerWidget;

struct DockSizeRecord
{
    QWidget *widget = nullptr;
    QSize maximumSize;
    QSize minimumSize;
};

// One splitter of a menu page's window; each area holds a dock or a
// SplitterContainerWidget. Widgets in an area carry the property
// "splitter" (a VxSplitter*).
class VXMAINFRAME_EXPORT VxSplitter : public QSplitter
{
    Q_OBJECT
public:
    VxSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~VxSplitter() override;

    SplitterContainerWidget *createContainerWidget();
    SplitterContainerWidget *addContainerWidget();
    void appendWidget(QWidget *w);
    void onAddWidget(QWidget *w);
    void removeWidget(QWidget *w);
    QWidget *replaceArea(int index, QWidget *w);
    void breakLayout();
    void resetAllChildSize();
    void resetSplitterAreaSize(QWidget *w, bool add);
    QSize minimumAreaSize() const;
    static bool isPosInWidget(QWidget *widget, const QPoint &pos);
    // The splitter held in a widget's "splitter" property.
    static VxSplitter *splitterOf(const QWidget *w);

    QSize areaMaxSize = QSize(10000, 10000);
    QHash<QWidget *, DockSizeRecord> dockSizes;
    QList<QPointer<QWidget>> poppedDocks;
    bool unlocked = true;

signals:
    void dockWidgetChanged();

public slots:
    void onDragDrop(QPoint curGlobalPos, QWidget *w);
    void slotUnLockLayout(bool unlock);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void watchDock(QWidget *dock);
    void setHandleFor(int index);
    QList<QPointer<QWidget>> m_watchedDocks; // docks whose close and limits this splitter follows
};

// A splitter area that may hold a nested splitter; the page window's
// centre is one too.
class VXMAINFRAME_EXPORT SplitterContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SplitterContainerWidget(QWidget *parent = nullptr);
    ~SplitterContainerWidget() override;

    void createSplitter(Qt::Orientation orientation);
    VxSplitter *splitter() const { return m_splitter; }
    void clearSplitter() { m_splitter = nullptr; }
    void breakLayout();
    bool onDragDrop(QPoint curGlobalPos, QWidget *w);
    void resetAllChildSize();
    QSize splitterMinimumSize() const;
    void setSizeHint(const QSize &size) { sizeHintValue = size; }
    void setLayoutUnlock(bool unlock);
    QSize sizeHint() const override { return sizeHintValue; }
    bool eventFilter(QObject *watched, QEvent *event) override;

    QSize sizeHintValue = QSize(0, 0);
    bool unlocked = true;

signals:
    void dockWidgetChanged();

public slots:
    void slotDockWidgetChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<VxSplitter> m_splitter;
};

Q_DECLARE_METATYPE(VxSplitter *)
