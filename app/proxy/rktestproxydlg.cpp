#include "rktestproxydlg.h"

#include "rkbuf.h"

#include <finance/rkframecodec.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkhttp.h>

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kBlue = QStringLiteral("blue");
const QString kGreen = QStringLiteral("green");
const QString kRed = QStringLiteral("red");
const QString kReceived = QStringLiteral("#FF34B3");
const QString kTitle = QStringLiteral("代理测试");

QString hyphens(int count)
{
    return QString(count, QLatin1Char('-'));
}

} // namespace

namespace Ui {

class RkTestProxyDlg
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *fmTest = nullptr;
    QLabel *lbUserName_2 = nullptr;
    QLineEdit *leUrl = nullptr;
    QPushButton *pbVisit = nullptr;
    QLabel *lbUserName_3 = nullptr;
    QLineEdit *leSocketHost = nullptr;
    QLabel *lbUserName_4 = nullptr;
    QLineEdit *leSocketPort = nullptr;
    QPushButton *pbConnect = nullptr;
    QPlainTextEdit *plainTextEdit = nullptr;
    QPushButton *pbClear = nullptr;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("RkTestProxyDlg"));
        dialog->resize(523, 385);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        fmTest = new QFrame(dialog);
        fmTest->setObjectName(QStringLiteral("fmTest"));
        fmTest->setFrameShape(QFrame::StyledPanel);
        fmTest->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *rows = new QVBoxLayout(fmTest);
        rows->setObjectName(QStringLiteral("verticalLayout_2"));
        auto label = [&](const char *name, const QString &text) {
            auto *l = new QLabel(text, fmTest);
            l->setObjectName(QLatin1String(name));
            return l;
        };
        auto edit = [&](const char *name) {
            auto *e = new QLineEdit(fmTest);
            e->setObjectName(QLatin1String(name));
            return e;
        };
        auto button = [&](QWidget *parent, const char *name, const QString &text) {
            auto *b = new QPushButton(text, parent);
            b->setObjectName(QLatin1String(name));
            return b;
        };

        auto *urlRow = new QHBoxLayout;
        urlRow->setObjectName(QStringLiteral("horizontalLayout"));
        lbUserName_2 = label("lbUserName_2", QStringLiteral("Url: "));
        leUrl = edit("leUrl");
        pbVisit = button(fmTest, "pbVisit", QStringLiteral("访问"));
        urlRow->addWidget(lbUserName_2);
        urlRow->addWidget(leUrl);
        urlRow->addWidget(pbVisit);
        rows->addLayout(urlRow);

        auto *hostRow = new QHBoxLayout;
        hostRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        lbUserName_3 = label("lbUserName_3", QStringLiteral("Host:"));
        leSocketHost = edit("leSocketHost");
        lbUserName_4 = label("lbUserName_4", QStringLiteral("port："));
        leSocketPort = edit("leSocketPort");
        leSocketPort->setText(QStringLiteral("8110"));
        leSocketPort->setMaximumWidth(80);
        pbConnect = button(fmTest, "pbConnect", QStringLiteral("连接"));
        hostRow->addWidget(lbUserName_3);
        hostRow->addWidget(leSocketHost);
        hostRow->addWidget(lbUserName_4);
        hostRow->addWidget(leSocketPort);
        hostRow->addWidget(pbConnect);
        rows->addLayout(hostRow);
        verticalLayout->addWidget(fmTest);

        plainTextEdit = new QPlainTextEdit(dialog);
        plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
        plainTextEdit->setReadOnly(true);
        verticalLayout->addWidget(plainTextEdit);

        auto *clearRow = new QHBoxLayout;
        clearRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        clearRow->addStretch();
        pbClear = button(dialog, "pbClear", QStringLiteral("清空"));
        pbClear->setFixedWidth(60);
        clearRow->addWidget(pbClear);
        verticalLayout->addLayout(clearRow);

        QMetaObject::connectSlotsByName(dialog);
    }
};

} // namespace Ui

RkTestProxyDlg::RkTestProxyDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::RkTestProxyDlg)
{
    ui->setupUi(this);
    setWindowTitle(kTitle);
    // The initial addresses are settings of the deployment.
    RkCore *core = RkCore::instance();
    ui->leUrl->setText(
        core->value(QStringLiteral("servercfg.ini:ProxyTest/url"), QStringLiteral("http://www.baidu.com")).toString());
    ui->leSocketHost->setText(
        core->value(QStringLiteral("servercfg.ini:ProxyTest/host"), QStringLiteral("hq.pelidata.net")).toString());
}

RkTestProxyDlg::~RkTestProxyDlg()
{
    // A test still running ends here, while the log still exists.
    delete m_http;
    if (m_socket) {
        m_socket->disconnect();
        m_socket->abort();
        m_socket->deleteLater();
    }
}

void RkTestProxyDlg::setProxy(const QNetworkProxy &proxy)
{
    if (!(proxy == m_proxy))
        m_proxy = proxy;
    RkBuf buf;
    buf.debug() << m_proxy;
    showMsg(colored(kBlue, QStringLiteral("user selected proxy:") + QString::fromUtf8(buf.text())));
    showMsg(colored(kBlue, hyphens(54)));
}

QString RkTestProxyDlg::colored(const QString &color, const QString &message)
{
    return QStringLiteral("<font color='%1'> %2 </font>").arg(color, message.toHtmlEscaped());
}

