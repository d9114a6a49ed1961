#pragma once

#include "proxy_global.h"

#include <QNetworkProxy>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace Ui {
class RkProxyView;
}

// The proxy settings window: the kind (none, SOCKS5, HTTP, the system's),
// server, port, password and user name of the two server kinds, a test and
// OK/Cancel. The file config/proxy.ini of the application folder keeps the
// confirmed kind and one section per server kind; OK saves and applies.
class PROXY_EXPORT RkProxyView : public QWidget
{
    Q_OBJECT

public:
    explicit RkProxyView(QWidget *parent = nullptr);
    ~RkProxyView() override;

    // The confirmed kind ("NoProxy", "Sock5Proxy", "HttpProxy",
    // "SystemProxy" or another section name); empty without a file.
    static QString readProxyType();
    // The proxy of a kind: none, the system's first proxy for an empty
    // query, or the stored values of the section of that name.
    static QNetworkProxy proxyForType(const QString &type);
    // config/proxy.ini under the application folder.
    static QString settingsPath();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbTest_clicked();

private:
    void onProxyTypeClicked(QAbstractButton *button);
    void showProxyFields();
    QNetworkProxy proxyFromForm() const;
    void saveProxySettings(const QNetworkProxy &proxy);
    QString checkedType() const;

    std::unique_ptr<Ui::RkProxyView> ui;
};
