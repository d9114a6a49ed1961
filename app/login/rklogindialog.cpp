#include "rklogindialog.h"

#include "rkloginui.h"
#include "rkloopwidget.h"
#include "rkverifycodeframe.h"

#include <appcfgstore/rkappconfig.h>
#include <rkcore/rkcore.h>
#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QVariant loginValue(const char *key, const QVariant &defaultValue)
{
    return RkCore::instance()->value(QStringLiteral("login.ini:Login/") + QLatin1String(key), defaultValue);
}

QPushButton *smallButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

struct RkLoginDialog::Ui
{
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *topBar = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *logoLb = nullptr;
    QFrame *titleFrame = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *nfAppTitle = nullptr;
    QLabel *subTitleLb = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *conantsBtn = nullptr;
    QPushButton *settingsBtn = nullptr;
    QPushButton *minBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *widget = nullptr;
    QLabel *supportLb = nullptr;

    void setupUi(QFrame *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("RkLoginDialog"));
        dialog->resize(800, 480);
        dialog->setFrameShape(QFrame::NoFrame);
        dialog->setFrameShadow(QFrame::Raised);
        dialog->setLineWidth(0);
        dialog->setWindowTitle(QStringLiteral("Frame"));
        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        topBar = new QFrame(dialog);
        topBar->setObjectName(QStringLiteral("topBar"));
        topBar->setFixedHeight(80);
        horizontalLayout_3 = new QHBoxLayout(topBar);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(15);
        horizontalLayout_2->setContentsMargins(26, 10, 0, 10);
        logoLb = new QLabel(topBar);
        logoLb->setObjectName(QStringLiteral("logoLb"));
        logoLb->setFixedSize(50, 50);
        horizontalLayout_2->addWidget(logoLb);
        titleFrame = new QFrame(topBar);
        titleFrame->setObjectName(QStringLiteral("titleFrame"));
        titleFrame->setFrameShape(QFrame::StyledPanel);
        titleFrame->setFrameShadow(QFrame::Raised);
        titleFrame->setMinimumSize(162, 24);
        titleFrame->setFixedHeight(24);
        horizontalLayout_4 = new QHBoxLayout(titleFrame);
        horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        nfAppTitle = new QLabel(titleFrame);
        nfAppTitle->setObjectName(QStringLiteral("nfAppTitle"));
        nfAppTitle->setMinimumSize(170, 24);
        nfAppTitle->setMaximumWidth(170);
        horizontalLayout_4->addWidget(nfAppTitle);
        subTitleLb = new QLabel(titleFrame);
        subTitleLb->setObjectName(QStringLiteral("subTitleLb"));
        subTitleLb->setMinimumSize(260, 24);
        horizontalLayout_4->addWidget(subTitleLb);
        horizontalLayout_2->addWidget(titleFrame);
        horizontalLayout_2->addStretch();
        horizontalLayout_3->addLayout(horizontalLayout_2);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(15);
        horizontalLayout->setContentsMargins(0, 25, 17, 0);
        horizontalLayout->addStretch();
        conantsBtn = smallButton(topBar, "conantsBtn");
        settingsBtn = smallButton(topBar, "settingsBtn");
        minBtn = smallButton(topBar, "minBtn");
        closeBtn = smallButton(topBar, "closeBtn");
        for (QPushButton *button : {conantsBtn, settingsBtn, minBtn, closeBtn})
            horizontalLayout->addWidget(button);
        verticalLayout->addLayout(horizontalLayout);
        verticalLayout->addStretch();
        horizontalLayout_3->addLayout(verticalLayout);
        verticalLayout_2->addWidget(topBar);

        widget = new QWidget(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedSize(800, 400);
        verticalLayout_2->addWidget(widget);
    }
};

RkLoginDialog::RkLoginDialog(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui)
{
    m_loop = new RkLoopWidget(this);
    m_loginUi = new RkLoginUI(this);
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    QMetaObject::connectSlotsByName(this);
    createWidgets();

    connect(m_loginUi, &RkLoginUI::signalLoginOK, this,
            [] { RkPadHttpAi::instance()->getPortalList(QString()); });
    connect(m_loginUi, &RkLoginUI::signalLogining, this, &RkLoginDialog::slotLogining);
    connect(m_ui->settingsBtn, &QPushButton::clicked, this, &RkLoginDialog::signalOpenProxySettings);
    connect(m_ui->conantsBtn, &QPushButton::clicked, this, &RkLoginDialog::signalOpenContacts);
    connect(RkPadHttpAi::instance(), &RkPadHttpAi::signalDataReadyChanged, this,
            [this](CompositeApiType type) { onPanelAnswer(type); });

    m_api = new RkLoginApi(this);
    connect(m_api, &RkLoginApi::signalLoginStatus, m_loginUi, &RkLoginUI::slotDisposeLoginRes);
    // The verification picture: the strip names the address, this client
    // fetches it (keeping the session cookie for the login that follows).
    connect(m_loginUi->verifyCodeFrame(), &RkVerifyCodeFrame::signalVerifyUrlChanged, m_api,
            &RkLoginApi::getAESystemVerifycode);
    connect(m_api, &RkLoginApi::signalVerifyCodeDataChanged, m_loginUi, &RkLoginUI::slotVerifyUrlChanged);
    if (m_loginUi->isVerifyCodeVisible())
        m_loginUi->getVerifyCode();

    m_loginUi->setNetworkProxy();
    m_loginUi->restore();
}

