#include "rkfiledialog.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkframelesshelper.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString tr_(const char *text)
{
    return QCoreApplication::translate("RkFileDialog", text);
}

const char *const kPrimaryStyle =
    "#%1{border:none;background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #00BAFF, stop:1 #00A1FF);"
    "font-size:12px;color:#FFFFFF;border-radius:2px;}"
    "#%1:hover{background:#00C1FF;font-size:12px;color:#FFFFFF;border-radius:2px;}"
    "#%1:disabled{background:#F0F0F0;border:1px solid #DDDDDD;font-size:12px;color:#BBBBBB;border-radius:2px;}";
const char *const kCancelStyle =
    "#%1{border:1px solid #DDDDDD;font-size:12px;color:#666666;border-radius:2px;}"
    "#%1:hover{font-size:12px;color:#00A1FF;border:1px solid #00A1FF;border-radius:2px;}"
    "#%1:disabled{background:#F0F0F0;border:1px solid #DDDDDD;font-size:12px;color:#BBBBBB;border-radius:2px;}";
} // namespace

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, opt, index);
}

RkFileDialog::RkFileDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::FramelessWindowHint);
    auto *helper = new RkFramelessHelper(this);
    helper->activateOn(this);
    setupFileDialog();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/filedlg.css"));
}

RkFileDialog::~RkFileDialog()
{
    qDebug() << "RkFileDialog destroyed";
}

void RkFileDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkFileDialog"));
    resize(761, 489);
    setStyleSheet(QString());
    setModal(false);
    setWindowTitle(tr_("CustomFileDialog"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    auto *h = new QHBoxLayout(top);
    h->setObjectName(QStringLiteral("horizontalLayout_3"));
    h->setSpacing(0);
    h->setContentsMargins(10, 1, 7, 1);
    m_titleLabel = new QLabel(top);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleLabel->setMinimumSize(0, 36);
    m_titleLabel->setMaximumSize(16777215, 36);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{font-size:14px;color:rgb(255, 255, 255);}"));
    h->addWidget(m_titleLabel);
    h->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    auto makeButton = [&](const char *name, const char *tip) {
        auto *b = new QPushButton(top);
        b->setObjectName(QLatin1String(name));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setFixedSize(23, 23);
        b->setFocusPolicy(Qt::ClickFocus);
        b->setIconSize(QSize(30, 30));
        b->setCheckable(false);
        b->setToolTip(tr_(tip));
        h->addWidget(b);
        return b;
    };
    m_sysMin = makeButton("sysMin", "最小化");
    m_sysClose = makeButton("sysClose", "关闭");
    m_sysClose->setAutoDefault(false);
    m_sysClose->setDefault(false);
    m_sysClose->setFlat(false);
    layout->addWidget(top);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("bodyWidget"));
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setObjectName(QStringLiteral("bodylayout"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);
    QMetaObject::connectSlotsByName(this);
}

void RkFileDialog::setupFileDialog()
{
    m_fileDlg = new QFileDialog(this, Qt::WindowFlags(0x812));
    m_fileDlg->setAttribute(Qt::WA_TranslucentBackground, true);
    m_fileDlg->setOption(QFileDialog::DontUseNativeDialog, true);
    m_body->layout()->addWidget(m_fileDlg);
    qDebug() << "RkFileDialog embeds" << m_fileDlg;
    if (auto *label = m_fileDlg->findChild<QLabel *>(QStringLiteral("lookInLabel")))
        label->setText(tr_("文件目录："));
    for (const char *name : {"fileTypeCombo", "lookInCombo"}) {
        if (auto *combo = m_fileDlg->findChild<QComboBox *>(QLatin1String(name)))
            combo->setMinimumHeight(24);
    }
    if (auto *edit = m_fileDlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setMinimumHeight(24);
    updateButtons();
    if (m_fileDlg->fileMode() != QFileDialog::ExistingFiles)
        connect(m_fileDlg, &QDialog::finished, this, &RkFileDialog::onFileDialogFinished);
    connect(m_sysMin, &QPushButton::clicked, this, &RkFileDialog::onShowMin);
    connect(m_sysClose, &QPushButton::clicked, this, &RkFileDialog::onShowClose);
}

void RkFileDialog::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

void RkFileDialog::updateButtons()
{
    auto *box = m_fileDlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!box)
        return;
    auto style = [](QPushButton *button, const char *name, const char *sheet) {
        if (!button)
            return;
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(68, 24);
        button->setStyleSheet(QString::fromUtf8(sheet).arg(QLatin1String(name)));
    };
    style(box->button(QDialogButtonBox::Open), "openButton", kPrimaryStyle);
    style(box->button(QDialogButtonBox::Save), "saveButton", kPrimaryStyle);
    QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
    style(cancel, "cancelButton", kCancelStyle);
    if (cancel)
        cancel->setText(tr_("取消"));
}

void RkFileDialog::setTitleName(const QString &title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

QString RkFileDialog::titleText() const
{
    return m_titleLabel->text();
}

void RkFileDialog::setAcceptMode(QFileDialog::AcceptMode mode)
{
    m_fileDlg->setAcceptMode(mode);
    if (m_fileDlg->acceptMode() == QFileDialog::AcceptSave) {
        m_fileDlg->setFileMode(QFileDialog::AnyFile);
        setTitleName(tr_("文件保存框"));
    } else {
        setTitleName(tr_("文件选择框"));
    }
}

void RkFileDialog::setFileMode(QFileDialog::FileMode mode)
{
    if (m_fileDlg->acceptMode() == QFileDialog::AcceptOpen)
        m_fileDlg->setFileMode(mode);
    if (m_fileDlg->fileMode() == QFileDialog::ExistingFiles) {
        if (auto *list = m_fileDlg->findChild<QListView *>(QStringLiteral("listView"))) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list->setItemDelegate(new NoFocusDelegate(list));
        }
        if (auto *tree = m_fileDlg->findChild<QTreeView *>(QStringLiteral("treeView"))) {
            tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
            tree->setItemDelegate(new NoFocusDelegate(tree));
            tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (auto *box = m_fileDlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
            box->disconnect();
            connect(box, &QDialogButtonBox::accepted, this, &RkFileDialog::onAccepted);
            connect(box, &QDialogButtonBox::rejected, this, &RkFileDialog::onRejected);
        }
    }
    updateButtons();
}

QString RkFileDialog::firstSelectedPath() const
{
    const QList<QUrl> urls = m_fileDlg->selectedUrls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

QStringList RkFileDialog::selectedFiles() const
{
    if (m_fileDlg->acceptMode() == QFileDialog::AcceptSave)
        return {firstSelectedPath()};
    return m_fileDlg->selectedFiles();
}

void RkFileDialog::onShowMin(bool) { showMinimized(); }
void RkFileDialog::onShowClose(bool) { close(); }
void RkFileDialog::onAccepted() { accept(); }
void RkFileDialog::onRejected() { reject(); }

void RkFileDialog::onFileDialogFinished(int result)
{
    if (result == QDialog::Accepted)
        accept();
    else
        reject();
}

void RkFileDialog::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void RkFileDialog::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

QString RkFileDialog::getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter,
                                      QFileDialog::Options options)
{
    RkFileDialog dlg;
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setTitleName(caption);
    dlg.fileDialog()->setOptions(options | QFileDialog::DontUseNativeDialog);
    dlg.fileDialog()->setDirectory(dir);
    dlg.fileDialog()->setNameFilter(filter);
    if (selectedFilter && !selectedFilter->isEmpty())
        dlg.fileDialog()->selectNameFilter(*selectedFilter);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dlg.fileDialog()->selectedNameFilter();
    return dlg.firstSelectedPath();
}

QString RkFileDialog::getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter)
{
    RkFileDialog dlg;
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setTitleName(caption);
    dlg.fileDialog()->setDirectory(dir);
    dlg.fileDialog()->selectFile(dir);
    dlg.fileDialog()->setNameFilter(filter);
    dlg.fileDialog()->setSupportedSchemes({QStringLiteral("file")});
    if (selectedFilter && !selectedFilter->isEmpty())
        dlg.fileDialog()->selectNameFilter(*selectedFilter);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter) {
        *selectedFilter = dlg.fileDialog()->selectedNameFilter();
        qDebug() << "chosen filter" << *selectedFilter;
    }
    return dlg.firstSelectedPath();
}

QString RkFileDialog::getExistingDirectory(QWidget *, const QString &caption, const QString &dir,
                                           QFileDialog::Options options)
{
    RkFileDialog dlg;
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setTitleName(caption);
    dlg.fileDialog()->setOptions(options | QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dlg.fileDialog()->setDirectory(dir);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.firstSelectedPath();
}
