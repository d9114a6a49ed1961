#include "rkdownloaditem.h"

#include "../http/downloadinfo.h"
#include "../http/httpdownloadmanager.h"
#include "../manager/rkdownloadmananger.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPixmap rowPixmap(const QIcon &icon, bool grey)
{
    QPixmap pm = icon.pixmap(48, 48);
    if (pm.isNull())
        return pm;
    pm = pm.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!grey)
        return pm;
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int g = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
            line[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    return QPixmap::fromImage(img);
}

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

AbstractItem::AbstractItem(QWidget *parent)
    : QFrame(parent)
{
}

// ---- running view

RkDownloadingItem::RkDownloadingItem(QWidget *parent)
    : AbstractItem(parent)
{
    setObjectName(QStringLiteral("RkDownloadingItem"));
    setWindowTitle(QStringLiteral("Frame"));
    setFixedHeight(80);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(14);
    int left = 0, top = 0, right = 0, bottom = 0;
    row->getContentsMargins(&left, &top, &right, &bottom);
    row->setContentsMargins(left, 6, 20, 6);
    m_icon = new QLabel(QStringLiteral("ICON"), this);
    m_icon->setObjectName(QStringLiteral("fileIcon"));
    m_icon->setFixedSize(36, 36);
    row->addWidget(m_icon);
    auto *col = new QVBoxLayout;
    col->setObjectName(QStringLiteral("verticalLayout"));
    col->setSpacing(6);
    col->setContentsMargins(0, 0, 0, 14);
    auto *line = new QHBoxLayout;
    line->setObjectName(QStringLiteral("horizontalLayout_2"));
    line->setSpacing(0);
    m_name = new QLabel(QStringLiteral("文件名"), this);
    m_name->setObjectName(QStringLiteral("fileName"));
    m_name->setCursor(Qt::PointingHandCursor);
    line->addWidget(m_name);
    line->addItem(new QSpacerItem(100, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *tipsLine = new QHBoxLayout;
    tipsLine->setObjectName(QStringLiteral("horizontalLayout"));
    tipsLine->setSpacing(10);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("speedAndLeftTime"));
    m_tips->setMinimumWidth(260);
    m_tips->setAlignment(Qt::AlignCenter);
    tipsLine->addWidget(m_tips);
    line->addLayout(tipsLine);
    col->addLayout(line);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setFixedHeight(3);
    m_bar->setMaximum(100);
    m_bar->setValue(2);
    m_bar->setTextVisible(false);
    col->addWidget(m_bar);
    row->addLayout(col);
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pauseResume = new QPushButton(this);
    m_pauseResume->setObjectName(QStringLiteral("pauseResumeButton"));
    m_pauseResume->setFixedSize(16, 16);
    row->addWidget(m_pauseResume);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFixedSize(16, 16);
    row->addWidget(close);
    m_pauseResume->setProperty("downstatus", 0);
    m_bar->setProperty("downstatus", 1);
    QMetaObject::connectSlotsByName(this);
}

void RkDownloadingItem::on_pauseResumeButton_clicked()
{
    m_pause = m_pause ? 0 : 1;
    emit signalPauseResume(m_pause);
}

void RkDownloadingItem::on_closeButton_clicked()
{
    emit signalCloseThisItem();
}

void RkDownloadingItem::updateData(const tagDownloadItemInfo &info)
{
    if (m_icon->pixmap(Qt::ReturnByValue).isNull()) {
        const QPixmap pm = rowPixmap(info.icon, false);
        if (!pm.isNull())
            m_icon->setPixmap(pm);
    }
    if (m_name->text() != info.fileName)
        m_name->setText(info.fileName);
    if (m_pauseResume->property("downstatus").toInt() != info.state) {
        m_pauseResume->setProperty("downstatus", info.state);
        m_pause = info.state;
        m_bar->setProperty("downstatus", info.state);
        qDebug() << "RkDownloadingItem::updateData state" << info.state;
        repolish(m_pauseResume);
        repolish(m_bar);
    }
    m_info = info;
    if (info.totalValue == -1) {
        m_bar->setValue(0);
    } else if (info.totalValue != 0) {
        const int percent = int(double(info.curValue) / double(info.totalValue) * 100);
        if (percent >= 0 && percent <= 100 && percent != m_bar->value())
            m_bar->setValue(percent);
    }
    m_tips->setText(info.tips);
}

// ---- finished view

RkDownloadedItem::RkDownloadedItem(QWidget *parent)
    : AbstractItem(parent)
{
    setObjectName(QStringLiteral("RkDownloadedItem"));
    setWindowTitle(QStringLiteral("Frame"));
    setFixedHeight(80);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(14);
    grid->setContentsMargins(10, 6, 20, 6);
    m_icon = new QLabel(QStringLiteral("ICON"), this);
    m_icon->setObjectName(QStringLiteral("fileIcon"));
    m_icon->setFixedSize(36, 36);
    grid->addWidget(m_icon, 0, 0);
    auto *col = new QVBoxLayout;
    col->setSpacing(6);
    m_name = new QLabel(QStringLiteral("文件名"), this);
    m_name->setObjectName(QStringLiteral("fileName"));
    col->addWidget(m_name);
    auto *line = new QHBoxLayout;
    m_size = new QLabel(QStringLiteral("文件大小"), this);
    m_size->setObjectName(QStringLiteral("fileSize"));
    line->addWidget(m_size);
    m_status = new QLabel(QStringLiteral("下载状态"), this);
    m_status->setObjectName(QStringLiteral("downstatus"));
    m_status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    line->addWidget(m_status);
    col->addLayout(line);
    grid->addLayout(col, 0, 1);
    grid->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    auto *openFile = new QToolButton(this);
    openFile->setObjectName(QStringLiteral("openfile"));
    openFile->setText(QStringLiteral("打开"));
    grid->addWidget(openFile, 0, 3);
    auto *openFolder = new QToolButton(this);
    openFolder->setObjectName(QStringLiteral("openfolder"));
    openFolder->setText(QStringLiteral("文件夹"));
    grid->addWidget(openFolder, 0, 4);
    auto *options = new QToolButton(this);
    options->setObjectName(QStringLiteral("options"));
    options->setFixedWidth(15);
    grid->addWidget(options, 0, 5);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFixedSize(16, 16);
    grid->addWidget(close, 0, 6);

    RkCore *core = RkCore::instance();
    options->setIcon(QIcon(core->getCurrentSkinPath(QStringLiteral("dlg/pulldown.png"))));
    options->setToolButtonStyle(Qt::ToolButtonIconOnly);
    openFolder->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    openFolder->setIcon(QIcon(core->getCurrentSkinPath(QStringLiteral("file_close.png"))));
    openFile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    openFile->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_name->setProperty("delete", true);
    m_name->setCursor(Qt::PointingHandCursor);

    m_menu = new RkCustomMenu(this);
    m_menu->addAction(QStringLiteral("重新下载"), this, [this] {
        RkDownloadMananger::instance()->download(QUrl(m_info.url), QString(), false);
    });
    m_menu->addAction(QStringLiteral("拷贝链接"), this,
                      [this] { QApplication::clipboard()->setText(m_info.url); });
    m_menu->addAction(QStringLiteral("删除文件"), this, [this] { emit signalCloseThisItem(); });
    m_menu->addAction(QStringLiteral("打开下载页"), this, [this] {
        // The main window also runs internal commands: web pages only.
        if (!downloadwindow::isWebPageUrl(m_info.url)) {
            qWarning() << "RkDownloadedItem: not a web page:" << m_info.url;
            return;
        }
        if (QWidget *main = RkCore::instance()->mainWindow())
            QMetaObject::invokeMethod(main, "openStringUrl", Q_ARG(QString, m_info.url));
    });
    options->setMenu(m_menu);
    options->setPopupMode(QToolButton::MenuButtonPopup);
    QMetaObject::connectSlotsByName(this);
}

void RkDownloadedItem::on_closeButton_clicked()
{
    emit signalCloseThisItem();
}

void RkDownloadedItem::on_openfile_clicked()
{
    emit signalOpenExplorer(OpenFile);
}

void RkDownloadedItem::on_openfolder_clicked()
{
    emit signalOpenExplorer(OpenFolder);
}

void RkDownloadedItem::updateData(const tagDownloadItemInfo &info)
{
    const bool exists = QFileInfo::exists(info.filePath);
    QFont font = m_name->font();
    font.setStrikeOut(!exists);
    m_name->setFont(font);
    m_name->setText(info.fileName);
    m_name->setProperty("delete", !exists);
    repolish(m_name);
    if (m_icon->pixmap(Qt::ReturnByValue).isNull()) {
        const QPixmap pm = rowPixmap(info.icon, !exists);
        if (!pm.isNull())
            m_icon->setPixmap(pm);
    }
    m_size->setText(HttpDownloadManager::formatFileSize(info.totalValue));
    if (!exists)
        m_status->setText(QStringLiteral("文件已删除"));
    else if (info.state == 2)
        m_status->setText(QStringLiteral("下载完成"));
    else
        m_status->setText(QStringLiteral("下载失败"));
    m_info = info;
}

// ---- row

RkDownloadItem::RkDownloadItem(QWidget *parent)
    : AbstractItem(parent)
{
    m_stack = new QStackedLayout(this);
    auto *running = new RkDownloadingItem(this);
    auto *finished = new RkDownloadedItem(this);
    m_stack->addWidget(running);
    m_stack->addWidget(finished);
    m_stack->setCurrentIndex(0);
    connect(running, &AbstractItem::signalCloseThisItem, this, &AbstractItem::signalCloseThisItem);
    connect(running, &AbstractItem::signalPauseResume, this, &AbstractItem::signalPauseResume);
    connect(finished, &AbstractItem::signalCloseThisItem, this, &AbstractItem::signalCloseThisItem);
    connect(finished, &AbstractItem::signalOpenExplorer, this, &AbstractItem::signalOpenExplorer);
}

void RkDownloadItem::setCurrentIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

int RkDownloadItem::currentIndex() const
{
    return m_stack->currentIndex();
}

void RkDownloadItem::updateData(const tagDownloadItemInfo &info)
{
    setCurrentIndex(info.state == 2 ? 1 : 0);
    if (auto *page = qobject_cast<AbstractItem *>(m_stack->currentWidget()))
        page->updateData(info);
}

tagDownloadItemInfo RkDownloadItem::itemInfo() const
{
    if (auto *page = qobject_cast<AbstractItem *>(m_stack->currentWidget()))
        return page->itemInfo();
    return tagDownloadItemInfo();
}
