// The login screen's side pieces: the picture carousel, the user-name
// completer, the network status line with its communication settings, and
// the account dialogs and documents reached from the screen.

#include "hloginmainscreen.h"

#include "accountdialogs.h"
#include "clientstatusmonitorwidget.h"
#include "loginwidgets.h"
#include "netstatusdetector.h"
#include "networkmanager.h"
#include "vxstatuslabel.h"

#include <TradeKit/buttons/dazazapushbutton.h>
#include <TradeKit/containers/animationstackwidget.h>
#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/sessionkeys.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxwidget/dialogs/vxdialog.h>

#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QStringListModel>
#include <QTimerEvent>

namespace {

constexpr int kSlideIntervalMs = 8000;
constexpr int kMaxUserNames = 10;
constexpr int kPopupRowHeight = 32;
constexpr int kPopupVisibleRows = 5;

// The gateway address of the common information, and the network status
// detector's record of its IP (an empty record when it has none).
NetStatusInfoSt gatewaySite(QString *address, QString *ip)
{
    *address = HCore::instance()->getCommonInfo(Portiva::ConnectAddr).toString();
    QString port;
    TradeUtils::TransIpStr2IpAndPort(*address, *ip, port);
    return NetStatusDetector::instance()->getNetInfo(*ip);
}

} // namespace

void HLoginMainScreen::buildCarousel(QWidget *host)
{
    // Pictures straight from the folder, in the order it lists them.
    QStringList pictures;
    const QDir folder(QDir::current().filePath(QStringLiteral("res/image/ads-new")));
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                                       QStringLiteral("*.bmp")},
                                                      QDir::Files, QDir::Unsorted))
        pictures.append(file.absoluteFilePath());
    m_imageStack = new AnimationStackWidget(host);
    m_imageStack->setObjectName(QStringLiteral("imageStack"));
    m_imageStack->installEventFilter(this);
    auto *layout = new QHBoxLayout(host);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageStack);
    m_imageStack->setLength(200, 0);
    for (const QString &picture : pictures)
        m_imageStack->addWidget(new AnimationLabel(picture, 0, m_imageStack));
    m_imageStack->setCurrentIndex(0);
    m_imageStack->setEasingCurve(QEasingCurve::OutQuad);
    m_imageStack->setDuration(600);
}

void HLoginMainScreen::showEvent(QShowEvent *event)
{
    if (!m_slideTimerId)
        m_slideTimerId = startTimer(kSlideIntervalMs, Qt::CoarseTimer);
    QWidget::showEvent(event);
}

void HLoginMainScreen::hideEvent(QHideEvent *event)
{
    if (m_slideTimerId) {
        killTimer(m_slideTimerId);
        m_slideTimerId = 0;
    }
    QWidget::hideEvent(event);
}

// One carousel tick: the next picture slides in; the last wraps to the first
// from the other side.
bool HLoginMainScreen::slideCarousel(int timerId)
{
    if (timerId != m_slideTimerId || !m_slideTimerId)
        return false;
    const int count = m_imageStack->count();
    if (count < 2) {
        killTimer(m_slideTimerId);
        m_slideTimerId = 0;
        return true;
    }
    const int next = m_imageStack->currentIndex() + 1 < count ? m_imageStack->currentIndex() + 1 : 0;
    m_imageStack->setLength(m_imageStack->width(), next == 0 ? 3 : 2);
    m_imageStack->start(next);
    return true;
}

void HLoginMainScreen::buildUserNamePopup()
{
    m_userNames = new QStringListModel(getUserNameList(), this);
    m_userPopup = new QListView(this);
    m_userPopup->setObjectName(QStringLiteral("userNamePopup"));
    m_userPopup->setFixedWidth(256);
    m_userPopup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_userPopup->setModel(m_userNames);
    m_userPopup->setFocusPolicy(Qt::NoFocus);
    connect(m_userPopup, &QListView::clicked, this, &HLoginMainScreen::chooseUserName);
    m_userPopup->hide();
    m_userName->installEventFilter(this);
}

void HLoginMainScreen::showUserNamePopup()
{
    if (!m_userName->hasFocus()) {
        m_userPopup->hide();
        return;
    }
    const QString typed = m_userName->text();
    QStringList matches;
    for (const QString &name : getUserNameList()) {
        if (typed.isEmpty() || name.contains(typed, Qt::CaseSensitive))
            matches.append(name);
        if (matches.size() == kMaxUserNames)
            break;
    }
    if (matches.isEmpty()) {
        m_userPopup->hide();
        return;
    }
    m_userNames->setStringList(matches);
    if (matches.size() == 1 && matches.first() == typed) {
        chooseUserName(m_userNames->index(0));
        m_userPopup->hide();
        return;
    }
    m_userPopup->scrollToTop();
    m_userPopup->setCurrentIndex(m_userNames->index(0));
    // The popup is a child of the screen: place it under the field.
    const QPoint below = m_userName->mapTo(this, QPoint(0, m_userName->height() + 5));
    m_userPopup->move(below);
    m_userPopup->setFixedHeight(qMin(matches.size(), kPopupVisibleRows) * kPopupRowHeight);
    m_userPopup->show();
    m_userPopup->raise();
}

