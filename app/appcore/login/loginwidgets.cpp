#include "loginwidgets.h"

#include <TradeKit/buttons/dazazaradiogroup.h>
#include <TradeKit/containers/dazazatabwidget.h>
#include <TradeKit/labels/dazazalabels.h>
#include <vxcore/hcore.h>

#include <QDebug>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace LoginUi {

warningDialog::warningDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("warningDialog"));
    resize(353, 122);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);

    auto *rows = new QVBoxLayout(frame);
    rows->setObjectName(QStringLiteral("verticalLayout"));

    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *title = new QLabel(QStringLiteral("提示"), frame);
    title->setObjectName(QStringLiteral("label_title"));
    m_exit = new QPushButton(frame);
    m_exit->setObjectName(QStringLiteral("pushButton_exit"));
    titleRow->addWidget(title);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleRow->addWidget(m_exit);
    rows->addLayout(titleRow);
    rows->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *textRow = new QHBoxLayout;
    textRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *image = new QLabel(frame);
    image->setObjectName(QStringLiteral("label_image"));
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("label_text"));
    textRow->addWidget(image);
    textRow->addWidget(m_text);
    textRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rows->addLayout(textRow);
    rows->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_ensure = new QPushButton(QStringLiteral("去登录"), frame);
    m_ensure->setObjectName(QStringLiteral("pushButton_ensure"));
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(m_ensure);
    rows->addLayout(buttonRow);

    HCore::instance()->addStyle2View(this, QStringLiteral("Dazaza/valueAddedServices/warningDialog.css"));

    connect(m_exit, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ensure, &QPushButton::clicked, this, [this] {
        accept();
        close();
    });
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
}

void warningDialog::setWarningText(const QString &text)
{
    m_text->setText(text);
}

void warningDialog::setButtonText(const QString &text)
{
    m_ensure->setText(text);
}

void warningDialog::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}

void warningDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPos = event->globalPos();
        m_windowPos = frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void warningDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(m_windowPos + event->globalPos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void warningDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace LoginUi

AnimationLabel::AnimationLabel(const QString &text, int kind, QWidget *parent)
    : QLabel(parent)
    , m_picture(text)
    , m_fullText(text)
    , m_kind(kind)
{
    if (m_kind == 1)
        elide();
}

void AnimationLabel::elide()
{
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(m_fullText) < width() - 10)
        setText(m_fullText);
    else
        setText(metrics.elidedText(m_fullText, Qt::ElideRight, width()));
}

void AnimationLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->size().isValid() && m_kind == 1)
        elide();
}

void AnimationLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_kind == 1) {
        painter.setPen(Qt::red);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
        return;
    }
    QPixmap picture;
    if (picture.load(m_picture))
        painter.drawPixmap(rect(), picture);
}

void AnimationLabel::setNetworkPic(const QString &szUrl)
{
    // A bounded wait: a peer that never answers must not hold the caller's
    // thread in this loop for ever.
    QNetworkAccessManager manager;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(szUrl)));
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(10000);
    loop.exec();
    if (reply->isFinished()) {
        QPixmap pixmap;
        pixmap.loadFromData(reply->readAll());
        setPixmap(pixmap);
    } else {
        reply->abort();
    }
    delete reply;
    update();
}

void AnimationLabel::slotAnimationFinshed()
{
    qDebug() << "finshed------------------------";
    emit signalAnimationFinished();
}

LoginSystemSettingPanel::LoginSystemSettingPanel(QWidget *parent)
    : DazazaExecWidget(parent)
{
    setObjectName(QStringLiteral("LoginSystemSettingPanel"));
    resize(400, 300);

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_subTitle = new DazazaSubTitleWidget(this);
    m_subTitle->setObjectName(QStringLiteral("subTitle_setting"));
    column->addWidget(m_subTitle);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins defaults = row->contentsMargins();
    row->setContentsMargins(10, defaults.top(), 0, defaults.bottom());
    auto *label = new DazazaHintLabel(QStringLiteral("字体大小"), this);
    label->setObjectName(QStringLiteral("label"));
    m_fontSize = new DazazaRadioGroup(this);
    m_fontSize->setObjectName(QStringLiteral("rdb_fontSize"));
    row->addWidget(label);
    row->addWidget(m_fontSize);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(1, 1);
    column->addLayout(row);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_fontSize->SetItems({QStringLiteral("系统默认"), QStringLiteral("小"), QStringLiteral("中"),
                          QStringLiteral("大")},
                         {0, 1, 2, 3});
    m_fontSize->SetCurrentIndexChecked(0);
    m_subTitle->SetTitle(QStringLiteral("系统设置"));
    m_subTitle->SetSubTitle(QStringLiteral("需要重启以应用"));
    connect(m_fontSize, &DazazaRadioGroup::signalCurrentDataChanged, this,
            &LoginSystemSettingPanel::slotFontSizeChanged);
}

LoginSystemSettingPanel::~LoginSystemSettingPanel() = default;

QSize LoginSystemSettingPanel::fixedSize()
{
    return QSize(500, 500);
}

QString LoginSystemSettingPanel::title()
{
    return QStringLiteral("系统设置");
}

void LoginSystemSettingPanel::slotFontSizeChanged(const QVariant &, const QVariant &)
{
    // The choice is not applied yet: nothing is stored or read back.
}
