#include "dazazashortcutassist.h"
#include "idazazashortcut.h"
#include "shortcutregistry.h"

#include <vxwidget/vxsearchbox.h>

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// The owner's filter on the row widgets, shared by all copies of an assist.
struct DazazaShortCutAssist::Registration
{
    QPointer<QObject> owner;
    QList<QPointer<QWidget>> widgets;
    ~Registration()
    {
        if (!owner)
            return;
        for (const QPointer<QWidget> &w : widgets) {
            if (w)
                w->removeEventFilter(owner);
        }
    }
};

DazazaShortCutAssist::DazazaShortCutAssist(QObject *owner) : m_owner(owner)
{
    if (!owner) {
        qWarning().noquote() << "DazazaShortCutAssist::DazazaShortCutAssist" << QStringLiteral("parentObj设置错误");
        return;
    }
    m_registration = QSharedPointer<Registration>::create();
    m_registration->owner = owner;
}

DazazaShortCutAssist::~DazazaShortCutAssist() = default;

void DazazaShortCutAssist::installOn(QWidget *widget, bool rowWidget)
{
    widget->installEventFilter(m_owner);
    if (rowWidget && m_registration)
        m_registration->widgets.append(widget);
}

void DazazaShortCutAssist::AddWidget(QWidget *widget)
{
    if (!widget || !m_owner)
        return;
    installOn(widget, true);
    m_rows.append(QList<QWidget *>{widget});
    if (IDazazaShortCut *face = ShortCutRegistry::instance()->find(widget)) {
        const QList<QWidget *> inner = face->GetInnerWidgetList();
        for (QWidget *w : inner) {
            if (!w)
                continue;
            installOn(w, false);
            m_inner.insert(w, widget);
        }
    }
}

void DazazaShortCutAssist::AddWidgetList(QList<QWidget *> &widgets)
{
    qDebug().noquote() << "DazazaShortCutAssist::AddWidgetList" << m_rows;
    if (!m_owner)
        return;
    for (QWidget *w : widgets) {
        if (w)
            installOn(w, true);
    }
    m_rows.append(widgets);
}

void DazazaShortCutAssist::AddIgnoreList(QWidget *widget, ignoreKeyList keys)
{
    m_ignore.insert(widget, keys);
}

void DazazaShortCutAssist::RemoveIgnoreList(QWidget *widget)
{
    if (!widget)
        m_ignore.clear();
    else
        m_ignore.remove(widget);
}

bool DazazaShortCutAssist::SetBuddyPair(QWidget *widget, QWidget *buddy)
{
    ShortCutRegistry *reg = ShortCutRegistry::instance();
    if (!widget || !buddy || !reg->contains(widget) || !reg->contains(buddy))
        return false;
    m_buddies.insert(widget, buddy);
    return true;
}

bool DazazaShortCutAssist::SetDirectLink(QWidget *from, QWidget *to, int key)
{
    if (!from || !to)
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_links[from].insert(key, to);
        return true;
    default:
        return false;
    }
}

DazazaShortCutAssist::ResultEnum DazazaShortCutAssist::CatchEvent(QObject *watched, QEvent *event)
{
    if (!watched || !watched->isWidgetType() || !event || event->type() != QEvent::KeyPress)
        return NotHandled;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat() && key->key() != Qt::Key_Tab)
        return RepeatIgnored;
    if (!hasFocusableWidget())
        return NotHandled;
    auto *widget = static_cast<QWidget *>(watched);
    if (preHandlerCurWidget(widget, key))
        return NotHandled;
    return procWidget(widget, key->key());
}

bool DazazaShortCutAssist::isWidgetFocusable(QWidget *widget) const
{
    return widget && widget->isEnabled() && widget->isVisible();
}

bool DazazaShortCutAssist::hasFocusableWidget() const
{
    for (const QList<QWidget *> &row : m_rows) {
        for (QWidget *w : row) {
            if (isWidgetFocusable(w))
                return true;
        }
    }
    return false;
}

DazazaShortCutAssist::Pos DazazaShortCutAssist::getWidgetPos(QWidget *widget) const
{
    if (!isWidgetFocusable(widget))
        return {-1, -1};
    for (int r = 0; r < m_rows.size(); ++r) {
        int n = 0;
        for (QWidget *w : m_rows.at(r)) {
            if (w == widget)
                return {r, n};
            if (isWidgetFocusable(w))
                ++n;
        }
    }
    return {-1, -1};
}

