#include "vxtabwidget.h"

#include "vxlabel.h"
#include "vxtabbarbutton_p.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdlib>

namespace {
const int kArrowButtonWidth = 20;
const int kDragDistance = 10;
} // namespace

// ---------------------------------------------------------------------------
// VxTabBarButton

VxTabBarButton::VxTabBarButton(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 9, 0);

    m_label = new VxLabel(this);
    m_label->setObjectName(QStringLiteral("TabBarTextLabel"));
    m_editor = new QLineEdit(this);
    m_editor->setObjectName(QStringLiteral("TabBarLineEdit"));
    m_editor->setFocusPolicy(Qt::StrongFocus);
    m_editor->hide();
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("TabBarCloseBtn"));
    m_closeButton->setFixedSize(20, 20);

    layout->addWidget(m_label);
    layout->addWidget(m_editor);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_closeButton);

    connect(m_closeButton, &QPushButton::clicked, this, &VxTabBarButton::signalCloseTabWidget);

    m_label->installEventFilter(this);
    m_editor->installEventFilter(this);
    m_closeButton->installEventFilter(this);
    installEventFilter(this);
}

bool VxTabBarButton::isChecked() const
{
    return m_checked;
}

void VxTabBarButton::setChecked(bool checked)
{
    if (checked == m_checked) {
        qDebug() << "same tab clicked: " << m_label->text();
        return;
    }
    m_checked = checked;
    m_label->setChecked(checked);
    if (!checked)
        finishEditing();
    repolish();
}

void VxTabBarButton::setText(const QString &text)
{
    m_editor->setText(text);
    m_label->setText(text);
}

QString VxTabBarButton::text() const
{
    return m_label->text();
}

void VxTabBarButton::setEditable(bool editable)
{
    m_editable = editable;
}

bool VxTabBarButton::isEditable() const
{
    return m_editable;
}

void VxTabBarButton::startEditing()
{
    m_editing = true;
    m_editor->setText(m_label->text());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
    m_label->hide();
}

void VxTabBarButton::finishEditing()
{
    // Hiding the editor takes its focus away; the flag keeps that from
    // finishing a second time.
    if (!m_editing)
        return;
    m_editing = false;
    m_editor->hide();
    m_label->show();
    m_label->setText(m_editor->text());
    emit signalTabTextChanged(m_editor->text());
}

void VxTabBarButton::cancelEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_editor->hide();
    m_label->show();
}

void VxTabBarButton::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

