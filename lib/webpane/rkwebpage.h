#pragma once

#include "webpane_global.h"

#include <QUrl>
#include <QWebEnginePage>

class QAuthenticator;
class QWebChannel;
class QWebEngineProfile;

// The page of a web page view. Its web channel carries the "RkCore" bridge
// only while the main frame shows a trusted page (resources, the
// local HTML folder, configured service hosts). Link clicks go to new tabs
// when the view asks for it; credentials are asked for; certificate errors
// are refused; console messages are logged.
class WEBPANE_EXPORT RkWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit RkWebPage(QObject *parent = nullptr);
    RkWebPage(QWebEngineProfile *profile, QObject *parent = nullptr);
    ~RkWebPage() override;

    // Detaches the web channel and attaches it again.
    void refreashWebChannel();
    // Whether a main-frame address may see the bridge.
    static bool isTrustedUrl(const QUrl &url);
    // The information texts of the credentials dialog (HTML-escaped).
    static QString authenticationText(const QString &realm, const QUrl &url);
    static QString proxyAuthenticationText(const QString &proxyHost);
    // The page script slotCallfromQt() runs.
    static QString callFromQtScript(const QString &name);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private slots:
    void handleAuthenticationRequired(const QUrl &requestUrl, QAuthenticator *auth);
    void handleProxyAuthenticationRequired(const QUrl &requestUrl, QAuthenticator *auth,
                                           const QString &proxyHost);
    // The name goes to the page; the password never does.
    void slotCallfromQt(const QString &name, const QString &passwd);

private:
    void setUp();
    void trustFor(const QUrl &url);
    bool askCredentials(const QString &info, QAuthenticator *auth);

    QWebChannel *m_channel = nullptr;
    bool m_bridged = false;
};
