#include "pagewidget.h"

#include <TradeKit/dazazacombobox.h>
#include <TradeKit/dazazapushbutton.h>

#include <TradeUtils/tradeutils.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {
QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

DazazaPushButton *pageButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new DazazaPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(18);
    button->setMaximumWidth(20);
    return button;
}

QString grouped(int count)
{
    return TradeUtils::TransQtyShowType(QString::number(count), TradeUtils::GetCurrentShowType());
}
} // namespace

// ---------------------------------------------------------------- page navigator

PageWidget::PageWidget(QWidget *parent, const QList<int> &pageSizes) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageWidget"));
    resize(310, 23);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    m_first = pageButton("firstPageBtn", QStringLiteral("<<"), this);
    m_prev = pageButton("prePageBtn", QStringLiteral("<"), this);
    m_sizes = new DazazaComboBox(this);
    m_sizes->setObjectName(QStringLiteral("pageSizeCmb"));
    m_sizes->setFixedSize(60, 18);
    m_page = new QLineEdit(QStringLiteral("1"), this);
    m_page->setObjectName(QStringLiteral("curPageLed"));
    m_page->setFixedSize(50, 18);
    m_totalPages = namedLabel("totalPageLbl", QStringLiteral("1"), this);
    m_next = pageButton("nextPageBtn", QStringLiteral(">"), this);
    m_last = pageButton("lastPageBtn", QStringLiteral(">>"), this);
    layout->addWidget(m_first);
    layout->addWidget(m_prev);
    layout->addWidget(namedLabel("label_2", QStringLiteral("每页"), this));
    layout->addWidget(m_sizes);
    layout->addWidget(namedLabel("label_3", QStringLiteral("条，第"), this));
    layout->addWidget(m_page);
    layout->addWidget(namedLabel("label", QStringLiteral("/"), this));
    layout->addWidget(m_totalPages);
    layout->addWidget(namedLabel("label_4", QStringLiteral("页"), this));
    layout->addWidget(m_next);
    layout->addWidget(m_last);

    setPageSizeList(pageSizes.isEmpty() ? QList<int>{100, 200, 400, 1000} : pageSizes, 0);
    m_total = 0;
    m_page->setText(QStringLiteral("1"));
    m_totalPages->setText(QStringLiteral("1"));
    connect(m_page, &QLineEdit::textChanged, this, &PageWidget::slotCurPageTextEdit);
    connect(m_sizes, &QComboBox::currentTextChanged, this, &PageWidget::slotPageSizeChanged);
    connect(m_prev, &QPushButton::clicked, this, &PageWidget::slotPrePageBtnClicked);
    connect(m_next, &QPushButton::clicked, this, &PageWidget::slotNextPageBtnClicked);
    connect(m_first, &QPushButton::clicked, this, &PageWidget::slotFirstPageBtnClicked);
    connect(m_last, &QPushButton::clicked, this, &PageWidget::slotLastPageBtnClicked);
    refreshButtons();
}

int PageWidget::pagesFor(int total, int size)
{
    // A page size of 0 shows everything on one page.
    if (size <= 0)
        return 1;
    const int pages = total / size + (total % size ? 1 : 0);
    return pages == 0 ? 1 : pages;
}

int PageWidget::pageCount() const
{
    return m_totalPages->text().toInt();
}

int PageWidget::getCurPage() const
{
    return m_page->text().toInt();
}

int PageWidget::getCurPageSize() const
{
    return m_sizes->currentText().toInt();
}

void PageWidget::setPageSizeList(const QList<int> &sizes, int current)
{
    if (sizes.isEmpty())
        return;
    QStringList texts;
    QList<QVariant> data;
    for (int s : sizes) {
        texts << QString::number(s);
        data << s;
    }
    m_sizes->ResetItemsList(texts, data, true, false);
    if (current != 0) {
        m_rememberedSize = current;
        m_sizes->SetCurrentData(current);
    } else {
        m_rememberedSize = sizes.first();
        m_sizes->setCurrentIndex(0);
    }
}

void PageWidget::setTotalSize(int total)
{
    const int pages = pagesFor(total, getCurPageSize());
    m_totalPages->setText(QString::number(pages));
    m_page->setValidator(new QIntValidator(1, pages, m_page));
    m_total = total;
    if (getCurPage() > pages)
        m_page->setText(QStringLiteral("1"));
    refreshButtons();
}

void PageWidget::refreshButtons()
{
    const int page = getCurPage();
    const int pages = pageCount();
    for (DazazaPushButton *b : {m_first, m_prev, m_next, m_last})
        b->setEnabled(true);
    if (page <= 1) {
        m_first->setEnabled(false);
        m_prev->setEnabled(false);
    }
    if (page >= pages) {
        m_next->setEnabled(false);
        m_last->setEnabled(false);
    }
}

void PageWidget::slotCurPageTextEdit(const QString &strCurPage)
{
    bool ok = false;
    const int page = strCurPage.toInt(&ok);
    if (!ok || page <= 0)
        return;
    emit signalCurPageChanged(page);
    refreshButtons();
}

void PageWidget::slotPageSizeChanged(const QString &strPageSize)
{
    const int size = strPageSize.toInt();
    emit signalPageSizeChanged(size);
    const int page = size > 0 ? ((getCurPage() - 1) * m_rememberedSize) / size + 1 : 1;
    m_totalPages->setText(QString::number(pagesFor(m_total, size)));
    if (page == getCurPage())
        refreshButtons();
    else
        m_page->setText(QString::number(page));
    m_rememberedSize = size;
}

