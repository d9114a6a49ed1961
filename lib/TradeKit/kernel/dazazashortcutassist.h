#pragma once

// Keyboard focus chain of a page: Tab, Return, Enter and the arrow keys move
// the focus over a grid of the page's input widgets, with per-widget ignored
// keys, direct links and buddies. The page installs nothing itself: the
// assist installs the page (the owner) as event filter on every added widget
// and the page's eventFilter calls CatchEvent.
//
// Copies share the event-filter registration; it is removed when the last
// copy goes.

#include <TradeKit/tradekit_global.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

struct ignoreKeyList
{
    bool ignoreTab = false;
    bool ignoreReturn = false;
    bool ignoreEnter = false;
    bool ignoreUp = false;
    bool ignoreDown = false;
    bool ignoreLeft = false;
    bool ignoreRight = false;
};

class TRADEKIT_EXPORT DazazaShortCutAssist
{
public:
    enum ResultEnum { RepeatIgnored = -1, NotHandled = 0, FocusMoved = 1 };

    explicit DazazaShortCutAssist(QObject *owner);
    DazazaShortCutAssist(const DazazaShortCutAssist &other) = default;
    DazazaShortCutAssist &operator=(const DazazaShortCutAssist &other) = default;
    ~DazazaShortCutAssist();

    void AddWidget(QWidget *widget);
    void AddWidgetList(QList<QWidget *> &widgets);
    void AddIgnoreList(QWidget *widget, ignoreKeyList keys);
    void RemoveIgnoreList(QWidget *widget);
    bool SetBuddyPair(QWidget *widget, QWidget *buddy);
    bool SetDirectLink(QWidget *from, QWidget *to, int key);
    ResultEnum CatchEvent(QObject *watched, QEvent *event);

private:
    using Pos = QPair<int, int>;
    QWidget *focusableWidgetAtPos(int row, int n) const;
    QWidget *getNextWidget(int key, Pos pos) const;
    Pos getWidgetPos(QWidget *widget) const;
    bool hasFocusableWidget() const;
    bool isWidgetFocusable(QWidget *widget) const;
    bool preHandlerCurWidget(QWidget *widget, QKeyEvent *event);
    ResultEnum procWidget(QWidget *widget, int key);
    void installOn(QWidget *widget, bool rowWidget);

    struct Registration;
    QList<QList<QWidget *>> m_rows;
    QMap<QWidget *, ignoreKeyList> m_ignore;
    QObject *m_owner = nullptr;
    QMap<QWidget *, QWidget *> m_buddies;
    QMap<QWidget *, QMap<int, QWidget *>> m_links;
    QMap<QWidget *, QWidget *> m_inner;
    QSharedPointer<Registration> m_registration;
};
