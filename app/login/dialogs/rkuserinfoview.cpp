#include "rkuserinfoview.h"

#include <rkcore/rkcore.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

class RkUserInfoView
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *fmAc = nullptr;
    QLabel *userImage = nullptr;
    QLabel *userNameLb = nullptr;
    QLabel *userNameLb_2 = nullptr;
    QLabel *lbActType = nullptr;
    QFrame *fmPeriodOfService = nullptr;
    QLabel *limitedLb_2 = nullptr;
    QLabel *lbPeriodOfService = nullptr;
    QLabel *limitedLb_3 = nullptr;
    QPushButton *changpwdBtn = nullptr;
    QPushButton *loginout = nullptr;
    QFrame *fmActManager = nullptr;
    QLabel *label = nullptr;
    QLabel *lbActManager = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *lbActManagerPhone = nullptr;

    static QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
    {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        return l;
    }

    void setupUi(QFrame *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(QStringLiteral("RkUserInfoView"));
        view->setFixedSize(220, 294);
        view->setWindowTitle(QStringLiteral("Frame"));
        verticalLayout = new QVBoxLayout(view);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        // upper part: picture and name block, service period, the buttons
        fmAc = new QFrame(view);
        fmAc->setObjectName(QStringLiteral("fmAc"));
        auto *upper = new QVBoxLayout(fmAc);
        upper->setObjectName(QStringLiteral("verticalLayout_2"));
        upper->setSpacing(10);
        upper->setContentsMargins(12, 21, 12, 0);

        auto *userRow = new QHBoxLayout;
        userRow->setObjectName(QStringLiteral("horizontalLayout"));
        userRow->setSpacing(12);
        userRow->setContentsMargins(10, 0, 0, 0);
        userImage = makeLabel(fmAc, "userImage", QString());
        userImage->setFixedSize(54, 54);
        userRow->addWidget(userImage);
        auto *nameBlock = new QVBoxLayout;
        nameBlock->setObjectName(QStringLiteral("verticalLayout_3"));
        nameBlock->setContentsMargins(0, 10, 0, 7);
        userNameLb = makeLabel(fmAc, "userNameLb", QStringLiteral("--"));
        nameBlock->addWidget(userNameLb);
        auto *typeRow = new QHBoxLayout;
        typeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        typeRow->setSpacing(2);
        userNameLb_2 = makeLabel(fmAc, "userNameLb_2", QStringLiteral("账号类型："));
        lbActType = makeLabel(fmAc, "lbActType", QStringLiteral("正式账号"));
        typeRow->addWidget(userNameLb_2);
        typeRow->addWidget(lbActType);
        typeRow->addStretch();
        nameBlock->addLayout(typeRow);
        userRow->addLayout(nameBlock);
        upper->addLayout(userRow);

        fmPeriodOfService = new QFrame(fmAc);
        fmPeriodOfService->setObjectName(QStringLiteral("fmPeriodOfService"));
        fmPeriodOfService->setFixedSize(197, 33);
        auto *periodRow = new QHBoxLayout(fmPeriodOfService);
        periodRow->setObjectName(QStringLiteral("horizontalLayout_3"));
        periodRow->setSpacing(2);
        periodRow->setContentsMargins(13, 0, 0, 0);
        limitedLb_2 = makeLabel(fmPeriodOfService, "limitedLb_2", QStringLiteral("此账号将于"));
        lbPeriodOfService = makeLabel(fmPeriodOfService, "lbPeriodOfService", QString());
        limitedLb_3 = makeLabel(fmPeriodOfService, "limitedLb_3", QStringLiteral("到期"));
        for (QLabel *l : {limitedLb_2, lbPeriodOfService, limitedLb_3}) {
            l->setFixedHeight(22);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            periodRow->addWidget(l);
        }
        periodRow->addStretch();
        upper->addWidget(fmPeriodOfService);

        changpwdBtn = new QPushButton(QStringLiteral("修改密码"), fmAc);
        changpwdBtn->setObjectName(QStringLiteral("changpwdBtn"));
        changpwdBtn->setFixedSize(197, 32);
        upper->addWidget(changpwdBtn);
        loginout = new QPushButton(QStringLiteral("注销"), fmAc);
        loginout->setObjectName(QStringLiteral("loginout"));
        loginout->setFixedSize(197, 32);
        upper->addWidget(loginout);
        verticalLayout->addWidget(fmAc);

        // lower part: the customer manager
        fmActManager = new QFrame(view);
        fmActManager->setObjectName(QStringLiteral("fmActManager"));
        fmActManager->setFrameShape(QFrame::NoFrame);
        fmActManager->setFixedHeight(70);
        auto *lower = new QVBoxLayout(fmActManager);
        lower->setObjectName(QStringLiteral("verticalLayout_4"));
        lower->setSpacing(2);
        lower->setContentsMargins(19, 0, 0, 19);
        auto *managerRow = new QHBoxLayout;
        managerRow->setObjectName(QStringLiteral("horizontalLayout_4"));
        label = makeLabel(fmActManager, "label", QStringLiteral("客户经理"));
        lbActManager = makeLabel(fmActManager, "lbActManager", QStringLiteral("----"));
        label_3 = makeLabel(fmActManager, "label_3", QStringLiteral("为您提供服务"));
        managerRow->addWidget(label);
        managerRow->addWidget(lbActManager);
        managerRow->addWidget(label_3);
        managerRow->addStretch();
        lower->addLayout(managerRow);
        auto *phoneRow = new QHBoxLayout;
        phoneRow->setObjectName(QStringLiteral("horizontalLayout_5"));
        label_4 = makeLabel(fmActManager, "label_4", QStringLiteral("联系电话："));
        lbActManagerPhone = makeLabel(fmActManager, "lbActManagerPhone", QStringLiteral("-----------"));
        phoneRow->addWidget(label_4);
        phoneRow->addWidget(lbActManagerPhone);
        phoneRow->addStretch();
        lower->addLayout(phoneRow);
        verticalLayout->addWidget(fmActManager);

        QMetaObject::connectSlotsByName(view);
    }
};

} // namespace Ui

RkUserInfoView::RkUserInfoView(QWidget *parent)
    : QFrame(parent), ui(new Ui::RkUserInfoView)
{
    ui->setupUi(this);
    ui->lbPeriodOfService->setText(QStringLiteral("2019-06-19"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("login/userview.css"));
}

RkUserInfoView::~RkUserInfoView() = default;

void RkUserInfoView::setUserInfo(const USERINFO &info)
{
    ui->userNameLb->setText(info.logName);
    ui->lbActType->setText(info.userProdLvl == 2 ? QStringLiteral("试用账号") : QStringLiteral("正式账号"));
    ui->lbPeriodOfService->setText(info.userProdEndDt.isEmpty() ? QStringLiteral("yyyy-MM-dd")
                                                                : info.userProdEndDt);
    if (!info.custMgrName.isEmpty())
        ui->lbActManager->setText(info.custMgrName);
    if (!info.custMgrContact.isEmpty())
        ui->lbActManagerPhone->setText(info.custMgrContact);
}

void RkUserInfoView::on_loginout_clicked()
{
    emit signalLogout();
}

void RkUserInfoView::on_changpwdBtn_clicked()
{
    emit signalChangpwd();
}
