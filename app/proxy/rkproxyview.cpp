#include "rkproxyview.h"

#include "proxycrypt_p.h"
#include "rktestproxydlg.h"

#include <vxappfolder/appfolder.h>

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace {

const QString kNoProxy = QStringLiteral("NoProxy");
const QString kSock5Proxy = QStringLiteral("Sock5Proxy");
const QString kHttpProxy = QStringLiteral("HttpProxy");
const QString kSystemProxy = QStringLiteral("SystemProxy");
const QString kCurrentType = QStringLiteral("currentProxyType");

QNetworkProxy systemProxy()
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    return proxies.isEmpty() ? QNetworkProxy() : proxies.first();
}

} // namespace

namespace Ui {

class RkProxyView
{
public:
    QGridLayout *gridLayout = nullptr;
    QGroupBox *gpProxyType = nullptr;
    QRadioButton *rbNoProxy = nullptr;
    QRadioButton *rbSock5 = nullptr;
    QRadioButton *rbHttp = nullptr;
    QRadioButton *rbSystem = nullptr;
    QButtonGroup *bgProxyType = nullptr;
    QFrame *fmSetting = nullptr;
    QLineEdit *leHostName = nullptr;
    QLineEdit *lePort = nullptr;
    QLineEdit *lePassword = nullptr;
    QLineEdit *leUser = nullptr;
    QPushButton *pbTest = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbCancel = nullptr;

    void setupUi(QWidget *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(QStringLiteral("RkProxyView"));
        view->setFixedSize(460, 260);
        gridLayout = new QGridLayout(view);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        gpProxyType = new QGroupBox(QStringLiteral("选择代理类型"), view);
        gpProxyType->setObjectName(QStringLiteral("gpProxyType"));
        gpProxyType->setAlignment(Qt::AlignCenter);
        auto *typeRow = new QHBoxLayout(gpProxyType);
        typeRow->setObjectName(QStringLiteral("horizontalLayout"));
        typeRow->setContentsMargins(4, 4, 4, 4);
        typeRow->setSpacing(2);
        bgProxyType = new QButtonGroup(view);
        bgProxyType->setObjectName(QStringLiteral("bgProxyType"));
        bgProxyType->setExclusive(true);
        auto radio = [&](const char *name, const QString &text) {
            auto *button = new QRadioButton(text, gpProxyType);
            button->setObjectName(QLatin1String(name));
            bgProxyType->addButton(button);
            typeRow->addWidget(button);
            return button;
        };
        rbNoProxy = radio("rbNoProxy", QStringLiteral("不使用代理"));
        rbSock5 = radio("rbSock5", QStringLiteral("Sock5代理"));
        rbHttp = radio("rbHttp", QStringLiteral("Http代理"));
        rbSystem = radio("rbSystem", QStringLiteral("系统/IE代理"));
        rbNoProxy->setChecked(true);
        gridLayout->addWidget(gpProxyType, 0, 0);

        fmSetting = new QFrame(view);
        fmSetting->setObjectName(QStringLiteral("fmSetting"));
        fmSetting->setFrameShape(QFrame::StyledPanel);
        fmSetting->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *form = new QFormLayout(fmSetting);
        form->setObjectName(QStringLiteral("formLayout"));
        auto field = [&](const char *name, const QString &caption) {
            auto *edit = new QLineEdit(fmSetting);
            edit->setObjectName(QLatin1String(name));
            form->addRow(new QLabel(caption, fmSetting), edit);
            return edit;
        };
        leHostName = field("leHostName", QStringLiteral("服务器地址:"));
        lePort = field("lePort", QStringLiteral("端口:"));
        lePassword = field("lePassword", QStringLiteral("密码:"));
        leUser = field("leUser", QStringLiteral("用户名:"));
        lePassword->setEchoMode(QLineEdit::Password);
        fmSetting->setEnabled(false);
        gridLayout->addWidget(fmSetting, 1, 0);

        auto *buttons = new QHBoxLayout;
        buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
        buttons->addStretch();
        auto button = [&](const char *name, const QString &text) {
            auto *b = new QPushButton(text, view);
            b->setObjectName(QLatin1String(name));
            buttons->addWidget(b);
            return b;
        };
        pbTest = button("pbTest", QStringLiteral("测试"));
        pbOk = button("pbOk", QStringLiteral("确定"));
        pbCancel = button("pbCancel", QStringLiteral("取消"));
        gridLayout->addLayout(buttons, 2, 0);

        QMetaObject::connectSlotsByName(view);
    }
};

} // namespace Ui

