#include "usercustomviewhidesetdialog.h"

#include "vxtabwidget.h"

#include <QVBoxLayout>
#include <QWidget>

UserCustomViewHideSetDialog::UserCustomViewHideSetDialog(const QString &title, bool closeOnCloseButton,
                                                         QWidget *parent, int buttonsShown, bool titleShown,
                                                         bool shadow, int placement)
    : VxDialog(title, closeOnCloseButton, parent, buttonsShown, titleShown, shadow, placement)
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    m_tabWidget = new VXTabWidget(this);
    layout->addWidget(m_tabWidget);
    addWidget(content);

    connect(m_tabWidget, &VXTabWidget::signalAddTabButtonClicked, this,
            &UserCustomViewHideSetDialog::slotAddTabButtonClicked);
    connect(m_tabWidget, &VXTabWidget::signalRemoveTabButtonClicked, this,
            &UserCustomViewHideSetDialog::slotRemoveTabButtonClicked);
}

UserCustomViewHideSetDialog::~UserCustomViewHideSetDialog() = default;

// Adding and removing styles come with the filling of the dialog from a
// view's stored styles; until then the tab buttons change nothing.
void UserCustomViewHideSetDialog::slotAddTabButtonClicked() {}

void UserCustomViewHideSetDialog::slotRemoveTabButtonClicked(int index)
{
    Q_UNUSED(index)
}
