#include "rksearchlineedit.h"

#include "rkeditmenu.h"
#include "rksiteicons.h"

#include <rkcore/invokerbase.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkpic.h>
#include <webpane/rkprotocol.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFileInfo>
#include <QFocusEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace {

QVariant setting(const QString &key, const QVariant &defaultValue)
{
    return RkCore::instance()->value(key, defaultValue);
}

void openInMainWindow(const QUrl &url)
{
    auto *app = qobject_cast<RkApplication *>(QCoreApplication::instance());
    QWidget *window = app ? app->rkmainWindow() : nullptr;
    InvokerBase invoker;
    invoker.addArg("QUrl", url);
    invoker.invoke(window, "open");
}

} // namespace

RkSearchLineEdit::RkSearchLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_engineAction(new QAction(this))
    , m_searchButton(new QToolButton(this))
    , m_searchButtonAction(new QWidgetAction(this))
    , m_engineMenu(new RkCustomMenu(this))
    , m_engineGroup(new QActionGroup(this))
{
    setPlaceholderText(
        setting(QStringLiteral("searchEngine.ini:Info/placeholderText"), QStringLiteral("全局搜索"))
            .toString());

    m_searchButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_searchButton->setIcon(RkPic::icon(QStringLiteral("searchx"), QStringLiteral("png")));
    m_searchButton->setToolTip(QStringLiteral("直接搜索 或 粘贴并搜索"));
    m_searchButtonAction->setText(QStringLiteral("粘贴并搜索"));
    static_cast<QWidgetAction *>(m_searchButtonAction)->setDefaultWidget(m_searchButton);
    addAction(m_searchButtonAction, QLineEdit::TrailingPosition);
    m_searchButton->hide();

    const int total = setting(QStringLiteral("searchEngine.ini:Info/totalCnt"), 0).toInt();
    qDebug() << "seCnt==>" << total;
    m_engineGroup->setExclusive(true);
    for (int i = 0; i < total; ++i) {
        const QString group = QStringLiteral("searchEngine.ini:SE_%1").arg(i);
        const QString icon = setting(group + QStringLiteral("/icon"), QString()).toString();
        const QString name = setting(group + QStringLiteral("/name"), QString()).toString();
        const QString url = setting(group + QStringLiteral("/url"), QString()).toString();
        const QString mode = setting(group + QStringLiteral("/seMode"), QStringLiteral("join")).toString();
        QAction *action;
        if (!icon.isEmpty() && QFileInfo::exists(icon)) {
            action = m_engineMenu->addAction(QIcon(icon), name);
        } else {
            action = m_engineMenu->addAction(style()->standardIcon(QStyle::SP_FileIcon), name);
            RkSiteIcons::favicon(QUrl::fromUserInput(url), action);
        }
        m_engineGroup->addAction(action);
        action->setCheckable(true);
        action->setData(QStringList{mode, url});
    }

    connect(m_engineGroup, &QActionGroup::triggered, this, &RkSearchLineEdit::engineChosen);
    connect(this, &QLineEdit::returnPressed, this, &RkSearchLineEdit::search);
    connect(m_searchButton, &QToolButton::clicked, this, &RkSearchLineEdit::pasteAndSearch);
    connect(m_engineAction, &QAction::triggered, this,
            [this] { m_engineMenu->popup(mapToGlobal(QPoint(0, height()))); });
    m_engineAction->setMenu(m_engineMenu);
    addAction(m_engineAction, QLineEdit::LeadingPosition);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    QTimer::singleShot(100, this, &RkSearchLineEdit::chooseDefaultEngine);
}

RkSearchLineEdit::~RkSearchLineEdit() = default;

void RkSearchLineEdit::chooseDefaultEngine()
{
    const int d = setting(QStringLiteral("searchEngine.ini:Info/defaultIndex"), 0).toInt();
    const int b = setting(QStringLiteral("user.ini:SearhEngine/defaultIndex"), d).toInt();
    const QList<QAction *> engines = m_engineGroup->actions();
    if (b >= 0 && b < engines.size())
        engines.at(b)->trigger();
}

void RkSearchLineEdit::engineChosen(QAction *action)
{
    if (!action || !action->isChecked())
        return;
    m_engineAction->setIcon(action->icon());
    m_engineAction->setData(action->data());
    RkCore::instance()->setValue(QStringLiteral("user.ini:SearhEngine/defaultIndex"),
                                 m_engineGroup->actions().indexOf(action));
}

QUrl RkSearchLineEdit::searchUrl() const
{
    const QStringList data = m_engineAction->data().toStringList();
    if (data.size() < 2)
        return QUrl();
    const QString mode = data.at(0);
    const QString url = data.at(1);
    if (url.isEmpty() || text().simplified().isEmpty())
        return QUrl();
    if (mode.isEmpty() || mode == QLatin1String("join")) {
        // The term goes into the address as data, never as address syntax.
        return QUrl::fromUserInput(url + QString::fromLatin1(QUrl::toPercentEncoding(text())));
    }
    QUrl result = QUrl::fromUserInput(url);
    RkProtocol::addInnerData(result, QVariantMap{{QStringLiteral("companyName"), text()}});
    return result;
}

void RkSearchLineEdit::search()
{
    const QStringList data = m_engineAction->data().toStringList();
    if (data.size() < 2 || data.at(1).isEmpty())
        return;
    if (text().simplified().isEmpty()) {
        clear();
        return;
    }
    openInMainWindow(searchUrl());
}

void RkSearchLineEdit::pasteAndSearch()
{
    const QString clip = clipboardText();
    if (!clip.isEmpty() && (text().isEmpty() || selectedText() == text()))
        setText(clip);
    search();
}

QString RkSearchLineEdit::clipboardText()
{
    return RkEditMenu::clipboardText();
}

void RkSearchLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_searchButton->show();
    m_searchButton->setEnabled(true);
    if (text().isEmpty() && !clipboardText().isEmpty())
        setPlaceholderText(QStringLiteral("直点搜索按钮快速搜索剪切板数据"));
    if (event->reason() == Qt::MouseFocusReason && !text().isEmpty())
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void RkSearchLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_searchButton->hide();
    setPlaceholderText(QStringLiteral("全局搜索"));
}

void RkSearchLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    RkEditMenu::exec(this, event->globalPos(), [](QLineEdit *edit, QMenu *menu) {
        auto *box = static_cast<RkSearchLineEdit *>(edit);
        QAction *pasteSearch = menu->addAction(QStringLiteral("粘贴并搜索(&S)"), box, [box] {
            box->selectAll();
            box->m_searchButton->click();
        });
        pasteSearch->setEnabled(!clipboardText().isEmpty());
    });
}
