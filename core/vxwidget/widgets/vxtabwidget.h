#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QList>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class VxTabBarButton;

// The framework's tab widget: a bar of fixed-width tab buttons over a stack
// of pages. When the tabs do not fit, two arrow buttons scroll a window of
// visible tabs. Clicks on the add and close buttons, renames and drag-outs are
// reported to the owner, which adds and removes pages itself. Pages belong to
// the caller, tab buttons to the widget.
class VXWIDGET_EXPORT VXTabWidget : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit VXTabWidget(QWidget *parent = nullptr);
    ~VXTabWidget() override;

    void loadSkin(const QVariant &skinData) override;

    void addNewTabWidget(const QString &title, QWidget *page, bool editable);
    void insertNewTabWidget(int index, const QString &title, QWidget *page, bool editable);
    // Takes the page out (it is not deleted) and deletes its tab button.
    void removeTabWidget(int index);
    void removeTabWidget(QWidget *page);

    int count() const;
    int currentIndex() const;
    QWidget *currentWidget() const;
    int indexOf(QWidget *page) const;
    QWidget *widget(int index) const;

    void setTabText(int index, const QString &text);
    QString tabText(int index) const;

    QFrame *getTabBar() const;
    void setAddButtonVisable(bool visible);
    void showTabButtons();
    void hideTabButtons();
    // Renaming is allowed per tab by the editable argument of the add and
    // insert operations; this flag is only kept.
    void setTabTextChangeable(bool changeable);

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *page);

signals:
    void currentChanged(int index);
    void signalAddTabButtonClicked();
    void signalRemoveTabButtonClicked(int index);
    void tabTextChanged(int index, const QString &text);
    void signalTabDragOut(int index);
    void signalTabWidgetChange(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotAddButtonClicked();
    void slotPreButtonClicked();
    void slotNextButtonClicked();
    void slotTabButtonClicked();
    void slotCloseTabWidget();
    void slotTabDragOut();
    void slotTabTextChanged(const QString &text);

private:
    void resetTabBarButtonPosition();
    int senderTabIndex() const;

    QFrame *m_tabBar = nullptr;
    QHBoxLayout *m_tabBarLayout = nullptr;
    QStackedWidget *m_container = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_preButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QSpacerItem *m_spacer = nullptr;
    QList<VxTabBarButton *> m_tabs;
    int m_firstVisible = 0;
    int m_lastVisible = 0;
    int m_tabWidth = 130;
    bool m_textChangeable = false;
};