void RkTestProxyDlg::showMsg(const QString &html)
{
    qDebug().noquote() << "-==>" << html;
    ui->plainTextEdit->appendHtml(html);
}

void RkTestProxyDlg::on_pbVisit_clicked()
{
    const QString address = ui->leUrl->text();
    if (address.isEmpty()) {
        QMessageBox::information(this, kTitle, QStringLiteral("please input url"), QMessageBox::Ok);
        return;
    }
    showMsg(colored(kBlue, hyphens(28)));
    showMsg(colored(kBlue, QStringLiteral("test http proxy,wait......")));

    // One test at a time: the button comes back when the reply has finished.
    ui->pbVisit->setEnabled(false);
    auto *manager = new QNetworkAccessManager(this);
    m_http = manager;
    manager->setProxy(m_proxy);
    QNetworkRequest request(QUrl::fromUserInput(address));
    request.setSslConfiguration(RkHttp::getSslConfig());
    QNetworkReply *reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, manager, reply, address] {
        if (reply->error() != QNetworkReply::NoError)
            showMsg(colored(kRed, QStringLiteral("visit %1 Error:%2").arg(address, reply->errorString())));
        else
            showMsg(colored(kGreen, QStringLiteral("visit %1 Successed!").arg(address)));
        reply->deleteLater();
        manager->deleteLater();
        ui->pbVisit->setEnabled(true);
    });
}

void RkTestProxyDlg::closeSocket()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    socket->disconnect();
    socket->disconnectFromHost();
    showMsg(QStringLiteral("disconnect from host...").toHtmlEscaped());
    if (socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(1000)) {
        showMsg(colored(kGreen, QStringLiteral("disconnected!")));
    } else {
        RkBuf buf;
        buf.debug() << "disconnect error:" << socket->errorString();
        showMsg(colored(kRed, QString::fromUtf8(buf.text())));
        socket->abort();
    }
    socket->setParent(nullptr);
    socket->deleteLater();
    m_socket = nullptr;
}

void RkTestProxyDlg::on_pbConnect_clicked()
{
    const QString host = ui->leSocketHost->text();
    const QString port = ui->leSocketPort->text();
    if (host.isEmpty() || port.isEmpty()) {
        QMessageBox::information(this, kTitle, QStringLiteral("host name or port is empty!"), QMessageBox::Ok);
        return;
    }
    closeSocket();

    m_verifyPending = true;
    m_heartbeats = 0;

    m_socket = new QTcpSocket(this);
    m_socket->setProxy(m_proxy);
    showMsg(colored(kBlue, hyphens(48)));
    showMsg(colored(kBlue, QStringLiteral("connect to %1:%2,wait......").arg(host, port)));
    connect(m_socket, &QTcpSocket::connected, this, &RkTestProxyDlg::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &RkTestProxyDlg::onDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &RkTestProxyDlg::onError);
    connect(m_socket, &QTcpSocket::readyRead, this, &RkTestProxyDlg::onReadyRead);
    m_socket->connectToHost(host, quint16(port.toUInt()), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void RkTestProxyDlg::onConnected()
{
    showMsg(colored(kBlue, QStringLiteral("has connected")));
    m_socket->write(RkFinance::greeting());
}

void RkTestProxyDlg::onDisconnected()
{
    showMsg(colored(kBlue, QStringLiteral("has disconnected")));
}

void RkTestProxyDlg::onError(QAbstractSocket::SocketError)
{
    showMsg(colored(kRed, QStringLiteral("proxy test error:") + m_socket->errorString()));
}

void RkTestProxyDlg::onReadyRead()
{
    const QByteArray packet = m_socket->readAll();
    showMsg(colored(kReceived, QStringLiteral("recv size::%1 ==>").arg(packet.size()))
            + QString::fromLatin1(packet.toHex()));

    if (m_verifyPending) {
        const QByteArray answer = RkFinance::verificationAnswer(packet, m_verifyText);
        if (answer.isEmpty()) {
            // Too short to hold a seed: nothing beyond the packet is read.
            showMsg(colored(kRed, QStringLiteral("validate package too short,size:%1").arg(packet.size())));
            return;
        }
        m_socket->write(answer);
        showMsg(colored(kBlue, QStringLiteral("send validate package,size:%1 ==>").arg(answer.size())
                                   + QString::fromLatin1(answer.toHex())));
        m_verifyPending = false;
    } else if (packet == RkFinance::verificationConfirmation()) {
        showMsg(colored(kGreen, QStringLiteral("verfy successed")));
        sendHeartbeat();
    } else if (packet == RkFinance::heartbeatFrame()) {
        QTcpSocket *socket = m_socket;
        QTimer::singleShot(m_heartbeatMs, socket, [this, socket] {
            if (socket == m_socket)
                sendHeartbeat();
        });
    }
}

void RkTestProxyDlg::sendHeartbeat()
{
    ++m_heartbeats;
    showMsg(colored(kBlue, QStringLiteral("send heartbeat:%1").arg(m_heartbeats)));
    m_socket->write(RkFinance::heartbeatFrame());
}

void RkTestProxyDlg::on_pbClear_clicked()
{
    ui->plainTextEdit->clear();
}

void RkTestProxyDlg::on_pbClose_clicked()
{
    close();
}
