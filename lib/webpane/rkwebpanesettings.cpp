#include "rkwebpanesettings.h"

#include "rkwebpane.h"

#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkshadow.h>

#include <QCheckBox>
#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>

namespace {

QHBoxLayout *row(QVBoxLayout *column)
{
    auto *layout = new QHBoxLayout;
    column->addLayout(layout);
    return layout;
}

template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpacerItem *spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Binds a button of the form by name; a missing one is skipped with a
// warning, the others still work.
template<typename Button, typename Signal, typename Slot>
void bind(QWidget *form, const char *name, Signal signal, QObject *context, Slot slot)
{
    auto *button = form->findChild<Button *>(QLatin1String(name));
    if (!button) {
        qWarning() << "not found " << name << " with typename:"
                   << Button::staticMetaObject.className();
        return;
    }
    QObject::connect(button, signal, context, slot);
}

} // namespace

RkWebPaneSettings::RkWebPaneSettings(QWidget *parent)
    : QFrame(parent)
{
    setFixedSize(400, 260);
    setStyleSheet(QString());
    setLineWidth(1);
    setWindowTitle(QStringLiteral("Frame"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *heading = named(new QLabel(QStringLiteral("  网页组件设置"), this), "lbTitle");
    heading->setFixedHeight(30);
    grid->addWidget(heading, 0, 0);
    auto *frame = named(new QFrame(this), "frame");
    frame->setMinimumSize(360, 150);
    frame->setMaximumSize(3600, 2000);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    grid->addWidget(frame, 1, 0);
    auto *column = new QVBoxLayout(frame);

    QHBoxLayout *r1 = row(column);
    r1->setSpacing(6);
    auto *titleLabel = named(new QLabel(QStringLiteral("标题："), frame), "lblTitle");
    m_title = named(new QLineEdit(frame), "leTitle");
    m_showTitle = named(new QCheckBox(QStringLiteral("显示标题"), frame), "cbIsShowTitle");
    r1->addWidget(titleLabel);
    r1->addWidget(m_title);
    r1->addWidget(m_showTitle);
    titleLabel->hide();
    m_title->hide();
    m_showTitle->hide();

    QHBoxLayout *r2 = row(column);
    r2->addWidget(named(new QLabel(QStringLiteral("地址："), frame), "label_2"));
    m_url = named(new QLineEdit(frame), "leUrl");
    m_url->setFrame(true);
    m_url->setClearButtonEnabled(true);
    m_url->setPlaceholderText(QStringLiteral("http://"));
    r2->addWidget(m_url);

    QHBoxLayout *r3 = row(column);
    m_newTab = named(new QCheckBox(QStringLiteral("强制所有的连接都在新标签页中打开"), frame),
                     "cbOpenInNewTab");
    m_newTab->setAutoFillBackground(false);
    r3->addWidget(m_newTab);
    r3->addItem(spacer());

    QHBoxLayout *r4 = row(column);
    m_hideScrollBars = named(new QCheckBox(QStringLiteral("隐藏滚动条"), frame), "cbHideScrollBars");
    r4->addWidget(m_hideScrollBars);
    r4->addItem(spacer());

    QHBoxLayout *r5 = row(column);
    r5->setSpacing(0);
    m_autoRefresh = named(new QCheckBox(QStringLiteral("自动刷新"), frame), "cbAutoRefresh");
    m_seconds = named(new QSpinBox(frame), "sbSeconds");
    m_seconds->setMinimumWidth(80);
    m_seconds->setMaximumWidth(100);
    m_seconds->setRange(10, 1000000000);
    m_seconds->setValue(300);
    r5->addWidget(m_autoRefresh);
    r5->addWidget(m_seconds);
    r5->addItem(spacer());

    QHBoxLayout *r6 = row(column);
    r6->addItem(spacer());
    r6->addWidget(named(new QPushButton(QStringLiteral("确定"), frame), "pbOk"));
    r6->addWidget(named(new QPushButton(QStringLiteral("取消"), frame), "pbCancel"));
}

QString RkWebPaneSettings::url() const { return m_url->text(); }
void RkWebPaneSettings::setUrl(const QString &url)
{
    if (m_url->text() != url)
        m_url->setText(url);
}
QString RkWebPaneSettings::title() const { return m_title->text(); }
void RkWebPaneSettings::setTitle(const QString &title)
{
    if (m_title->text() != title)
        m_title->setText(title);
}
bool RkWebPaneSettings::isShowTitle() const { return m_showTitle->isChecked(); }
void RkWebPaneSettings::setShowTitle(bool show) { m_showTitle->setChecked(show); }
bool RkWebPaneSettings::openInNewTab() const { return m_newTab->isChecked(); }
void RkWebPaneSettings::setOpenInNewTab(bool on) { m_newTab->setChecked(on); }
bool RkWebPaneSettings::hideScrollBars() const { return m_hideScrollBars->isChecked(); }
void RkWebPaneSettings::setHideScrollBars(bool hide) { m_hideScrollBars->setChecked(hide); }
bool RkWebPaneSettings::autoRefresh() const { return m_autoRefresh->isChecked(); }
int RkWebPaneSettings::seconds() const { return m_seconds->value(); }
void RkWebPaneSettings::setAutoRefresh(bool on, int seconds)
{
    m_autoRefresh->setChecked(on);
    m_seconds->setValue(seconds);
}

void RkWebPaneSettings::runFor(RkWebPane *view, const std::function<void(RkWebPaneSettings *)> &hook)
{
    auto *form = new RkWebPaneSettings;
    const QUrl current = view->url();
    form->setUrl(current.isValid() ? current.toString() : RkWebPane::searchPrefix().section(QLatin1Char('/'), 0, 2));
    form->setHideScrollBars(view->hideScrollBars());
    form->setOpenInNewTab(view->openInNewTab());
    form->setTitle(view->pageTitle());
    form->setShowTitle(view->showTitle());
    form->setAutoRefresh(view->autoRefresh(), view->refreshSeconds());

    auto *dialog = new RkAdWidget<QDialog>();
    dialog->setShadowStyle(QStringLiteral("background-color:#636363;border:none;border-radius: 0px;"));
    dialog->setShadowMargin(0);
    dialog->setShadowRadius(0);
    auto *helper = new RkFramelessHelper(dialog);
    dialog->initContentWithWidget(form, [&] {
        helper->activateOn(dialog);
        helper->setWidgetMovable(true, 30);
        helper->setWidgetResizable(false);
        bind<QPushButton>(form, "pbCancel", &QPushButton::clicked, dialog, [dialog] { dialog->accept(); });
        bind<QPushButton>(form, "pbOk", &QPushButton::clicked, dialog, [view, form, dialog] {
            view->setHideScrollBarsFlag(form->hideScrollBars());
            view->setOpenInNewTab(form->openInNewTab());
            view->setPageUrl(form->url());
            view->setPageTitle(form->title());
            view->setShowTitle(form->isShowTitle());
            view->setAutoRefresh(form->autoRefresh(), form->seconds());
            dialog->accept();
        });
        bind<QCheckBox>(form, "cbOpenInNewTab", &QCheckBox::clicked, view,
                        [view](bool on) { view->setOpenInNewTab(on); });
        bind<QCheckBox>(form, "cbAutoRefresh", &QCheckBox::clicked, view,
                        [view](bool on) { view->setAutoRefresh(on, view->refreshSeconds()); });
        bind<QCheckBox>(form, "cbHideScrollBars", &QCheckBox::clicked, view,
                        [view](bool on) { view->setHideScrollBars(on); });
    });
    dialog->setFixedSize(400, 260);
    dialog->setModal(true);
    if (hook)
        QTimer::singleShot(0, dialog, [hook, form] { hook(form); });
    dialog->exec();
    delete helper;
    delete dialog;
}
