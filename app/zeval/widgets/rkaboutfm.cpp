#include "rkaboutfm.h"

#include "rkzevaltables.h"

#include <rkcore/invokerbase.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>
#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const char *const kCompanyDefault = "KMZ终端(%1)";
const char *const kSignatureDefault = "KMZ";

QString aboutValue(const QString &key, const QString &defaultValue)
{
    return RkCore::instance()
        ->value(QStringLiteral("aboutus.ini:") + key, defaultValue)
        .toString();
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

RkAboutFm::RkAboutFm(QWidget *parent)
    : QFrame(parent)
{
    buildForm();
    setWindowTitle(aboutValue(QStringLiteral("title"), QStringLiteral("About Us")));
    findChild<QFrame *>(QStringLiteral("fmContent"))->setProperty("content", true);

    QString version;
    if (auto *app = qobject_cast<RkApplication *>(QCoreApplication::instance()))
        version = app->get(QStringLiteral("version")).toString();
    m_company->setText(aboutValue(QStringLiteral("company"), QString::fromUtf8(kCompanyDefault))
                           .replace(QLatin1String("%1"), version));
    m_url->setText(aboutValue(QStringLiteral("url"), rkAboutDefaultUrl()));
    m_mail->setText(aboutValue(QStringLiteral("mail"), rkAboutDefaultMail()));
    m_tel->setText(aboutValue(QStringLiteral("tel"), rkAboutDefaultTel()));
    connect(m_url, &QLabel::linkActivated, this, &RkAboutFm::openWebLink);
    m_signature->setText(aboutValue(QStringLiteral("signature"), QString::fromUtf8(kSignatureDefault)));

    m_tabs->setTabText(0, QStringLiteral("信息"));
    m_tabs->setTabText(1, QStringLiteral("使用的库"));
    m_tabs->setTabText(2, QStringLiteral("协议"));
    m_tabs->setCurrentIndex(0);

    m_libs->setRowCount(2);
    auto *name = new QTableWidgetItem(QStringLiteral("Qt: "));
    name->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QList<QTableWidgetItem *> row = {
        name, new QTableWidgetItem(QString::fromLatin1(qVersion())),
        new QTableWidgetItem(QStringLiteral("LGPL"))};
    for (int column = 0; column < row.size(); ++column) {
        row.at(column)->setFlags(Qt::ItemIsEnabled);
        m_libs->setItem(0, column, row.at(column));
    }

    QFile license(AppFolder::filePath(QStringLiteral("LICENSE.txt")));
    if (license.exists() && license.open(QIODevice::ReadOnly))
        m_license->setPlainText(QString::fromUtf8(license.readAll()));

    RkCore::instance()->addStyle2View(this, QStringLiteral("about/about.css"));
}

RkAboutFm::~RkAboutFm() = default;

void RkAboutFm::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkAboutFm"));
    resize(831, 488);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setMinimumHeight(50);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_logo = label(QStringLiteral("lbLogo"), QString(), header);
    m_logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_logo->setMinimumSize(32, 32);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/kmz.png")).scaled(32, 32, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
    m_company = label(QStringLiteral("lbCompany"), QString::fromUtf8(kCompanyDefault), header);
    m_company->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    headerLayout->addWidget(m_logo);
    headerLayout->addWidget(m_company);
    outer->addWidget(header);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    outer->addWidget(m_tabs);

    auto *info = new QWidget;
    info->setObjectName(QStringLiteral("tabInfo"));
    auto *infoLayout = new QHBoxLayout(info);
    infoLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *content = new QFrame(info);
    content->setObjectName(QStringLiteral("fmContent"));
    infoLayout->addWidget(content);
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("horizontalLayout"));
    contentLayout->setContentsMargins(9, 14, 9, 9);
    auto *right = new QFrame(content);
    right->setObjectName(QStringLiteral("fmRight"));
    QSizePolicy rightPolicy = right->sizePolicy();
    rightPolicy.setHorizontalStretch(2);
    right->setSizePolicy(rightPolicy);
    contentLayout->addWidget(right);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("verticalLayout"));
    int left, top, r, bottom;
    rightLayout->getContentsMargins(&left, &top, &r, &bottom);
    rightLayout->setContentsMargins(left, 9, r, bottom);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_url = label(QStringLiteral("lbUrl"), QString(), right);
    m_url->setOpenExternalLinks(false);
    m_mail = label(QStringLiteral("lbMail"), QString(), right);
    m_mail->setOpenExternalLinks(true);
    m_tel = label(QStringLiteral("lbTel"), QString(), right);
    m_tel->setOpenExternalLinks(true);
    grid->addWidget(label(QStringLiteral("label_4"), QStringLiteral("公司网站："), right), 0, 0);
    grid->addWidget(m_url, 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(label(QStringLiteral("label_5"), QStringLiteral("服务邮箱："), right), 1, 0);
    grid->addWidget(m_mail, 1, 1);
    grid->addWidget(label(QStringLiteral("label_6"), QStringLiteral("服务热线："), right), 2, 0);
    grid->addWidget(m_tel, 2, 1);
    rightLayout->addLayout(grid);
    m_signature = label(QStringLiteral("lbSignature"), QString::fromUtf8(kSignatureDefault), right);
    rightLayout->addWidget(m_signature);
    m_tabs->addTab(info, QString());

    auto *libs = new QWidget;
    libs->setObjectName(QStringLiteral("tabLibs"));
    auto *libsLayout = new QVBoxLayout(libs);
    libsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    libsLayout->addWidget(label(QStringLiteral("lblLibs"),
                                QStringLiteral("本软件构建过程中使用了以下库："), libs));
    m_libs = new QTableWidget(0, 3, libs);
    m_libs->setObjectName(QStringLiteral("twLibs"));
    m_libs->setShowGrid(false);
    m_libs->horizontalHeader()->hide();
    m_libs->verticalHeader()->hide();
    m_libs->horizontalHeader()->setHighlightSections(false);
    m_libs->verticalHeader()->setHighlightSections(false);
    m_libs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_libs->setSelectionMode(QAbstractItemView::NoSelection);
    libsLayout->addWidget(m_libs);
    m_tabs->addTab(libs, QString());

    auto *licence = new QWidget;
    licence->setObjectName(QStringLiteral("tabLicense"));
    auto *licenceLayout = new QHBoxLayout(licence);
    licenceLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_license = new QTextBrowser(licence);
    m_license->setObjectName(QStringLiteral("tbLicense"));
    licenceLayout->addWidget(m_license);
    m_tabs->addTab(licence, QString());
}