RkProxyView::RkProxyView(QWidget *parent)
    : QWidget(parent), ui(new Ui::RkProxyView)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("代理设置"));
    connect(ui->bgProxyType, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &RkProxyView::onProxyTypeClicked);

    const QString type = readProxyType();
    if (type.isEmpty() || type == kNoProxy)
        ui->rbNoProxy->click();
    else if (type == kSock5Proxy)
        ui->rbSock5->click();
    else if (type == kHttpProxy)
        ui->rbHttp->click();
    else if (type == kSystemProxy)
        ui->rbSystem->click();
}

RkProxyView::~RkProxyView()
{
    qDebug() << "RkProxyView::~RkProxyView";
}

QString RkProxyView::settingsPath()
{
    return AppFolder::filePath(QStringLiteral("config/proxy.ini"));
}

QString RkProxyView::readProxyType()
{
    const QString path = settingsPath();
    if (!QFileInfo::exists(path))
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(kCurrentType).toString();
}

QNetworkProxy RkProxyView::proxyForType(const QString &type)
{
    if (type.isEmpty() || type == kNoProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    if (type == kSystemProxy)
        return systemProxy();

    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(type);
    QNetworkProxy proxy(type == kSock5Proxy ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy);
    proxy.setHostName(settings.value(QStringLiteral("hostName")).toString());
    proxy.setPort(quint16(settings.value(QStringLiteral("port")).toInt()));
    proxy.setUser(settings.value(QStringLiteral("user")).toString());
    // Older files hold the password as plain text: what does not decipher
    // is taken as it stands (and ciphered at the next save).
    const QString stored = settings.value(QStringLiteral("password")).toString();
    bool ok = false;
    const QString plain = ProxyCrypt::decrypt(stored, &ok);
    proxy.setPassword(ok ? plain : stored);
    return proxy;
}

QString RkProxyView::checkedType() const
{
    if (ui->rbSock5->isChecked())
        return kSock5Proxy;
    if (ui->rbHttp->isChecked())
        return kHttpProxy;
    if (ui->rbSystem->isChecked())
        return kSystemProxy;
    return kNoProxy;
}

void RkProxyView::onProxyTypeClicked(QAbstractButton *button)
{
    ui->fmSetting->setEnabled(button != ui->rbNoProxy && button != ui->rbSystem);
    ui->leHostName->clear();
    ui->lePassword->clear();
    ui->leUser->clear();
    ui->lePort->clear();
    showProxyFields();
}

void RkProxyView::showProxyFields()
{
    const QNetworkProxy proxy = proxyForType(checkedType());
    ui->leHostName->setText(proxy.hostName());
    ui->lePort->setText(proxy.port() ? QString::number(proxy.port()) : QString());
    ui->lePassword->setText(proxy.password());
    ui->leUser->setText(proxy.user());
}

QNetworkProxy RkProxyView::proxyFromForm() const
{
    if (ui->rbNoProxy->isChecked())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    if (ui->rbSystem->isChecked())
        return systemProxy();
    QNetworkProxy proxy(ui->rbSock5->isChecked() ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy);
    proxy.setHostName(ui->leHostName->text());
    proxy.setPort(quint16(ui->lePort->text().toUInt()));
    proxy.setUser(ui->leUser->text());
    proxy.setPassword(ui->lePassword->text());
    return proxy;
}

void RkProxyView::saveProxySettings(const QNetworkProxy &proxy)
{
    const QString type = checkedType();
    const QString path = settingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(kCurrentType, type);
    if (type == kSock5Proxy || type == kHttpProxy) {
        settings.beginGroup(type);
        settings.setValue(QStringLiteral("hostName"), proxy.hostName());
        settings.setValue(QStringLiteral("port"), int(proxy.port()));
        settings.setValue(QStringLiteral("user"), proxy.user());
        settings.setValue(QStringLiteral("password"), ProxyCrypt::encrypt(proxy.password()));
        settings.endGroup();
    }
    settings.sync();
}

void RkProxyView::on_pbOk_clicked()
{
    const QNetworkProxy proxy = proxyFromForm();
    saveProxySettings(proxy);
    QNetworkProxy::setApplicationProxy(proxy);
    close();
}

void RkProxyView::on_pbCancel_clicked()
{
    close();
}

void RkProxyView::on_pbTest_clicked()
{
    RkTestProxyDlg dialog;
    dialog.setProxy(proxyFromForm());
    dialog.exec();
}
