#pragma once

#include <rkcore/irkskin.h>

#include <QFrame>

class QLabel;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

// The about page: product line and version, the maker's links from
// "aboutus.ini", the libraries used (with the running Qt version) and the
// licence of the application folder's "LICENSE.txt". Its links take the
// colour that the skin's "about/about.css" gives each link label.
class RkAboutFm : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkAboutFm(QWidget *parent = nullptr);
    ~RkAboutFm() override;

    QWidget *widget() override;
    void loadSkin(const QVariant &style) override;

    // The colour a style sheet's rule for an object name sets; empty when
    // the sheet has no such rule or the rule no colour.
    static QString linkColor(const QString &styleSheet, const QString &objectName);

private:
    void buildForm();
    void openWebLink(const QString &link);
    void colourLink(QLabel *label, const QString &key, const QString &defaultValue);

    QLabel *m_logo;
    QLabel *m_company;
    QTabWidget *m_tabs;
    QLabel *m_url;
    QLabel *m_mail;
    QLabel *m_tel;
    QLabel *m_signature;
    QTableWidget *m_libs;
    QTextBrowser *m_license;
};