void PageWidget::goTo(int page)
{
    m_page->setText(QString::number(page));
    refreshButtons();
    emit signalCurPageChanged(getCurPage());
}

void PageWidget::slotFirstPageBtnClicked()
{
    goTo(1);
}

void PageWidget::slotPrePageBtnClicked()
{
    goTo(getCurPage() - 1);
}

void PageWidget::slotNextPageBtnClicked()
{
    goTo(getCurPage() + 1);
}

void PageWidget::slotLastPageBtnClicked()
{
    goTo(pageCount());
}

// ---------------------------------------------------------------- incremental bar

DazazaSinglePageWidget::DazazaSinglePageWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DazazaSinglePageWidget"));
    resize(490, 24);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout;
    left->setSpacing(3);
    left->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left->addWidget(namedLabel("label", QStringLiteral("每次加载"), this));
    m_sizes = new QComboBox(this);
    m_sizes->setObjectName(QStringLiteral("pageSizeCmb"));
    m_sizes->setFixedWidth(60);
    left->addWidget(m_sizes);
    left->addWidget(namedLabel("label_2", QStringLiteral("条"), this));
    outer->addLayout(left);
    m_more = new DazazaPushButton(QStringLiteral("加载更多"), this);
    m_more->setObjectName(QStringLiteral("nextPage"));
    m_more->setFixedWidth(60);
    m_more->setStyleType(DazazaPushButton::BtnStyleType::Framed);
    outer->addWidget(m_more);
    auto *right = new QHBoxLayout;
    right->setSpacing(3);
    right->addWidget(namedLabel("label_3", QStringLiteral("已加载"), this));
    m_loadedLabel = namedLabel("curSizeLbl", QString(), this);
    m_loadedLabel->setMaximumWidth(40);
    m_loadedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(m_loadedLabel);
    right->addWidget(namedLabel("label_5", QStringLiteral("条"), this));
    m_totalWidget = new QWidget(this);
    m_totalWidget->setObjectName(QStringLiteral("totalWidget"));
    auto *total = new QHBoxLayout(m_totalWidget);
    total->setSpacing(3);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(namedLabel("label_4", QStringLiteral("，"), m_totalWidget));
    m_totalTip = namedLabel("label_totalTip", QStringLiteral("共"), m_totalWidget);
    total->addWidget(m_totalTip);
    m_totalLabel = namedLabel("totalSizeLbl", QString(), m_totalWidget);
    m_totalLabel->setMaximumWidth(48);
    m_totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(m_totalLabel);
    total->addWidget(namedLabel("label_8", QStringLiteral("条"), m_totalWidget));
    right->addWidget(m_totalWidget);
    right->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(right);

    SetPageSizeList({200, 500, 1000});
    connect(m_sizes, &QComboBox::currentTextChanged, this, &DazazaSinglePageWidget::slotPageSizeCmbChanged);
    connect(m_more, &QPushButton::clicked, this, &DazazaSinglePageWidget::slotNextPageBtnClicked);
}

void DazazaSinglePageWidget::SetPageSizeList(const QList<int> &sizes)
{
    const bool blocked = m_sizes->blockSignals(true);
    m_sizes->clear();
    for (int s : sizes)
        m_sizes->addItem(QString::number(s), s);
    m_sizes->addItem(QStringLiteral("全部"), 0);
    m_sizes->setCurrentIndex(0);
    m_sizes->blockSignals(blocked);
}

int DazazaSinglePageWidget::GetCurPageSize() const
{
    return m_sizes->currentText().toInt();
}

void DazazaSinglePageWidget::SetCurSize(int count)
{
    m_loaded = count;
    m_loadedLabel->setText(grouped(count));
    m_more->setEnabled(m_loaded < m_max);
}

void DazazaSinglePageWidget::SetMaxSize(int count)
{
    m_max = count;
    m_more->setEnabled(m_loaded < m_max);
}

void DazazaSinglePageWidget::SetTotalSize(int count)
{
    m_total = count;
    m_totalLabel->setText(grouped(count));
}

void DazazaSinglePageWidget::SetTotalTip(bool exact)
{
    m_totalTip->setText(exact ? QStringLiteral("共") : QStringLiteral("约"));
}

void DazazaSinglePageWidget::SetTotalHidden(bool hidden)
{
    m_totalWidget->setHidden(hidden);
}

void DazazaSinglePageWidget::SetShowAllDisabled(bool disabled)
{
    const bool blocked = m_sizes->blockSignals(true);
    const int at = m_sizes->findText(QStringLiteral("全部"));
    if (disabled && at > 0)
        m_sizes->removeItem(at);
    else if (!disabled && at < 0)
        m_sizes->addItem(QStringLiteral("全部"), 0);
    m_sizes->blockSignals(blocked);
}

void DazazaSinglePageWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void DazazaSinglePageWidget::slotNextPageBtnClicked()
{
    emit signalCurSizeNeeded(m_loaded, GetCurPageSize());
}

void DazazaSinglePageWidget::slotPageSizeCmbChanged()
{
    m_loaded = 0;
    const int size = GetCurPageSize();
    if (size != 0)
        emit signalCurSizeNeeded(0, size);
    else
        emit signalQueryAllData();
}
