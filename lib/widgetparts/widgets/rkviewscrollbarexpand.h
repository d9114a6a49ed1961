#pragma once

#include "../widgetparts_global.h"

#include <QObject>
#include <QPointer>
#include <QScrollArea>

class QAbstractItemView;
class QEvent;
class QMouseEvent;
class QResizeEvent;
class QScrollBar;
class QWheelEvent;
class RkScheduler;

// Two slim (8 px) scroll bars laid over the right and bottom edges of an
// item view, mirroring its own hidden bars. They show when the pointer
// enters or the view scrolls, and hide a stay time (2000 ms) after the last
// activity.
class WIDGETPARTS_EXPORT RkViewScrollbarExpand : public QObject
{
    Q_OBJECT

public:
    RkViewScrollbarExpand(QAbstractItemView *view, QObject *parent = nullptr);
    ~RkViewScrollbarExpand() override;

    void InitView();
    void setScrollbarStayTime(unsigned ms) { m_stayTime = ms; }
    unsigned scrollbarStayTime() const { return m_stayTime; }
    // The sheet is applied to the two slim bars.
    void setScollbarStyle(const QString &style);
    void HideScrollBar();

    void initScrollbar();
    void tableResizeEvent(QResizeEvent *) { initScrollbar(); }
    void tableEnterEvent(QEvent *);
    void tableLeaveEvent(QEvent *);
    void tableMouseMoveEvent(QMouseEvent *event);
    void tableWheelEvent(QWheelEvent *event);

    QScrollBar *verticalBar() const { return m_vBar; }
    QScrollBar *horizontalBar() const { return m_hBar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slotValueChanged(int value);
    void slotHorizentalValueChanged(int value);

private:
    void ShowScrollbar();
    void UpdateScrollbarState();
    void initVScrollbar();
    void initHScrollbar();
    void activity();

    QPointer<QAbstractItemView> m_view;
    QScrollBar *m_vBar = nullptr;
    QScrollBar *m_hBar = nullptr;
    QString m_styleSheet;
    RkScheduler *m_scheduler = nullptr;
    unsigned m_stayTime = 2000;
};

// A scroll area whose scroll bars show only while the pointer is over it.
class WIDGETPARTS_EXPORT RkScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit RkScrollArea(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