QWidget *RkAboutFm::widget()
{
    return this;
}

void RkAboutFm::openWebLink(const QString &link)
{
    QWidget *mainWindow = RkCore::instance()->mainWindow();
    if (!mainWindow)
        return;
    InvokerBase invoker;
    invoker.addArg("QString", link);
    invoker.invoke(mainWindow, "openStringUrl");
    window()->close();
}

QString RkAboutFm::linkColor(const QString &styleSheet, const QString &objectName)
{
    const QRegularExpression rule(QStringLiteral("#%1\\s*\\{([^\\}]*)\\}")
                                      .arg(QRegularExpression::escape(objectName)));
    const QRegularExpressionMatch ruleMatch = rule.match(styleSheet);
    const QString ruleText = ruleMatch.hasMatch()
        ? QStringLiteral("{%1}").arg(ruleMatch.captured(1).trimmed())
        : QString();
    qDebug() << "childStyles style:" << ruleText;
    static const QRegularExpression color(QStringLiteral("color:\\s*([^;]+);"));
    const QRegularExpressionMatch colorMatch = color.match(ruleText);
    if (!colorMatch.hasMatch())
        return QString();
    qDebug() << "Extracted color:" << colorMatch.captured(1);
    return colorMatch.captured(1);
}

void RkAboutFm::colourLink(QLabel *label, const QString &key, const QString &defaultValue)
{
    const QString color = linkColor(styleSheet(), label->objectName());
    if (!color.isEmpty())
        label->setText(aboutValue(key, defaultValue).replace(QLatin1String("%1"), color));
}

void RkAboutFm::loadSkin(const QVariant &style)
{
    if (!style.isValid())
        return;
    setStyleSheet(style.toString());
    colourLink(m_url, QStringLiteral("url"), rkAboutDefaultUrl());
    colourLink(m_mail, QStringLiteral("mail"), rkAboutDefaultMail());
    colourLink(m_tel, QStringLiteral("tel"), rkAboutDefaultTel());
}