bool VxTabBarButton::eventFilter(QObject *watched, QEvent *event)
{
    const bool own = watched == this || watched == m_label || watched == m_editor
                     || watched == m_closeButton;
    if (!own)
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressPos = mouse->globalPos();
            m_pressed = true;
        }
        emit clicked();
        // The label would hand the press on to this frame: one press, one
        // notice.
        return watched == m_label;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        m_pressed = false;
        emit clicked();
        return watched == m_label;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed && !m_dragging) {
            const QPoint moved = mouse->globalPos() - m_pressPos;
            if (std::abs(moved.x()) > kDragDistance || std::abs(moved.y()) > kDragDistance) {
                m_dragging = true;
                emit signalTabDragOut();
            }
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (m_editable && (watched == m_label || watched == this)) {
            if (!m_editing)
                startEditing();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (m_editable && m_editing) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishEditing();
                return true;
            }
            if (key == Qt::Key_Escape) {
                cancelEditing();
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        if (m_editable && watched == m_editor)
            finishEditing();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// VXTabWidget

VXTabWidget::VXTabWidget(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_tabBar = new QFrame(this);
    m_tabBar->setObjectName(QStringLiteral("VxTabBar"));
    m_tabBarLayout = new QHBoxLayout(m_tabBar);
    m_tabBarLayout->setSpacing(0);
    m_tabBarLayout->setContentsMargins(0, 0, 0, 0);

    m_container = new QStackedWidget(this);
    m_container->setObjectName(QStringLiteral("VxTabWidgetContainer"));

    m_addButton = new QPushButton(m_tabBar);
    m_addButton->setObjectName(QStringLiteral("VxTabAddButton"));
    m_preButton = new QPushButton(m_tabBar);
    m_preButton->setObjectName(QStringLiteral("VxTabPreButton"));
    m_preButton->setFixedWidth(kArrowButtonWidth);
    m_preButton->hide();
    m_nextButton = new QPushButton(m_tabBar);
    m_nextButton->setObjectName(QStringLiteral("VxTabNextButton"));
    m_nextButton->setFixedWidth(kArrowButtonWidth);
    m_nextButton->hide();
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    layout->addWidget(m_tabBar);
    layout->addWidget(m_container);

    connect(m_addButton, &QPushButton::clicked, this, &VXTabWidget::slotAddButtonClicked);
    connect(m_preButton, &QPushButton::clicked, this, &VXTabWidget::slotPreButtonClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &VXTabWidget::slotNextButtonClicked);
    connect(m_container, &QStackedWidget::currentChanged, this, &VXTabWidget::signalTabWidgetChange);

    m_tabBarLayout->addWidget(m_addButton);
    m_tabBarLayout->addItem(m_spacer);

    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/vxtabwidget.css"));
}

VXTabWidget::~VXTabWidget()
{
    // The spacer is ours, not the layout's.
    m_tabBarLayout->removeItem(m_spacer);
    delete m_spacer;
}

void VXTabWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VXTabWidget::addNewTabWidget(const QString &title, QWidget *page, bool editable)
{
    insertNewTabWidget(m_tabs.size(), title, page, editable);
}

void VXTabWidget::insertNewTabWidget(int index, const QString &title, QWidget *page, bool editable)
{
    if (!page)
        return;
    if (index < 0 || index > m_tabs.size())
        index = m_tabs.size();

    // Parented to the bar at once, so that a tab outside the visible window
    // never shows as a window of its own.
    auto *tab = new VxTabBarButton(m_tabBar);
    tab->hide();
    tab->setAttribute(Qt::WA_DeleteOnClose, true);
    tab->setText(title);
    tab->setFixedWidth(m_tabWidth);
    tab->setEditable(editable);

    connect(tab, &VxTabBarButton::clicked, this, &VXTabWidget::slotTabButtonClicked);
    connect(tab, &VxTabBarButton::signalCloseTabWidget, this, &VXTabWidget::slotCloseTabWidget);
    connect(tab, &VxTabBarButton::signalTabTextChanged, this, &VXTabWidget::slotTabTextChanged);
    connect(tab, &VxTabBarButton::signalTabDragOut, this, &VXTabWidget::slotTabDragOut);

    m_tabs.insert(index, tab);
    const int pageIndex = m_container->insertWidget(index, page);
    m_container->setCurrentWidget(page);

    if (pageIndex > m_lastVisible) {
        m_firstVisible += pageIndex - m_lastVisible;
        m_lastVisible = pageIndex;
    }
    resetTabBarButtonPosition();
}

void VXTabWidget::removeTabWidget(int index)
{
    if (index < 0 || index >= m_container->count())
        return;
    m_container->removeWidget(m_container->widget(index));
    if (index < m_tabs.size()) {
        VxTabBarButton *tab = m_tabs.takeAt(index);
        tab->close();
    }
    if (m_firstVisible > 0)
        --m_firstVisible;
    resetTabBarButtonPosition();
}

void VXTabWidget::removeTabWidget(QWidget *page)
{
    const int index = page ? m_container->indexOf(page) : -1;
    if (index >= 0)
        removeTabWidget(index);
}

int VXTabWidget::count() const
{
    return m_container->count();
}

int VXTabWidget::currentIndex() const
{
    return m_container->currentIndex();
}

QWidget *VXTabWidget::currentWidget() const
{
    return m_container->currentWidget();
}

int VXTabWidget::indexOf(QWidget *page) const
{
    return m_container->indexOf(page);
}

QWidget *VXTabWidget::widget(int index) const
{
    return m_container->widget(index);
}

void VXTabWidget::setCurrentIndex(int index)
{
    m_container->setCurrentIndex(index);
    resetTabBarButtonPosition();
}

void VXTabWidget::setCurrentWidget(QWidget *page)
{
    if (page && m_container->indexOf(page) >= 0)
        m_container->setCurrentWidget(page);
    resetTabBarButtonPosition();
}

void VXTabWidget::setTabText(int index, const QString &text)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_tabs.at(index)->setText(text);
}

QString VXTabWidget::tabText(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        return QString();
    return m_tabs.at(index)->text();
}

QFrame *VXTabWidget::getTabBar() const
{
    return m_tabBar;
}

void VXTabWidget::setAddButtonVisable(bool visible)
{
    m_addButton->setVisible(visible);
}

void VXTabWidget::showTabButtons()
{
    m_addButton->show();
    for (VxTabBarButton *tab : qAsConst(m_tabs))
        tab->show();
    resetTabBarButtonPosition();
}

void VXTabWidget::hideTabButtons()
{
    m_addButton->hide();
    m_preButton->hide();
    m_nextButton->hide();
    for (VxTabBarButton *tab : qAsConst(m_tabs))
        tab->hide();
}

void VXTabWidget::setTabTextChangeable(bool changeable)
{
    m_textChangeable = changeable;
}

void VXTabWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    resetTabBarButtonPosition();
}