RkLoginDialog::~RkLoginDialog()
{
    delete m_ui;
}

QString RkLoginDialog::clientVersion()
{
    QSettings file(AppFolder::filePath(QStringLiteral("crkupdate.cfg")), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    return file.value(QStringLiteral("RKVERSION/version"), QStringLiteral("0.0.0")).toString();
}

void RkLoginDialog::createWidgets()
{
    auto *adsLayout = new QHBoxLayout(m_ui->widget);
    adsLayout->setSpacing(0);
    adsLayout->setContentsMargins(0, 0, 0, 0);
    adsLayout->addWidget(m_loop);

    m_ui->supportLb = new QLabel(QStringLiteral("技术支持"), this);
    m_ui->supportLb->setObjectName(QStringLiteral("supportLb"));
    m_ui->supportLb->hide();
    mVerWgt = new QWidget(this);
    mVersionLabel = new QLabel(mVerWgt);
    mVersionLabel->setObjectName(QStringLiteral("mVersionLabel"));
    mVersionLabel->setAlignment(Qt::AlignCenter);

    const QString version = clientVersion();
    qDebug() << "version " << version;
    const QString defaultTitle = QGuiApplication::applicationDisplayName();
    const QString title = loginValue("title", defaultTitle).toString();
    const QString subtitle = loginValue("subtitle", QStringLiteral("上亿家企业数据 , 深度挖掘")).toString();
    const bool showOtherMenu = loginValue("showOtherMenu", true).toBool();
    const QString credit =
        loginValue("copyright", QStringLiteral("Copyright © 2026 Data Terminal V%1")).toString();
    const bool showContacts = loginValue("showconantsbtn", true).toBool();
    // A credit line with a place for the version gets it there; one without
    // is followed by the version.
    mVersionLabel->setText(credit.contains(QLatin1String("%1")) ? credit.arg(version)
                                                                : QStringLiteral("%1 %2").arg(credit, version));

    // The contact button needs both: hidden with the other buttons, and on
    // its own by "showconantsbtn".
    m_ui->settingsBtn->setVisible(showOtherMenu);
    m_ui->conantsBtn->setVisible(showOtherMenu && showContacts);
    qDebug() << "version " << version << " title " << title << " subtitle " << subtitle;
    m_ui->nfAppTitle->setText(title);
    m_ui->subTitleLb->setText(subtitle);

    auto *versionLayout = new QHBoxLayout(mVerWgt);
    versionLayout->setSpacing(5);
    versionLayout->addWidget(mVersionLabel);
    versionLayout->addWidget(m_ui->supportLb);
    mVerWgt->setObjectName(QStringLiteral("mVerWgt"));
    mVerWgt->setMinimumSize(280, 35);
    mVerWgt->adjustSize();
    mVerWgt->move((width() - mVerWgt->width()) / 2, height() - 50);
    mVerWgt->raise();
    mVerWgt->show();

    m_loginUi->setVerifyCodeVisible(!showOtherMenu);
    m_loginUi->move(width() - m_loginUi->width() - 93, 166);
    m_loginUi->raise();
    m_loginUi->show();
}

void RkLoginDialog::slotLogining(const LOGIN &login)
{
    qDebug() << "open login api " << login.account;
    if (!login.verifyCode.isEmpty())
        m_api->requestLoginAESystem(login);
    else
        m_api->requestService(login);
}

void RkLoginDialog::onPanelAnswer(CompositeApiType type)
{
    if (type == PortalList)
        emit signalClick(RkAppConfig::instance()->getUserInfo());
}

void RkLoginDialog::on_closeBtn_clicked()
{
    emit signalCloseWindowClicked();
}

void RkLoginDialog::on_minBtn_clicked()
{
    emit signalMiniumBtnClicked();
}
