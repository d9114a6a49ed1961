#pragma once

#include "irkinterface.h"

#include <QDateTime>
#include <QIcon>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class IRkAbstractPagePrivate;

// Page interface: what the main window's tab stack needs of a page. Every
// operation but widget() has a default, so a page overrides only what it
// does itself.
//
// The signal operations return the signature of one of the page widget's
// own signals in the form string-based connections take (SIGNAL() gives
// "2iconChanged(QIcon)"), or an empty text when the page has no such signal:
//
//     connect(page->widget(), page->signalTitleChanged().toLatin1().constData(),
//             this, SLOT(handleTitleChanged(QString)));
//
// The default page remembers the URL, icon and title it is given, and the
// time of its last init() or refresh().
class RKCORE_EXPORT IRkAbstractPage : public IRkInterface
{
public:
    IRkAbstractPage();
    IRkAbstractPage(const IRkAbstractPage &other);
    IRkAbstractPage &operator=(const IRkAbstractPage &other);
    ~IRkAbstractPage() override;

    // Opens the page's URL; the default stores it with setPageUrl().
    virtual void init(const QUrl &url, const QVariant &data);
    virtual void refresh(const QUrl &url, const QVariant &data);

    virtual QString signalTitleChanged();
    virtual QString signalUrlChanged();
    virtual QString signalIconChanged();
    virtual QString signalLoadProgressChanged();
    virtual QString signalOpenNewUrl();

    virtual QString pageUrl();
    virtual QIcon icon();
    virtual QString title();
    virtual QDateTime lastVisited();
    virtual void setPageUrl(const QString &url);
    virtual void setIcon(const QIcon &icon);
    virtual void setTitle(const QString &title);

private:
    std::unique_ptr<IRkAbstractPagePrivate> d;
};

Q_DECLARE_INTERFACE(IRkAbstractPage, RK_IID_ABSTRACTPAGE)
