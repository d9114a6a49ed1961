#include "rkdownloadsettingspage.h"

#include "../manager/rkdownloadmananger.h"

#include <rkcore/rkcore.h>

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>

namespace downloadwindow {

namespace {
FolderChooser &chooserSlot()
{
    static FolderChooser chooser;
    return chooser;
}
} // namespace

void setFolderChooser(const FolderChooser &chooser)
{
    chooserSlot() = chooser;
}

QString chooseFolder(const QString &title, const QString &start)
{
    if (chooserSlot())
        return chooserSlot()(title, start);
    return QFileDialog::getExistingDirectory(nullptr, title, start, QFileDialog::ShowDirsOnly);
}

QString defaultDownloadFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absolutePath()
           + QLatin1Char('/') + QCoreApplication::applicationName();
}

} // namespace downloadwindow

namespace {
const char kSettingKey[] = "DownDefaultPathLocation/savelocation";
}

RkDownloadSettings::RkDownloadSettings(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkDownloadSettings"));
    resize(313, 58);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedSize(82, 31);
    grid->addWidget(label, 0, 0);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    m_combo->setFixedHeight(28);
    grid->addWidget(m_combo, 0, 1);
    auto *browse = new QPushButton(this);
    browse->setObjectName(QStringLiteral("pushButton"));
    browse->setFixedSize(60, 28);
    grid->addWidget(browse, 0, 2);
    connect(browse, &QPushButton::clicked, this, &RkDownloadSettings::onPushButtonClicked);
    retranslate();
}

void RkDownloadSettings::retranslate()
{
    setWindowTitle(QStringLiteral("Dialog"));
    findChild<QLabel *>(QStringLiteral("label"))->setText(QStringLiteral("默认下载地址："));
    findChild<QPushButton *>(QStringLiteral("pushButton"))->setText(QStringLiteral("浏览"));
}

void RkDownloadSettings::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString RkDownloadSettings::currentFolder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return RkDownloadMananger::mkdir(downloadwindow::defaultDownloadFolder());
}

void RkDownloadSettings::onPushButtonClicked(bool)
{
    const QString start = RkDownloadMananger::mkdir(currentFolder());
    const QString chosen = downloadwindow::chooseFolder(QStringLiteral("选择文件夹"), start);
    if (chosen.isEmpty())
        return;
    if (m_combo->currentIndex() < 0)
        m_combo->addItem(style()->standardIcon(QStyle::SP_DriveNetIcon), chosen);
    else
        m_combo->setItemText(m_combo->currentIndex(), chosen);
}

void RkDownloadSettings::onRestore()
{
    QSettings settings;
    QString folder;
    QDataStream in(settings.value(QLatin1String(kSettingKey)).toByteArray());
    in.setVersion(QDataStream::Qt_5_15);
    in >> folder;
    m_folder = in.status() == QDataStream::Ok ? folder : QString();
    const QString current = currentFolder();
    m_combo->addItem(style()->standardIcon(QStyle::SP_DriveNetIcon), current);
    m_combo->setCurrentIndex(m_combo->findText(current));
}

void RkDownloadSettings::save()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << m_folder;
    QSettings().setValue(QLatin1String(kSettingKey), bytes);
}

void RkDownloadSettings::takeSelection()
{
    m_folder = m_combo->currentText();
}

// ---- page

RkDownloadSettingsPage::RkDownloadSettingsPage(QWidget *parent)
    : RkBaseDlgFrame(parent)
{
    setTitleName(QStringLiteral("设置"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/RkDownloadDialog.css"));
}

QWidget *RkDownloadSettingsPage::createMiddleContainter()
{
    auto *form = new RkDownloadSettings;
    connect(this, &RkDownloadSettingsPage::syncRestore, form, &RkDownloadSettings::onRestore);
    return form;
}

QWidget *RkDownloadSettingsPage::createBottomContainter()
{
    auto *w = new QWidget;
    w->setStyleSheet(styleSheet());
    auto *l = new QHBoxLayout(w);
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Fixed));
    const QStringList texts{QStringLiteral("确定"), QStringLiteral("取消")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new QPushButton(texts.at(i), this);
        b->setObjectName(QStringLiteral("taskbutton"));
        b->setProperty("index", i);
        if (i == 0)
            b->setProperty("state", QStringLiteral("default"));
        b->setFixedSize(88, 31);
        b->setStyleSheet(styleSheet());
        connect(b, &QPushButton::clicked, this, &RkDownloadSettingsPage::onConfirmButtonClicked);
        l->addWidget(b);
    }
    l->setSpacing(20);
    l->setContentsMargins(14, 8, 14, 8);
    return w;
}

void RkDownloadSettingsPage::onConfirmButtonClicked(bool)
{
    auto *b = qobject_cast<QPushButton *>(sender());
    if (!b)
        return;
    const int index = b->property("index").toInt();
    if (auto *form = findChild<RkDownloadSettings *>()) {
        if (index == 0) {
            form->takeSelection();
            form->save();
            RkDownloadMananger::instance()->setDownloadPath(form->currentFolder());
        } else {
            form->onRestore();
        }
    }
    emit signalCloseWindow();
}
