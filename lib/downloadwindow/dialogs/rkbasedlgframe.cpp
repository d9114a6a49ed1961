#include "rkbasedlgframe.h"

#include <rkcore/centerparent.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkshadow.h>

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

RkBaseDlgFrame::RkBaseDlgFrame(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkBaseDlgFrame"));
    setWindowTitle(QStringLiteral("Frame"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    top->setFixedHeight(35);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    topLayout->setContentsMargins(26, 1, 10, 1);
    m_title = new QLabel(QStringLiteral("XX标题"), top);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    topLayout->addWidget(m_title);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeButton = new QPushButton(top);
    m_closeButton->setObjectName(QStringLiteral("baseCloseButton"));
    m_closeButton->setFixedSize(30, 26);
    m_closeButton->setShortcut(QKeySequence(Qt::Key_Escape));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    topLayout->addWidget(m_closeButton);
    layout->addWidget(top);

    m_midFrame = new QFrame(this);
    m_midFrame->setObjectName(QStringLiteral("midFrame"));
    m_midFrame->setFrameShape(QFrame::StyledPanel);
    m_midFrame->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_midFrame);

    m_bottomFrame = new QFrame(this);
    m_bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    m_bottomFrame->setFrameShape(QFrame::StyledPanel);
    m_bottomFrame->setFrameShadow(QFrame::Raised);
    m_bottomFrame->setMaximumHeight(47);
    m_bottomFrame->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    layout->addWidget(m_bottomFrame);

    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/basedlgframe.css"));
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, [this] {
        if (m_bottomFrame)
            m_bottomFrame->setStyleSheet(styleSheet());
    });
}

RkBaseDlgFrame::~RkBaseDlgFrame() = default;

void RkBaseDlgFrame::init()
{
    createPrivateMiddle();
    createPrivateBottom();
}

void RkBaseDlgFrame::createPrivateMiddle()
{
    if (!m_midFrame)
        return;
    if (QWidget *content = createMiddleContainter()) {
        auto *l = new QHBoxLayout(m_midFrame);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(content);
    } else {
        layout()->removeWidget(m_midFrame);
        m_midFrame->deleteLater();
        m_midFrame = nullptr;
    }
}

void RkBaseDlgFrame::createPrivateBottom()
{
    if (!m_bottomFrame)
        return;
    if (QWidget *content = createBottomContainter()) {
        m_bottomFrame->setStyleSheet(styleSheet());
        auto *l = new QHBoxLayout(m_bottomFrame);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(content);
    } else {
        layout()->removeWidget(m_bottomFrame);
        m_bottomFrame->deleteLater();
        m_bottomFrame = nullptr;
    }
}

void RkBaseDlgFrame::setTitleName(const QString &text)
{
    m_title->setText(text);
}

QWidget *RkBaseDlgFrame::widget()
{
    return this;
}

void RkBaseDlgFrame::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(downloadwindow::skinStyleText(style));
}

void RkBaseDlgFrame::on_baseCloseButton_clicked()
{
    // The owner connects the button to what closing means for it.
}

void RkBaseDlgFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- RkDeleteDialg

RkDeleteDialg::RkDeleteDialg(QWidget *parent)
    : RkBaseDlgFrame(parent)
{
    setTitleName(QStringLiteral("删除任务"));
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/RkDownloadDialog.css"));
}

