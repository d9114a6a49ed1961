#include "rkloginstackwidget.h"

#include "rklogindialog.h"
#include "rkloopwidget.h"
#include "rkshadowinterface.h"

#include <login/rkcheckdialog.h>
#include <login/rkcontactdialog.h>
#include <proxy/rkproxy.h>
#include <rkcore/centerparent.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkframelesshelper.h>

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>

RkLoginStackWidget::RkLoginStackWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RkLoginStackWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(800, 480);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_gridLayout->addWidget(m_stackedWidget, 0, 0);
    m_dialog = new RkLoginDialog(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    qRegisterMetaType<USERINFO>("UserInfo");

    m_stackedWidget->addWidget(m_dialog);
    m_stackedWidget->show();
    RkCore::instance()->addStyle2View(this, QStringLiteral("login/login.css"));

    connect(m_dialog, &RkLoginDialog::signalClick, this, &RkLoginStackWidget::slotLoginToMainView);
    connect(m_dialog, &RkLoginDialog::signalMiniumBtnClicked, this, &RkLoginStackWidget::slotShowMinimized);
    connect(m_dialog, &RkLoginDialog::signalOpenProxySettings, this,
            &RkLoginStackWidget::slotChangeToSettingsView);
    connect(m_dialog, &RkLoginDialog::signalCloseWindowClicked, this, &RkLoginStackWidget::askToQuit);
    connect(m_dialog, &RkLoginDialog::signalOpenContacts, this, &RkLoginStackWidget::openContacts);
}

RkLoginStackWidget::~RkLoginStackWidget() = default;

void RkLoginStackWidget::loadSkin(const QVariant &style)
{
    IRkSkin::loadSkin(style);
}

void RkLoginStackWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void RkLoginStackWidget::refreshAds()
{
    if (m_dialog && m_dialog->loopWidget())
        m_dialog->loopWidget()->setLoopImagesPath(RkLoginApi::adsFolder());
}

void RkLoginStackWidget::slotLoginToMainView(const UserInfo &user)
{
    qDebug() << "Want to change to MainFrame";
    const QList<QNetworkCookie> cookies = m_dialog->loginApi()->getCookieJar();
    emit signalLoginSucess(user, cookies);
    if (QWidget *window = parentWidget())
        window->close();
    else
        close();
}

void RkLoginStackWidget::slotChangeToSettingsView()
{
    RkProxy::showSettingsView();
}

void RkLoginStackWidget::slotShowMinimized()
{
    if (QWidget *window = parentWidget())
        window->showMinimized();
    else
        showMinimized();
}

void RkLoginStackWidget::askToQuit()
{
    if (RkCheckDialog::showCheckDialog(parentWidget(), QStringLiteral("关闭提示"), QStringLiteral("确定退出终端?")))
        QApplication::quit();
    else
        qDebug() << "Rejected----------------";
}

void RkLoginStackWidget::openContacts()
{
    auto *dialog = new RkShadowInterface<RkContactDialog>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, true);
    dialog->setShadowWidth(8);
    dialog->setRoundness(1, 1);
    dialog->setImageFolder(QStringLiteral("./bg"));
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground, true);
    auto *helper = new RkFramelessHelper(dialog);
    helper->activateOn(dialog);
    helper->setWidgetMovable(true, 0);
    helper->setWidgetResizable(true);
    dialog->growBodyMargins(10);
    dialog->setFixedSize(326, 215);
    const QString folder = QStringLiteral("%1/%2/images/bg")
                               .arg(RkCfg::instance()->stdPath(QStringLiteral("rkskin"), QString()),
                                    RkCore::instance()->getCurrentSkinId());
    dialog->setImageFolder(folder);
    qDebug() << " skindId " << folder;
    dialog->update();
    CenterParent(parentWidget(), dialog);
    if (dialog->exec() != QDialog::Accepted)
        qDebug() << "Rejected----------------";
}
