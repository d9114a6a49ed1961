#include "rkcheckdialog.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkframelesshelper.h>

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

class RkCheckDialog
{
public:
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *topWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *closeBtnInGXCheckDlg = nullptr;
    QFrame *bottomWidget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *closeTips = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QPushButton *pushButton = nullptr;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("RkCheckDialog"));
        dialog->resize(280, 188);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        dialog->setStyleSheet(QString());

        gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(9, 9, 9, 26);
        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);

        topWidget = new QFrame(dialog);
        topWidget->setObjectName(QStringLiteral("topWidget"));
        topWidget->setFrameShape(QFrame::StyledPanel);
        topWidget->setFrameShadow(QFrame::Raised);
        topWidget->setFixedHeight(37);
        horizontalLayout_2 = new QHBoxLayout(topWidget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        closeBtnInGXCheckDlg = new QPushButton(topWidget);
        closeBtnInGXCheckDlg->setObjectName(QStringLiteral("closeBtnInGXCheckDlg"));
        closeBtnInGXCheckDlg->setFixedSize(15, 15);
        horizontalLayout_2->addWidget(closeBtnInGXCheckDlg);
        verticalLayout->addWidget(topWidget);

        bottomWidget = new QFrame(dialog);
        bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
        bottomWidget->setFrameShape(QFrame::StyledPanel);
        bottomWidget->setFrameShadow(QFrame::Raised);
        bottomWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout_2 = new QVBoxLayout(bottomWidget);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(4);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        closeTips = new QLabel(QStringLiteral("关闭提示"), bottomWidget);
        closeTips->setObjectName(QStringLiteral("closeTips"));
        closeTips->setMinimumHeight(18);
        closeTips->setMaximumHeight(20);
        closeTips->setAlignment(Qt::AlignCenter);
        verticalLayout_2->addWidget(closeTips);

        label = new QLabel(QStringLiteral("确定退出终端?"), bottomWidget);
        label->setObjectName(QStringLiteral("label"));
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        label->setAlignment(Qt::AlignCenter);
        verticalLayout_2->addWidget(label);

        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(35);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton_2 = new QPushButton(QStringLiteral("是"), bottomWidget);
        pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
        pushButton_2->setMinimumSize(52, 30);
        horizontalLayout->addWidget(pushButton_2);
        pushButton = new QPushButton(QStringLiteral("否"), bottomWidget);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setMinimumSize(52, 30);
        horizontalLayout->addWidget(pushButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_2->addLayout(horizontalLayout);
        verticalLayout->addWidget(bottomWidget);

        gridLayout->addLayout(verticalLayout, 0, 0);
        QMetaObject::connectSlotsByName(dialog);
    }
};

} // namespace Ui

RkCheckDialog::RkCheckDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::RkCheckDialog)
{
    ui->setupUi(this);
    RkCore::instance()->addStyle2View(this, QStringLiteral("login/closeDialog.css"));
}

RkCheckDialog::~RkCheckDialog()
{
    qDebug() << "RkCheckDialog::~RkCheckDialog";
}

bool RkCheckDialog::showCheckDialog(QWidget *parent, QString title, const QString &message)
{
    RkCheckDialog dialog(parent);
    auto *helper = new RkFramelessHelper(&dialog);
    helper->activateOn(&dialog);
    helper->setWidgetMovable(true, 0);
    helper->setWidgetResizable(true);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setTextContents(title, message);
    return dialog.exec() == QDialog::Accepted;
}

void RkCheckDialog::setTextContents(const QString &title, const QString &message)
{
    ui->closeTips->setText(title);
    ui->label->setText(message);
}

void RkCheckDialog::setOkBtnText(const QString &text)
{
    ui->pushButton_2->setText(text);
}

void RkCheckDialog::setCancelBtnText(const QString &text)
{
    ui->pushButton->setText(text);
}

void RkCheckDialog::setOkBtnVisible(bool visible)
{
    ui->pushButton_2->setVisible(visible);
}

void RkCheckDialog::setCancelBtnVisible(bool visible)
{
    ui->pushButton->setVisible(visible);
}

void RkCheckDialog::setTipDlgState()
{
    setOkBtnText(QStringLiteral("关闭"));
    setCancelBtnVisible(false);
}

void RkCheckDialog::adustContentsMargin(int delta)
{
    QMargins m = ui->gridLayout->contentsMargins();
    m.setLeft(m.left() + delta);
    m.setRight(m.right() + delta);
    m.setBottom(m.bottom() + delta);
    ui->gridLayout->setContentsMargins(m);
}

QPoint RkCheckDialog::centeredPosition(const QRect &area, const QSize &size)
{
    return QPoint(area.x() + area.width() / 2 - size.width() / 2,
                  area.y() + area.height() / 2 - size.height() / 2);
}

void RkCheckDialog::moveToCenter(QWidget *reference)
{
    if (reference) {
        move(centeredPosition(reference->geometry(), size()));
        return;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualSize() : QSize();
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
}

void RkCheckDialog::on_pushButton_2_clicked()
{
    accept();
    close();
}

void RkCheckDialog::on_pushButton_clicked()
{
    reject();
    close();
}

void RkCheckDialog::on_closeBtnInGXCheckDlg_clicked()
{
    reject();
    close();
}