QWidget *DazazaShortCutAssist::focusableWidgetAtPos(int row, int n) const
{
    if (m_rows.isEmpty())
        return nullptr;
    if (row >= m_rows.size())
        row = 0;
    if (row < 0)
        row = m_rows.size() - 1;
    QWidget *last = nullptr;
    int count = 0;
    for (QWidget *w : m_rows.at(row)) {
        if (!isWidgetFocusable(w))
            continue;
        if (count == n)
            return w;
        last = w;
        ++count;
    }
    return last;
}

QWidget *DazazaShortCutAssist::getNextWidget(int key, Pos pos) const
{
    const int r = pos.first;
    const int c = pos.second;
    const int rows = m_rows.size();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *w = focusableWidgetAtPos(r, c + 1);
        if (w && getWidgetPos(w).second != c)
            return w;
        for (int i = 1; i <= rows; ++i) {
            if (QWidget *first = focusableWidgetAtPos((r + i) % rows, 0))
                return first;
        }
        return nullptr;
    }
    case Qt::Key_Left:
        if (c == 0)
            return focusableWidgetAtPos(r, m_rows.at(r).size() - 1);
        return focusableWidgetAtPos(r, c - 1);
    case Qt::Key_Right: {
        QWidget *w = focusableWidgetAtPos(r, c + 1);
        if (w && getWidgetPos(w).second == c)
            return focusableWidgetAtPos(r, 0);
        return w;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = key == Qt::Key_Up ? -1 : 1;
        for (int i = 1; i <= rows; ++i) {
            const int row = ((r + step * i) % rows + rows) % rows;
            if (QWidget *w = focusableWidgetAtPos(row, c))
                return w;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

bool DazazaShortCutAssist::preHandlerCurWidget(QWidget *widget, QKeyEvent *event)
{
    const int key = event->key();
    auto ign = m_ignore.constFind(widget);
    if (ign != m_ignore.constEnd()) {
        const ignoreKeyList &k = ign.value();
        bool flag = false;
        bool known = true;
        switch (key) {
        case Qt::Key_Tab: flag = k.ignoreTab; break;
        case Qt::Key_Return: flag = k.ignoreReturn; break;
        case Qt::Key_Enter: flag = k.ignoreEnter; break;
        case Qt::Key_Up: flag = k.ignoreUp; break;
        case Qt::Key_Down: flag = k.ignoreDown; break;
        case Qt::Key_Left: flag = k.ignoreLeft; break;
        case Qt::Key_Right: flag = k.ignoreRight; break;
        default: known = false; break;
        }
        if (known && flag)
            return true;
    }
    auto link = m_links.constFind(widget);
    if (link != m_links.constEnd() && link.value().contains(key))
        return false;

    ShortCutRegistry *reg = ShortCutRegistry::instance();
    if (IDazazaShortCut *face = reg->find(widget)) {
        if (face->ProcessShortCutKey(event))
            return true;
        if (face->AcceptBuddy(event) && m_buddies.contains(widget)) {
            if (IDazazaShortCut *buddy = reg->find(m_buddies.value(widget)))
                return buddy->ProcessShortCutKey(event);
        }
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->click();
            return true;
        }
    }
    if (auto *search = qobject_cast<VxSearchBox *>(widget)) {
        if (search->listViewVisiable())
            return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->selectedText() == edit->text())
            return false;
        if (key == Qt::Key_Left)
            return edit->cursorPosition() != 0;
        if (key == Qt::Key_Right)
            return edit->cursorPosition() != edit->text().size();
        return false;
    }
    return false;
}

DazazaShortCutAssist::ResultEnum DazazaShortCutAssist::procWidget(QWidget *widget, int key)
{
    QWidget *target = nullptr;
    auto link = m_links.constFind(widget);
    if (link != m_links.constEnd() && link.value().contains(key)) {
        target = link.value().value(key);
    } else {
        if (key == Qt::Key_Tab && m_inner.contains(widget))
            widget = m_inner.value(widget);
        const Pos pos = getWidgetPos(widget);
        if (pos.first < 0 || pos.second < 0)
            return NotHandled;
        target = getNextWidget(key, pos);
        if (!target)
            return NotHandled;
    }
    target->setFocus(Qt::OtherFocusReason);
    return FocusMoved;
}