void HLoginMainScreen::chooseUserName(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QSignalBlocker quiet(m_userName);
    m_userName->setText(index.data().toString());
    m_userName->setFocus();
}

bool HLoginMainScreen::filterUserNameEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (m_userPopup->isVisible()) {
            if (m_userPopup->currentIndex().isValid())
                chooseUserName(m_userPopup->currentIndex());
            m_userPopup->hide();
        }
        break;
    case QEvent::FocusIn:
        if (m_userName->text().isEmpty())
            QTimer::singleShot(0, this, &HLoginMainScreen::showUserNamePopup);
        break;
    case QEvent::KeyRelease: {
        if (m_userPopup->isHidden())
            break;
        const int rows = m_userNames->rowCount();
        const int row = m_userPopup->currentIndex().row();
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseUserName(m_userPopup->currentIndex());
            m_userPopup->hide();
            break;
        case Qt::Key_Up:
            m_userPopup->setCurrentIndex(m_userNames->index(row <= 0 ? rows - 1 : row - 1));
            return true;
        case Qt::Key_Down:
            m_userPopup->setCurrentIndex(m_userNames->index(row + 1 >= rows ? 0 : row + 1));
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void HLoginMainScreen::readNetworkInfo()
{
    QString address;
    QString ip;
    const NetStatusInfoSt site = gatewaySite(&address, &ip);
    m_screenInfo.insert(QStringLiteral("strIpPort"), address);
    m_screenInfo.insert(QStringLiteral("strNetName"), site.name);
    m_screenInfo.insert(QStringLiteral("nSpeed"), site.delay);
}

void HLoginMainScreen::applyTestModeBanner(QWidget *host)
{
    const QString mode = CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("PORTIVA"), QStringLiteral("TESTMODE"));
    m_screenInfo.insert(QStringLiteral("mode"), mode);
    if (mode.toInt() != 1)
        return;
    const QString environment = CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("PORTIVA"), QStringLiteral("ADDR"));
    m_screenInfo.insert(QStringLiteral("environment"), environment);
    auto *banner = new QLabel(host);
    banner->setObjectName(QStringLiteral("ipLabel"));
    banner->move(20, 10);
    banner->setFixedSize(580, 50);
    banner->setText(QStringLiteral("版本为") + TradeUtils::GetAppVersion() + QStringLiteral(" 当前为非生产环境:") + environment);
    banner->raise();
}

void HLoginMainScreen::slotNetStatusChanged()
{
    QString address;
    QString ip;
    const NetStatusInfoSt site = gatewaySite(&address, &ip);
    m_screenInfo.insert(QStringLiteral("strIpPort"), address);
    const bool connected = HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString() == NET_STATE::CONNECTED;
    QString status;
    if (!site.ip.isEmpty()) {
        m_netType->setText(site.name);
        m_screenInfo.insert(QStringLiteral("strNetName"), site.name);
        m_screenInfo.insert(QStringLiteral("nSpeed"), site.delay);
        if (!connected)
            status = QStringLiteral("3");
        else
            status = site.delay <= 10 ? QStringLiteral("0") : site.delay <= 50 ? QStringLiteral("1") : QStringLiteral("2");
    } else {
        m_netType->setText(QStringLiteral("未知"));
        status = connected ? QStringLiteral("0") : QStringLiteral("3");
    }
    m_netStatus->setStatus(status);
    qDebug() << "HLoginMainScreen::slotNetStatusChanged" << address << ip << site.ip;
}

void HLoginMainScreen::slotNetTypeBtnClicked()
{
    if (!m_netDialog) {
        m_netDialog = new VxDialog(QStringLiteral("通信设置"), true, this, 3, true, true, 0);
        auto *monitor = new ClientStatusMonitorWidget(this);
        m_netDialog->addWidget(monitor);
        connect(monitor, &ClientStatusMonitorWidget::signalSwitchTolvarNetAddr, this,
                &HLoginMainScreen::switchTolvarNetAddr);
        connect(monitor, &ClientStatusMonitorWidget::signalNetAutoSelectChanged, this,
                [] { VxMainFrameInterface::GetInstance()->slotLoginModeChanged(QString()); });
        m_netDialog->setFixedSize(750, 772);
        m_netDialog->move(TradeUtils::GetWidgetPos(m_netDialog, PosCenter));
    }
    m_netDialog->exec();
}

void HLoginMainScreen::slotResetBtnClicked()
{
    // The dialog ends its own run by deleting itself (close button or a
    // confirmed success); one dismissed otherwise is deleted here.
    QPointer<ForgetPassword> dialog = new ForgetPassword;
    dialog->exec();
    delete dialog.data();
}

void HLoginMainScreen::on_pb_privacyPolicy_3_clicked()
{
    if (NetworkManager::instance()->privacyPolicyPending())
        return;
    AppCore::showPdfDocument(QStringLiteral("隐私政策"), QStringLiteral("privacyPolicy.pdf"), Qt::WindowStaysOnTopHint);
}

void HLoginMainScreen::on_pb_agreementLicense_3_clicked()
{
    if (NetworkManager::instance()->userAgreementPending())
        return;
    AppCore::showPdfDocument(QStringLiteral("用户协议"), QStringLiteral("agreementLicense.pdf"), Qt::WindowStaysOnTopHint);
}
