#include "displayboardwidget.h"

#include <TradeKit/animationstackwidget.h>
#include <TradeKit/dazazaradiogroup.h>

#include <TradeUtils/tradeutils.h>
#include <qrcodewidget/qrcodewidget.h>
#include <vxcore/hcore.h>

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// ---------------------------------------------------------------- slide

DisplayBoardItemWidget::DisplayBoardItemWidget(const DisplayBoardWidget::BoardItem &item, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    layout->addWidget(m_label);
    for (const QString &path : item.images) {
        if (QFile::exists(path))
            m_images << path;
        else
            qWarning().noquote() << "DisplayBoardItemWidget::DisplayBoardItemWidget" << path << " dosnot exists";
    }
    if (m_images.isEmpty()) {
        m_label->setText(QStringLiteral("未找到可使用图片！"));
        return;
    }
    std::random_shuffle(m_images.begin(), m_images.end(), [](int n) { return std::rand() % n; });
    m_label->setScaledContents(true);
    if (item.animated) {
        m_movie = new QMovie(this);
        m_movie->setCacheMode(QMovie::CacheAll);
        m_movie->setFileName(m_images.first());
        m_label->setMovie(m_movie);
        m_movie->start();
    } else {
        m_label->setPixmap(QPixmap(m_images.first()));
    }
    if (item.switchable) {
        m_switch = new QPushButton(this);
        m_switch->setStyleSheet(QStringLiteral("background:transparent;border:none"));
        m_switch->setFixedSize(item.switchBtnSize);
        m_switch->move(item.switchBtnPos);
        connect(m_switch, &QPushButton::clicked, this, [this]() { showImage((m_current + 1) % m_images.size()); });
    }
    for (const DisplayBoardWidget::BoardPictureItem &p : item.pictures) {
        auto *label = new QLabel(this);
        label->setMargin(0);
        label->setPixmap(p.picture);
        label->setFixedSize(p.size);
        label->move(p.pos);
    }
    for (const DisplayBoardWidget::BoardQRCodeItem &q : item.qrCodes) {
        auto *code = new QRCode(q.text.toUtf8(), q.size, this);
        code->setQuietZone(true);
        code->setLogo(QPixmap(), 0);
        code->update();
        code->move(q.pos);
    }
    for (const DisplayBoardWidget::BoardTextItem &t : item.texts) {
        auto *label = new QLabel(t.text, this);
        label->setMargin(0);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(t.size);
        QMap<QString, QVariant> props{{QStringLiteral("font-family"), t.font.family()},
                                      {QStringLiteral("font-size"), QStringLiteral("%1px").arg(t.font.pixelSize())},
                                      {QStringLiteral("color"), t.color.name()}};
        if (t.font.weight() > 57)
            props.insert(QStringLiteral("font-weight"), QStringLiteral("bold"));
        QString sheet = label->styleSheet();
        TradeUtils::ReplaceStyleSheetByProp(sheet, QString(), props);
        label->setStyleSheet(sheet);
        label->setFixedSize(label->sizeHint());
        label->move(t.pos.x(), t.pos.y() - 5);
    }
}

void DisplayBoardItemWidget::showImage(int index)
{
    m_current = index;
    const QString path = m_images.value(index);
    if (m_movie) {
        m_movie->stop();
        m_movie->setFileName(path);
        m_label->setMovie(m_movie);
        m_movie->start();
    } else {
        m_label->setPixmap(QPixmap(path));
    }
}

// ---------------------------------------------------------------- board

