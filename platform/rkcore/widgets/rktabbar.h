#pragma once

#include "../interfaces/irkskin.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>

class QHBoxLayout;
class QLabel;
class QToolButton;

// One tab of RkTabBar: icon, text, load progress and a close button, bound
// to the page widget it shows.
class RKCORE_EXPORT RkTabButton : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked)
    Q_PROPERTY(bool pinned READ isPinned)

public:
    explicit RkTabButton(QWidget *parent = nullptr);
    ~RkTabButton() override;

    QString text() const;
    void setText(const QString &text);
    QLabel *iconLabel() const;
    void setIcon(const QIcon &icon);

    // A pinned tab (the home page) keeps no close button unless closeable.
    void setPin(bool pinned, bool closeable);
    bool isPinned() const;
    void setCloseable(bool closeable);
    bool isCloseable() const;

    bool isChecked() const;
    void setChecked(bool checked);
    // Last progress of the page's load, 0 to 100.
    int loadProgress() const;

    QWidget *getAssociatedWidget() const;
    void setAssociatedPage(QWidget *page);

public slots:
    void slotTextChanged(const QString &text);
    void slotIconChanged(const QIcon &icon);
    void slotLoadProgress(int progress);

signals:
    // Emitting it closes the tab.
    void signalCloseBtnClicked();
    void signalClicked();
    void signalContextMenu(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repolish();

    QLabel *m_icon;
    QLabel *m_text;
    QToolButton *m_close;
    QPointer<QWidget> m_page;
    bool m_pinned = false;
    bool m_checked = false;
    bool m_closeable = true;
    int m_progress = 0;
};

// The tab bar of the browser-like main window ("controls/rktabbar.css").
// Tabs keep the order they were added in; index i names the i-th added
// tab still open. A tab's context menu offers the other screens for
// projection.
class RKCORE_EXPORT RkTabBar : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkTabBar(QWidget *parent = nullptr);
    ~RkTabBar() override;

    // Adds a tab for the page widget; pinned tabs get no close button,
    // checked makes it the checked tab. Null for a null or known widget.
    RkTabButton *addTab(const QString &text, QWidget *page, bool pinned, bool checked);
    // Removes the page's tab, then emits signalTabClosed.
    void closeTab(QWidget *page);

    int count() const;
    int indexOf(QWidget *page) const;
    RkTabButton *tabButton(QWidget *page) const;
    RkTabButton *tabAt(int index) const;
    RkTabButton *checkedTab() const;
    void setCheckedTab(RkTabButton *button);
    void setTabText(QWidget *page, const QString &text);
    void setTabIcon(QWidget *page, const QIcon &icon);

    // Asks for the tab at index to be shown on the screen area.
    void requestProjection(int index, const QRect &screenRect);

    QWidget *widget() override;

signals:
    void signalTabPressed(QWidget *page);
    void signalTabClosed(QWidget *page);
    void signalNewTab();
    void sigProjectionScreen(int index, QWidget *page, const QRect &screenRect, bool isCurrent);

private:
    void showContextMenu(RkTabButton *button, const QPoint &globalPos);

    QHBoxLayout *m_tabs;
    QToolButton *m_newTab;
    QList<RkTabButton *> m_buttons;
    RkTabButton *m_checked = nullptr;
};
