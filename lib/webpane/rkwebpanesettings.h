#pragma once

#include "webpane_global.h"

#include <QFrame>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RkWebPane;

// The settings form of a web page: its address, links in new tabs, scroll
// bars and periodic reload.
class WEBPANE_EXPORT RkWebPaneSettings : public QFrame
{
    Q_OBJECT
public:
    explicit RkWebPaneSettings(QWidget *parent = nullptr);

    QString url() const;
    void setUrl(const QString &url);
    QString title() const;
    void setTitle(const QString &title);
    bool isShowTitle() const;
    void setShowTitle(bool show);
    bool openInNewTab() const;
    void setOpenInNewTab(bool on);
    bool hideScrollBars() const;
    void setHideScrollBars(bool hide);
    bool autoRefresh() const;
    int seconds() const;
    void setAutoRefresh(bool on, int seconds);

    // Fills a form from the view, binds it and runs it in a frameless
    // dialog (modal); hook, when given, runs once the dialog is up (tests).
    static void runFor(RkWebPane *view, const std::function<void(RkWebPaneSettings *)> &hook = {});

private:
    QLineEdit *m_title;
    QCheckBox *m_showTitle;
    QLineEdit *m_url;
    QCheckBox *m_newTab;
    QCheckBox *m_hideScrollBars;
    QCheckBox *m_autoRefresh;
    QSpinBox *m_seconds;
};
