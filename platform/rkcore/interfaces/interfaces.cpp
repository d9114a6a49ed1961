#include "irkabstractpage.h"
#include "irkdictmanger.h"
#include "irkinterface.h"
#include "irknavigation.h"
#include "irkskin.h"

#include "../kernel/rkcore.h"

#include <QMetaEnum>
#include <QWidget>

IRkInterface::~IRkInterface() = default;

// ---- IRkSkin

IRkSkin::IRkSkin(const IRkSkin &other)
    : IRkInterface(other)
{
}

IRkSkin &IRkSkin::operator=(const IRkSkin &)
{
    return *this; // the registration belongs to the object, not its value
}

IRkSkin::~IRkSkin()
{
    RkCore::forgetView(this);
}

void IRkSkin::loadSkin(const QVariant &style)
{
    if (!style.isValid())
        return;
    if (QWidget *w = widget())
        w->setStyleSheet(style.toString());
}

// ---- IRkAbstractPage

class IRkAbstractPagePrivate
{
public:
    QString url;
    QIcon icon;
    QString title;
    QDateTime lastVisited;
};

IRkAbstractPage::IRkAbstractPage()
    : d(new IRkAbstractPagePrivate)
{
}

// A copy is a new page: it starts empty.
IRkAbstractPage::IRkAbstractPage(const IRkAbstractPage &other)
    : IRkInterface(other), d(new IRkAbstractPagePrivate)
{
}

IRkAbstractPage &IRkAbstractPage::operator=(const IRkAbstractPage &)
{
    return *this;
}

IRkAbstractPage::~IRkAbstractPage() = default;

void IRkAbstractPage::init(const QUrl &url, const QVariant &)
{
    d->lastVisited = QDateTime::currentDateTime();
    if (url.isValid())
        setPageUrl(url.toString());
}

void IRkAbstractPage::refresh(const QUrl &, const QVariant &)
{
    d->lastVisited = QDateTime::currentDateTime();
}

QString IRkAbstractPage::signalTitleChanged() { return QString(); }
QString IRkAbstractPage::signalUrlChanged() { return QString(); }
QString IRkAbstractPage::signalIconChanged() { return QString(); }
QString IRkAbstractPage::signalLoadProgressChanged() { return QString(); }
QString IRkAbstractPage::signalOpenNewUrl() { return QString(); }
QString IRkAbstractPage::pageUrl() { return d->url; }
QIcon IRkAbstractPage::icon() { return d->icon; }
QString IRkAbstractPage::title() { return d->title; }
QDateTime IRkAbstractPage::lastVisited() { return d->lastVisited; }
void IRkAbstractPage::setPageUrl(const QString &url) { d->url = url; }
void IRkAbstractPage::setIcon(const QIcon &icon) { d->icon = icon; }
void IRkAbstractPage::setTitle(const QString &title) { d->title = title; }

// ---- IRkNavigation

bool IRkNavigation::hasBack() { return false; }
void IRkNavigation::goBack() {}
bool IRkNavigation::hasForward() { return false; }
void IRkNavigation::goForward() {}
void IRkNavigation::goHome() {}
void IRkNavigation::stop() {}
QStringList IRkNavigation::getForwardList() { return QStringList(); }
QStringList IRkNavigation::getBackList() { return QStringList(); }
void IRkNavigation::refresh(const QUrl &, const QVariant &) {}
QString IRkNavigation::signalNavIconEnabledChanged() { return QString(); }

IRkNavigation::NavAction IRkNavigation::navActionForName(const char *name, bool *ok)
{
    const QMetaEnum e = QMetaEnum::fromType<NavAction>();
    bool found = false;
    const int value = name ? e.keyToValue(name, &found) : -1;
    if (ok)
        *ok = found;
    return found ? NavAction(value) : Forward;
}

// ---- IRkDictManger

IRkDictManger::IRkDictManger(QObject *parent)
    : QObject(parent)
{
}

IRkDictManger::~IRkDictManger() = default;

BaseDictData IRkDictManger::getBaseCodeInfoByKey(const QString &)
{
    return BaseDictData();
}
