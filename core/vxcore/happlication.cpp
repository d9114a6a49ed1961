#include "happlication.h"

#include <QKeyEvent>

HApplication::HApplication(int &argc, char **argv, int flags)
    : QApplication(argc, argv, flags)
{
    setObjectName(QStringLiteral("VXApp"));
}

HApplication::~HApplication() = default;

void HApplication::setMainWindow(QWidget *window)
{
    if (window && window != m_mainWindow)
        m_mainWindow = window;
}

QWidget *HApplication::mainWindow() const
{
    return m_mainWindow;
}

bool HApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (QApplication::keyboardModifiers() == Qt::AltModifier && keyEvent->key() == Qt::Key_F4)
            return true;
    }
    return QApplication::eventFilter(watched, event);
}

void HApplication::loadSkin(const QVariant &skinData)
{
    setStyleSheet(skinData.toString());
}
