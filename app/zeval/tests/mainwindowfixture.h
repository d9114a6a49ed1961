#pragma once

// Test pages for the main window: native pages published under page keys,
// as a data-terminal plug-in publishes its pages, so that open() creates
// them through the framework core.

#include <rkcore/irkabstractpage.h>
#include <rkcore/irkzoom.h>
#include <rkcore/rkiplugin.h>

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class TestPage : public QWidget, public IRkAbstractPage, public IRkZoom, public IRkAudioMuted
{
    Q_OBJECT
    Q_INTERFACES(IRkAbstractPage IRkZoom IRkAudioMuted)

public:
    TestPage() { created().append(this); }
    TestPage(const TestPage &)
        : TestPage()
    {
    }

    // Every page made so far, in order; deleted pages read as null.
    static QList<QPointer<TestPage>> &created()
    {
        static QList<QPointer<TestPage>> pages;
        return pages;
    }
    static TestPage *last() { return created().isEmpty() ? nullptr : created().last().data(); }

    QWidget *widget() override { return this; }
    void init(const QUrl &url, const QVariant &data) override
    {
        ++initCount;
        initUrl = url;
        initData = data;
        setPageUrl(url.toString());
    }
    QString signalTitleChanged() override { return QStringLiteral("2titleChanged(QString)"); }
    QString signalIconChanged() override { return QStringLiteral("2iconChanged(QIcon)"); }
    QString signalUrlChanged() override { return QStringLiteral("2urlChanged(QUrl)"); }

    void setZoomFactor(double factor) override
    {
        zoom = factor;
        ++zoomCalls;
    }
    double zoomFactor() override { return zoom; }
    void setAudioMuted(bool on) override
    {
        muted = on;
        ++muteCalls;
    }
    bool audioMuted() override { return muted; }

    int initCount = 0;
    QUrl initUrl;
    QVariant initData;
    double zoom = 0;
    int zoomCalls = 0;
    bool muted = false;
    int muteCalls = 0;

signals:
    void titleChanged(const QString &title);
    void iconChanged(const QIcon &icon);
    void urlChanged(const QUrl &url);
};

// A page whose class name marks it as an individual-detail page.
class IndividualDetailTestPage : public TestPage
{
    Q_OBJECT

public:
    IndividualDetailTestPage() = default;
    IndividualDetailTestPage(const IndividualDetailTestPage &)
        : TestPage()
    {
    }
};

Q_DECLARE_METATYPE(TestPage)
Q_DECLARE_METATYPE(IndividualDetailTestPage)

// Publishes the test pages under the page keys the main window opens.
class TestPagePublisher : public RkPlugin::IPlugin
{
    Q_OBJECT

public:
    bool initialize(const QStringList &, QString *) override
    {
        const int page = qRegisterMetaType<TestPage>("TestPage");
        const int detail = qRegisterMetaType<IndividualDetailTestPage>("IndividualDetailTestPage");
        for (const char *key : {"testpage", "pdfviewer", "marketboard", "compositepanel"})
            publish(QLatin1String(key), page);
        publish(QStringLiteral("individualdetail"), detail);
        return true;
    }
    void extensionsInitialized() override {}

private:
    void publish(const QString &key, int metaId)
    {
        auto *holder = new QObject;
        holder->setObjectName(key);
        holder->setProperty("metaId", metaId);
        addAutoReleasedObject(holder);
    }
};
