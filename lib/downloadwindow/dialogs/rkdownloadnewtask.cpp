#include "rkdownloadnewtask.h"

#include "../manager/rkdownloadmananger.h"
#include "rknewtaskview.h"

#include <rkcore/rkcore.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>

namespace downloadwindow {

bool schemeLooksWeb(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme.contains(QLatin1String("http")) || scheme.contains(QLatin1String("https"))
           || scheme.contains(QLatin1String("ftp"));
}

QString cutClipboardText(const QString &text)
{
    QString out = text;
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('\''), QLatin1Char('"'), QLatin1Char('>')}) {
        const int at = out.indexOf(c);
        if (at >= 0)
            out = out.left(at);
    }
    return out;
}

} // namespace downloadwindow

RkDownloadNewTask::RkDownloadNewTask(QWidget *parent)
    : RkBaseDlgFrame(parent)
    , m_clipboard(QApplication::clipboard())
{
    setTitleName(QStringLiteral("新建任务"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/basedlgframe.css"));
    connect(m_clipboard, &QClipboard::dataChanged, this, &RkDownloadNewTask::acceptClipboard);
}

RkNewTaskView *RkDownloadNewTask::form() const
{
    return findChild<RkNewTaskView *>();
}

QWidget *RkDownloadNewTask::createMiddleContainter()
{
    auto *view = new RkNewTaskView;
    connect(view, &RkNewTaskView::signalButtonStateChanged, this, [this](bool enable) {
        for (QPushButton *b : findChildren<QPushButton *>(QStringLiteral("taskbutton"))) {
            if (b->property("index").toInt() != 2)
                b->setEnabled(enable);
        }
    });
    return view;
}

QWidget *RkDownloadNewTask::createBottomContainter()
{
    auto *w = new QWidget(this);
    w->setStyleSheet(styleSheet());
    auto *l = new QHBoxLayout(w);
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QStringList texts{QStringLiteral("直接打开"), QStringLiteral("开始下载"), QStringLiteral("取消")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new QPushButton(texts.at(i), w);
        b->setObjectName(QStringLiteral("taskbutton"));
        b->setProperty("index", i);
        b->setFixedSize(88, 31);
        b->setStyleSheet(styleSheet());
        b->setEnabled(i == 2);
        connect(b, &QPushButton::clicked, this, &RkDownloadNewTask::slotButtonClicked);
        l->addWidget(b);
    }
    l->setSpacing(20);
    l->setContentsMargins(14, 8, 14, 8);
    return w;
}

void RkDownloadNewTask::acceptClipboard()
{
    const QMimeData *data = m_clipboard ? m_clipboard->mimeData() : nullptr;
    if (!data || !data->hasText())
        return;
    const QString text = downloadwindow::cutClipboardText(data->text());
    qDebug() << "RkDownloadNewTask::acceptClipboard" << text;
    RkNewTaskView *view = form();
    if (view && downloadwindow::schemeLooksWeb(QUrl(text, QUrl::TolerantMode)))
        view->setUrlText(text);
}

bool RkDownloadNewTask::checkUrl(QUrl &url, QString &tag)
{
    RkNewTaskView *view = form();
    if (!view)
        return false;
    const QString text = view->urlText();
    tag = view->nameText();
    qDebug() << "RkDownloadNewTask::checkUrl" << text << tag;
    if (text.isEmpty())
        return false;
    url = QUrl(text, QUrl::TolerantMode);
    return downloadwindow::schemeLooksWeb(url);
}

void RkDownloadNewTask::clearAllText()
{
    if (RkNewTaskView *view = form())
        view->clearText();
}

void RkDownloadNewTask::slotButtonClicked()
{
    auto *b = qobject_cast<QPushButton *>(sender());
    if (!b)
        return;
    const int index = b->property("index").toInt();
    qDebug() << "RkDownloadNewTask::slotButtonClicked" << index;
    if (index != 0 && index != 1) {
        emit signalCloseWindow();
        return;
    }
    QUrl url;
    QString tag;
    if (checkUrl(url, tag)) {
        qDebug() << "this is Vaild url:" << url << tag;
        emit signalStartToDownload(url, tag, index == 0);
        clearAllText();
        emit signalCloseWindow();
        return;
    }
    downloadwindow::runConfirmation(RkDownloadMananger::instance()->getDownloadWindow(), true,
                                    [](RkDeleteDialg *dialog) {
                                        dialog->setTitleName(QStringLiteral("下载链接"));
                                        dialog->updateContents(QStringLiteral("您输入的URL不正确,请重新输入"), false);
                                    });
}

void RkDownloadNewTask::showEvent(QShowEvent *event)
{
    RkBaseDlgFrame::showEvent(event);
    acceptClipboard();
}

void RkDownloadNewTask::closeEvent(QCloseEvent *event)
{
    qDebug() << "RkDownloadNewTask::closeEvent";
    RkBaseDlgFrame::closeEvent(event);
}
