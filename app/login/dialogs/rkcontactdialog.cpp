#include "rkcontactdialog.h"

#include <rkcore/rkcore.h>

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The operator's service desk, used when the deployment names none.
const char kDefaultTel[] = "400-880-6600";
const char kDefaultEmail[] = "service@pelidata.net";
} // namespace

namespace Ui {

class RkContactDialog
{
public:
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *topFrame = nullptr;
    QLabel *contactTitle = nullptr;
    QPushButton *closeBtn = nullptr;
    QFrame *btmFrame = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLineEdit *callNumberLd = nullptr;
    QFrame *emialFrame = nullptr;
    QLabel *emaiLine = nullptr;
    QLabel *emailLb = nullptr;
    QLabel *emailLine2 = nullptr;
    QPushButton *emailButton = nullptr;

    static QSpacerItem *space(int width = 40, QSizePolicy::Policy policy = QSizePolicy::Expanding)
    {
        return new QSpacerItem(width, 20, policy, QSizePolicy::Minimum);
    }

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("RkContactDialog"));
        dialog->resize(326, 215);
        dialog->setMinimumSize(326, 215);
        dialog->setMaximumSize(464, 216);
        dialog->setWindowTitle(QStringLiteral("Dialog"));

        gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(8, 8, 8, 8);
        verticalLayout_2 = new QVBoxLayout;
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 15);

        topFrame = new QFrame(dialog);
        topFrame->setObjectName(QStringLiteral("topFrame"));
        topFrame->setFrameShape(QFrame::StyledPanel);
        topFrame->setFixedHeight(31);
        auto *horizontalLayout_5 = new QHBoxLayout(topFrame);
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        horizontalLayout_5->setSpacing(0);
        horizontalLayout_5->setContentsMargins(12, 0, 6, 0);
        contactTitle = new QLabel(QStringLiteral("联系我们"), topFrame);
        contactTitle->setObjectName(QStringLiteral("contactTitle"));
        contactTitle->setMinimumWidth(100);
        horizontalLayout_5->addWidget(contactTitle);
        horizontalLayout_5->addItem(space());
        closeBtn = new QPushButton(topFrame);
        closeBtn->setObjectName(QStringLiteral("closeBtn"));
        closeBtn->setFixedSize(21, 21);
        horizontalLayout_5->addWidget(closeBtn);
        verticalLayout_2->addWidget(topFrame);

        btmFrame = new QFrame(dialog);
        btmFrame->setObjectName(QStringLiteral("btmFrame"));
        verticalLayout = new QVBoxLayout(btmFrame);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(0, 10, 0, 0);

        auto *horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->addItem(space(60, QSizePolicy::Fixed));
        callNumberLd = new QLineEdit(btmFrame);
        callNumberLd->setObjectName(QStringLiteral("callNumberLd"));
        callNumberLd->setMinimumSize(189, 40);
        callNumberLd->setFixedHeight(40);
        callNumberLd->setReadOnly(true);
        callNumberLd->setAlignment(Qt::AlignCenter);
        horizontalLayout_3->addWidget(callNumberLd);
        horizontalLayout_3->addItem(space(60, QSizePolicy::Fixed));
        verticalLayout->addLayout(horizontalLayout_3);

        emialFrame = new QFrame(btmFrame);
        emialFrame->setObjectName(QStringLiteral("emialFrame"));
        emialFrame->setFixedHeight(35);
        auto *horizontalLayout = new QHBoxLayout(emialFrame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(4);
        horizontalLayout->addItem(space());
        emaiLine = new QLabel(emialFrame);
        emaiLine->setObjectName(QStringLiteral("emaiLine"));
        emaiLine->setFixedWidth(27);
        horizontalLayout->addWidget(emaiLine);
        emailLb = new QLabel(QStringLiteral("Email"), emialFrame);
        emailLb->setObjectName(QStringLiteral("emailLb"));
        emailLb->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(emailLb);
        emailLine2 = new QLabel(emialFrame);
        emailLine2->setObjectName(QStringLiteral("emailLine2"));
        emailLine2->setFixedWidth(27);
        horizontalLayout->addWidget(emailLine2);
        horizontalLayout->addItem(space());
        verticalLayout->addWidget(emialFrame);

        auto *horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->addItem(space(86, QSizePolicy::Fixed));
        emailButton = new QPushButton(btmFrame);
        emailButton->setObjectName(QStringLiteral("emailButton"));
        emailButton->setMinimumWidth(138);
        horizontalLayout_2->addWidget(emailButton);
        horizontalLayout_2->addItem(space(86, QSizePolicy::Fixed));
        verticalLayout->addLayout(horizontalLayout_2);
        verticalLayout_2->addWidget(btmFrame);

        gridLayout->addLayout(verticalLayout_2, 0, 0);
        QMetaObject::connectSlotsByName(dialog);
    }
};

} // namespace Ui

RkContactDialog::RkContactDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::RkContactDialog)
{
    ui->setupUi(this);
    RkCore *core = RkCore::instance();
    ui->callNumberLd->setText(
        core->value(QStringLiteral("servercfg.ini:Contact/tel"), QString::fromLatin1(kDefaultTel)).toString());
    ui->emailButton->setText(
        core->value(QStringLiteral("servercfg.ini:Contact/email"), QString::fromLatin1(kDefaultEmail)).toString());
    ui->emailButton->setFixedHeight(32);
    core->addStyle2View(this, QStringLiteral("login/contact.css"));
}

RkContactDialog::~RkContactDialog() = default;

void RkContactDialog::growBodyMargins(int delta)
{
    const QMargins m = ui->verticalLayout->contentsMargins();
    ui->verticalLayout->setContentsMargins(m + QMargins(delta, delta, delta, delta));
}

void RkContactDialog::on_closeBtn_clicked()
{
    reject();
    close();
}

void RkContactDialog::on_emailButton_clicked()
{
    // A new mail to the shown address in the desktop's mail program; the
    // dialog closes whether or not one is there.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(ui->emailButton->text().trimmed());
    QDesktopServices::openUrl(mail);
    accept();
}