void VXTabWidget::slotAddButtonClicked()
{
    emit signalAddTabButtonClicked();
}

void VXTabWidget::slotPreButtonClicked()
{
    if (m_firstVisible > 0) {
        --m_firstVisible;
        resetTabBarButtonPosition();
    }
}

void VXTabWidget::slotNextButtonClicked()
{
    if (m_lastVisible + 1 < m_tabs.size()) {
        ++m_firstVisible;
        resetTabBarButtonPosition();
    }
}

int VXTabWidget::senderTabIndex() const
{
    return m_tabs.indexOf(qobject_cast<VxTabBarButton *>(sender()));
}

void VXTabWidget::slotTabButtonClicked()
{
    const int index = senderTabIndex();
    if (index < 0)
        return;
    m_container->setCurrentIndex(index);
    emit currentChanged(index);
    resetTabBarButtonPosition();
}

void VXTabWidget::slotCloseTabWidget()
{
    const int index = senderTabIndex();
    if (index >= 0)
        emit signalRemoveTabButtonClicked(index);
}

void VXTabWidget::slotTabDragOut()
{
    const int index = senderTabIndex();
    if (index >= 0)
        emit signalTabDragOut(index);
}

void VXTabWidget::slotTabTextChanged(const QString &text)
{
    const int index = senderTabIndex();
    if (index >= 0)
        emit tabTextChanged(index, text);
}

void VXTabWidget::resetTabBarButtonPosition()
{
    const int current = m_container->currentIndex();
    if (current < 0 || current >= m_tabs.size()) {
        qWarning() << "VXTabWidget::resetTabBarButtonPosition"
                   << "index not exists, index:" << current << " total btn count:" << m_tabs.size();
    } else {
        for (int i = 0; i < m_tabs.size(); ++i)
            m_tabs.at(i)->setChecked(i == current);
    }

    for (int i = m_tabBarLayout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = m_tabBarLayout->takeAt(i);
        if (item != m_spacer)
            delete item;
    }

    int tabsWidth = 0;
    for (VxTabBarButton *tab : qAsConst(m_tabs))
        tabsWidth += tab->width();

    const int available = width();
    if (tabsWidth + m_addButton->width() > available) {
        m_preButton->show();
        m_nextButton->show();
        m_tabBarLayout->addWidget(m_preButton);
        int running = m_preButton->width();
        for (int i = m_firstVisible; i < m_tabs.size(); ++i) {
            running += m_tabs.at(i)->width();
            if (running + m_nextButton->width() + m_addButton->width() > available) {
                m_lastVisible = i - 1;
                break;
            }
            m_lastVisible = i;
            m_tabBarLayout->addWidget(m_tabs.at(i));
            m_tabs.at(i)->show();
        }
        m_tabBarLayout->addWidget(m_addButton);
        m_tabBarLayout->addItem(m_spacer);
        m_tabBarLayout->addWidget(m_nextButton);
        for (int i = 0; i < m_tabs.size(); ++i) {
            if (i < m_firstVisible || i > m_lastVisible)
                m_tabs.at(i)->hide();
        }
    } else {
        m_preButton->hide();
        m_nextButton->hide();
        m_firstVisible = 0;
        for (VxTabBarButton *tab : qAsConst(m_tabs)) {
            m_tabBarLayout->addWidget(tab);
            tab->show();
        }
        m_tabBarLayout->addWidget(m_addButton);
        m_tabBarLayout->addItem(m_spacer);
    }
    m_tabBar->update();
}
