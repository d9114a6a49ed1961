#include "rknewtaskview.h"

#include "../manager/rkdownloadmananger.h"
#include "rkdownloadsettingspage.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const char kMapKey[] = "DownLocation/savelocation";

QLabel *rowLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedWidth(60);
    return label;
}
} // namespace

RkNewTaskView::RkNewTaskView(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkNewTaskView"));
    resize(375, 156);
    setWindowTitle(QStringLiteral("Frame"));
    auto *col = new QVBoxLayout(this);
    col->setObjectName(QStringLiteral("verticalLayout"));

    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    row1->addWidget(rowLabel(QStringLiteral("label"), QStringLiteral("网址:"), this));
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("lineEdit"));
    row1->addWidget(m_url);
    row1->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    col->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    row2->addWidget(rowLabel(QStringLiteral("label_2"), QStringLiteral("名称:"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEdit_2"));
    row2->addWidget(m_name);
    row2->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    col->addLayout(row2);

    auto *row3 = new QHBoxLayout;
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    row3->addWidget(rowLabel(QStringLiteral("label_3"), QStringLiteral("下载到:"), this));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row3->addWidget(m_combo);
    auto *browse = new QPushButton(QStringLiteral("浏览"), this);
    browse->setObjectName(QStringLiteral("pushButton_4"));
    browse->setFixedSize(50, 28);
    row3->addWidget(browse);
    row3->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    col->addLayout(row3);

    connect(m_url, &QLineEdit::textChanged, this, &RkNewTaskView::onUrlChanged);
    connect(m_name, &QLineEdit::textChanged, this, &RkNewTaskView::updateButtonState);
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { refreshBadge(m_combo->currentText()); });
    QMetaObject::connectSlotsByName(this);

    QDataStream in(QSettings().value(QLatin1String(kMapKey)).toByteArray());
    in.setVersion(QDataStream::Qt_5_15);
    in >> m_recent;
    if (in.status() != QDataStream::Ok)
        m_recent.clear();
    if (m_recent.isEmpty())
        m_recent.insert(QDateTime::currentSecsSinceEpoch(), downloadwindow::defaultDownloadFolder());
    const QIcon drive = style()->standardIcon(QStyle::SP_DriveNetIcon);
    for (auto it = m_recent.cbegin(); it != m_recent.cend(); ++it)
        m_combo->addItem(drive, it.value());
    m_combo->setCurrentIndex(0);
    refreshBadge(m_combo->currentText());
}

RkNewTaskView::~RkNewTaskView()
{
    storeMap();
    qDebug() << "RkNewTaskView::~RkNewTaskView";
}

QString RkNewTaskView::urlText() const
{
    return m_url->text();
}

QString RkNewTaskView::nameText() const
{
    return m_name->text();
}

void RkNewTaskView::setUrlText(const QString &text)
{
    m_url->setText(text);
}

void RkNewTaskView::clearText()
{
    m_url->clear();
    m_name->clear();
}

void RkNewTaskView::updateButtonState()
{
    emit signalButtonStateChanged(!m_url->text().isEmpty() && !m_name->text().isEmpty());
}

void RkNewTaskView::onUrlChanged(const QString &text)
{
    updateButtonState();
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isEmpty() || url.isRelative())
        return;
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    m_name->setText(parts.last());
}

void RkNewTaskView::on_pushButton_4_clicked()
{
    const QString folder = downloadwindow::chooseFolder(QStringLiteral("选择文件夹"), QStringLiteral("."));
    if (folder.isEmpty())
        return;
    const int at = m_combo->findText(folder);
    if (at < 0) {
        m_combo->addItem(style()->standardIcon(QStyle::SP_DriveNetIcon), folder);
        m_combo->setCurrentIndex(m_combo->count() - 1);
    } else {
        m_combo->setCurrentIndex(at);
        const qint64 oldKey = m_recent.key(folder);
        m_recent.remove(oldKey);
    }
    m_recent.insert(QDateTime::currentSecsSinceEpoch(), folder);
    refreshBadge(folder);
    storeMap();
}

void RkNewTaskView::storeMap() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << m_recent;
    QSettings().setValue(QLatin1String(kMapKey), bytes);
}

quint64 RkNewTaskView::getDiskFreeSpace(QString root)
{
    // The nearest existing folder stands for a folder not made yet.
    QFileInfo info(root);
    while (!info.exists() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    const QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady()) {
        qDebug() << "ERROR: Call to GetDiskFreeSpaceEx() failed.";
        return 0;
    }
    return quint64(storage.bytesAvailable()) >> 30;
}

void RkNewTaskView::refreshBadge(const QString &folder)
{
    const quint64 free = getDiskFreeSpace(folder);
    if (!m_badge) {
        m_badge = new QPushButton(this);
        m_badge->setObjectName(QStringLiteral("DriveSizeButton"));
        m_badge->setFixedHeight(m_combo->height());
        connect(m_badge, &QPushButton::clicked, m_combo, &QComboBox::showPopup);
    }
    const QString text = QStringLiteral("剩:%1 GB").arg(free);
    m_badge->setText(text);
    QFont font = QApplication::font();
    font.setPointSize(12);
    m_badge->setFixedWidth(QFontMetrics(font).horizontalAdvance(text));
    placeBadge();
    RkDownloadMananger::instance()->setDownloadPath(m_combo->currentText());
}

void RkNewTaskView::placeBadge()
{
    if (!m_badge)
        return;
    const QRect r = m_combo->geometry();
    m_badge->setFixedHeight(r.height());
    m_badge->move(r.x() + r.width() - m_badge->width() - 14, r.y());
    m_badge->raise();
    m_badge->show();
}

void RkNewTaskView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    placeBadge();
}

void RkNewTaskView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeBadge();
}