QWidget *RkDeleteDialg::createMiddleContainter()
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setSpacing(20);
    l->setContentsMargins(14, 8, 14, 8);
    l->addItem(new QSpacerItem(34, 30, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *icon = new QLabel(w);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setFixedSize(51, 51);
    l->addWidget(icon);
    auto *ctx = new QLabel(QStringLiteral("您确认要将所选下载任务从列表移除吗？"), w);
    ctx->setObjectName(QStringLiteral("ctx"));
    ctx->setFixedWidth(250);
    ctx->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->addWidget(ctx);
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return w;
}

QWidget *RkDeleteDialg::createBottomContainter()
{
    auto *w = new QWidget(this);
    w->setStyleSheet(styleSheet());
    auto *l = new QHBoxLayout(w);
    l->setSpacing(20);
    l->setContentsMargins(20, 8, 14, 8);
    auto *box = new QCheckBox(QStringLiteral("同时删除文件"), w);
    box->setChecked(false);
    l->addWidget(box);
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QStringList texts{QStringLiteral("确认"), QStringLiteral("取消")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new QPushButton(texts.at(i), w);
        b->setProperty("index", i);
        if (i == 0)
            b->setProperty("state", QStringLiteral("default"));
        b->setFixedSize(88, 31);
        b->setStyleSheet(styleSheet());
        connect(b, &QPushButton::clicked, this, &RkDeleteDialg::slotButtonClicked);
        l->addWidget(b);
    }
    return w;
}

void RkDeleteDialg::slotButtonClicked()
{
    auto *b = qobject_cast<QPushButton *>(sender());
    if (!b)
        return;
    emit signalAccepted(b->property("index").toInt() == 0);
}

bool RkDeleteDialg::checked() const
{
    auto *box = findChild<QCheckBox *>();
    return box && box->isChecked();
}

void RkDeleteDialg::updateCheckBox(const QString &text, bool visible)
{
    if (auto *box = findChild<QCheckBox *>()) {
        box->setText(text);
        box->setVisible(visible);
    }
}

void RkDeleteDialg::updateContents(const QString &text, bool full)
{
    auto *ctx = findChild<QLabel *>(QStringLiteral("ctx"));
    if (!ctx)
        return;
    QString shown = text;
    const QFontMetrics fm(ctx->font());
    if (!full && fm.horizontalAdvance(text) >= ctx->width())
        shown = fm.elidedText(text, Qt::ElideRight, ctx->width());
    qDebug() << "RkDeleteDialg::updateContents" << ctx->width() << shown;
    ctx->setText(shown);
    if (auto *box = findChild<QCheckBox *>())
        box->hide();
}

namespace downloadwindow {

QString skinStyleText(const QVariant &style)
{
    QString text = style.toString();
    const QString images = RkCore::instance()->getCurrentSkinPath(QStringLiteral("images"));
    if (!images.isEmpty())
        text.replace(QLatin1String("url(images/"), QStringLiteral("url(") + images + QLatin1Char('/'));
    return text;
}

QPushButton *closeButtonOf(QWidget *dialog)
{
    const QString name = QStringLiteral("baseCloseButton");
    auto *b = dialog ? dialog->findChild<QPushButton *>(name) : nullptr;
    if (!b)
        qWarning() << "not found " + name + " with typename:" + QStringLiteral("QPushButton");
    return b;
}

DialogWrapper *wrapDialog(RkBaseDlgFrame *dialog, const QSize &size, bool resizable)
{
    auto *wrapper = new DialogWrapper;
    wrapper->initContentWithWidget(dialog, [&] {
        auto *helper = new RkFramelessHelper(wrapper);
        helper->activateOn(wrapper);
        helper->setWidgetResizable(resizable);
        helper->setWidgetMovable(true, 35);
        wrapper->setShadowRadius(4);
        wrapper->setShadowMargin(3);
        if (resizable)
            wrapper->resize(size);
        else
            wrapper->setFixedSize(size);
    });
    return wrapper;
}

ConfirmResult runConfirmation(QWidget *owner, bool closeOnSignal,
                              const std::function<void(RkDeleteDialg *)> &setup)
{
    ConfirmResult result;
    auto *dialog = new RkDeleteDialg;
    dialog->init();
    if (setup)
        setup(dialog);
    std::unique_ptr<DialogWrapper> wrapper(wrapDialog(dialog, QSize(423, 212)));
    DialogWrapper *w = wrapper.get();
    if (QPushButton *close = closeButtonOf(dialog))
        QObject::connect(close, &QPushButton::clicked, w, &QDialog::reject);
    if (closeOnSignal)
        QObject::connect(dialog, &RkBaseDlgFrame::signalCloseWindow, w, &QDialog::reject);
    QObject::connect(dialog, &RkDeleteDialg::signalAccepted, w, [&result, dialog, w](bool ok) {
        result.accepted = ok;
        result.checked = dialog->checked();
        if (ok)
            w->accept();
        else
            w->reject();
    });
    CenterParent(owner, w);
    w->exec();
    return result;
}

} // namespace downloadwindow