DisplayBoardWidget::DisplayBoardWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DisplayBoardWidget"));
    setWindowTitle(QStringLiteral("DisplayBoardWidget"));
    resize(1423, 858);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(31);
    layout->setContentsMargins(0, 0, 0, 0);
    auto makeSide = [this](const char *panel, const char *layoutName, const char *button) {
        auto *side = new QWidget(this);
        side->setObjectName(QLatin1String(panel));
        side->setFixedWidth(51);
        auto *v = new QVBoxLayout(side);
        v->setObjectName(QLatin1String(layoutName));
        v->setSpacing(0);
        v->setContentsMargins(0, v->contentsMargins().top(), 0, v->contentsMargins().bottom());
        auto *b = new QPushButton(side);
        b->setObjectName(QLatin1String(button));
        b->setFixedSize(51, 51);
        v->addWidget(b);
        return qMakePair(side, b);
    };
    const auto left = makeSide("widget_left", "verticalLayout", "pushButton_pre");
    m_prev = left.second;
    m_stack = new AnimationStackWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_screen"));
    const auto right = makeSide("widget_right", "verticalLayout_2", "pushButton_next");
    m_next = right.second;
    layout->addWidget(left.first);
    layout->addWidget(m_stack);
    layout->addWidget(right.first);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("dockCloseButton"));
    m_close->setFixedSize(30, 30);
    m_close->move(width() - 131, 20);
    m_dots = new DazazaRadioGroup(this);
    m_dots->setObjectName(QStringLiteral("sliderBar"));
    m_dots->SetWidgetMargin(0);
    m_dots->SetWidgetSpacing(3);
    m_dots->setEnabled(false);
    m_dots->hide();

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_stack->setDuration(600);
    m_stack->setEasingCurve(QEasingCurve::OutQuad);
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DisplayBoardWidget.css"));

    connect(m_prev, &QPushButton::clicked, this, &DisplayBoardWidget::slotPreBtnClicked);
    connect(m_next, &QPushButton::clicked, this, &DisplayBoardWidget::slotNextBtnClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_stack, &QStackedWidget::currentChanged, this, &DisplayBoardWidget::slotStackIndexChanged);
    afterSlidesChanged();
}

void DisplayBoardWidget::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}

void DisplayBoardWidget::afterSlidesChanged()
{
    m_prev->hide();
    m_next->setVisible(m_stack->count() != 1);
    m_dots->SetCurrentIndexChecked(0);
    resetSlider(m_stack->count(), 0);
}

void DisplayBoardWidget::AddBoardInfo(const BoardItem &item)
{
    m_stack->addWidget(new DisplayBoardItemWidget(item, m_stack));
    afterSlidesChanged();
}

void DisplayBoardWidget::InsertBoardInfo(int index, const BoardItem &item)
{
    m_stack->insertWidget(index, new DisplayBoardItemWidget(item, m_stack));
    afterSlidesChanged();
}

void DisplayBoardWidget::ClearItems()
{
    for (int i = m_stack->count() - 1; i >= 0; --i) {
        QWidget *w = m_stack->widget(i);
        m_stack->removeWidget(w);
        delete w;
    }
    m_dots->hide();
}

void DisplayBoardWidget::SetBoardSize(int width, int height)
{
    m_stack->setFixedSize(width, height);
    resize(sizeHint());
    m_close->move(this->width() - 131, 20);
    m_dots->move((this->width() - m_dots->width()) / 2, this->height() - 26);
}

void DisplayBoardWidget::resetSlider(int count, int current)
{
    if (current >= count)
        return;
    m_dots->setVisible(count >= 2);
    QMap<QString, QString> items;
    for (int i = 0; i < count; ++i)
        items.insert(QString::number(i), QString());
    m_dots->SetItems(items);
    m_dots->SetCurrentData(QString::number(current));
    m_dots->setFixedSize(count * 21, 15);
}

void DisplayBoardWidget::slotNextBtnClicked()
{
    if (m_stack->currentIndex() >= m_stack->count() - 1)
        return;
    m_stack->setLength(m_stack->width(), AnimationStackWidget::SlideLeft);
    m_stack->start(m_stack->currentIndex() + 1);
}

void DisplayBoardWidget::slotPreBtnClicked()
{
    if (m_stack->currentIndex() <= 0)
        return;
    m_stack->setLength(m_stack->width(), AnimationStackWidget::SlideRight);
    m_stack->start(m_stack->currentIndex() - 1);
}

void DisplayBoardWidget::slotStackIndexChanged(int nIndex)
{
    m_prev->setVisible(nIndex != 0);
    m_next->setVisible(nIndex != m_stack->count() - 1);
    m_dots->SetCurrentData(QString::number(nIndex));
}

void DisplayBoardWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        m_dragging = true;
    }
    event->accept();
}

void DisplayBoardWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() == Qt::LeftButton)
        move(event->globalPos() - m_dragOffset);
    event->accept();
}

void DisplayBoardWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    event->accept();
}
