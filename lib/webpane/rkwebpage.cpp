#include "rkwebpage.h"

#include "rkweblog.h"
#include "rkwebobj.h"

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>

#include <QAuthenticator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

Q_LOGGING_CATEGORY(webLog, "web")

RkWebPage::RkWebPage(QObject *parent)
    : QWebEnginePage(parent)
{
    setUp();
}

RkWebPage::RkWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    setUp();
}

RkWebPage::~RkWebPage() = default;

void RkWebPage::setUp()
{
    m_channel = new QWebChannel(this);
    setWebChannel(m_channel, QWebEngineScript::MainWorld);
    connect(this, &QWebEnginePage::authenticationRequired, this,
            &RkWebPage::handleAuthenticationRequired);
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            &RkWebPage::handleProxyAuthenticationRequired);
    connect(this, &QWebEnginePage::loadFinished, this, [this] {
        if (icon().isNull())
            emit iconChanged(QIcon());
    });
}

bool RkWebPage::isTrustedUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (url.isLocalFile()) {
        const QString html = QDir(RkCfg::instance()->cleanPath(QStringLiteral("ap:html"))).canonicalPath();
        const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
        return !html.isEmpty() && file.startsWith(html + QLatin1Char('/'));
    }
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) {
        // "servercfg.ini:Web/trustedHosts": the service hosts whose pages
        // may use the bridge (exact host names, or "host:port").
        const QStringList hosts =
            RkCore::instance()->value(QStringLiteral("servercfg.ini:Web/trustedHosts")).toStringList();
        const QString host = url.host().toLower();
        const QString hostPort = host + QLatin1Char(':') + QString::number(url.port(scheme == QLatin1String("https") ? 443 : 80));
        for (const QString &entry : hosts) {
            const QString e = entry.trimmed().toLower();
            if (!e.isEmpty() && (e == host || e == hostPort))
                return true;
        }
    }
    return false;
}

void RkWebPage::trustFor(const QUrl &url)
{
    const bool trusted = isTrustedUrl(url);
    if (trusted == m_bridged)
        return;
    m_bridged = trusted;
    // The channel stays (the engine keeps its transport in a page once it
    // had one); the bridge object joins or leaves it.
    if (trusted)
        m_channel->registerObject(QStringLiteral("RkCore"), RkWebObj::instance());
    else
        m_channel->deregisterObject(RkWebObj::instance());
}

void RkWebPage::refreashWebChannel()
{
    setWebChannel(nullptr);
    setWebChannel(m_channel, QWebEngineScript::MainWorld);
}

void RkWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                         const QString &message, int lineNumber,
                                         const QString &sourceID)
{
    qCDebug(webLog) << level << " message " << message << " lineNumber " << lineNumber
                    << "sourceID " << sourceID;
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

bool RkWebPage::certificateError(const QWebEngineCertificateError &)
{
    return false;
}

bool RkWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    qCDebug(webLog) << "acceptNavigationRequest====>" << url << type << isMainFrame;
    if (type == NavigationTypeLinkClicked) {
        auto *host = qobject_cast<QWebEngineView *>(view());
        if (host && host->property("openInNewTab").toBool()) {
            qCDebug(webLog) << "acceptNavigationRequest====>2:" << url;
            QMetaObject::invokeMethod(host->window(), "open", Qt::AutoConnection,
                                      Q_ARG(QUrl, url));
            return false;
        }
    }
    if (isMainFrame)
        trustFor(url);
    return true;
}

QString RkWebPage::authenticationText(const QString &realm, const QUrl &url)
{
    return QStringLiteral("Enter username and password for \"%1\" at %2")
        .arg(realm.toHtmlEscaped(), url.toString().toHtmlEscaped());
}

QString RkWebPage::proxyAuthenticationText(const QString &proxyHost)
{
    return QStringLiteral("Connect to proxy \"%1\" using:").arg(proxyHost.toHtmlEscaped());
}

bool RkWebPage::askCredentials(const QString &info, QAuthenticator *auth)
{
    QWidget *top = view() ? view()->window() : nullptr;
    QDialog dialog(top);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setObjectName(QStringLiteral("PasswordDialog"));
    dialog.resize(399, 148);
    dialog.setWindowTitle(QStringLiteral("Authentication Required"));
    auto *grid = new QGridLayout(&dialog);
    auto *icon = new QLabel(&dialog);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);
    auto *infoLabel = new QLabel(info, &dialog);
    infoLabel->setWordWrap(true);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(infoLabel, 0, 1);
    auto *user = new QLineEdit(&dialog);
    auto *password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(QStringLiteral("Username:"), &dialog), 1, 0);
    grid->addWidget(user, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password:"), &dialog), 2, 0);
    grid->addWidget(password, 2, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
    if (dialog.exec() != QDialog::Accepted) {
        *auth = QAuthenticator();
        return false;
    }
    auth->setUser(user->text());
    auth->setPassword(password->text());
    return true;
}

void RkWebPage::handleAuthenticationRequired(const QUrl &requestUrl, QAuthenticator *auth)
{
    askCredentials(authenticationText(auth->realm(), requestUrl), auth);
}

void RkWebPage::handleProxyAuthenticationRequired(const QUrl &, QAuthenticator *auth,
                                                  const QString &proxyHost)
{
    askCredentials(proxyAuthenticationText(proxyHost), auth);
}

QString RkWebPage::callFromQtScript(const QString &name)
{
    return QStringLiteral("updateNowTime(%1);").arg(jsonValueText(name));
}

void RkWebPage::slotCallfromQt(const QString &name, const QString &passwd)
{
    Q_UNUSED(passwd)
    runJavaScript(callFromQtScript(name));
}
