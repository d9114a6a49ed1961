#pragma once

// Test entry points: like QTEST_MAIN / QTEST_GUILESS_MAIN, but the user's
// folders (HOME, XDG, QSettings) point at a private temporary folder first.

#include "testworkspace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

namespace VxTesting {

// Deletes an object that lives in a thread of its own (a presenter) with its
// own deleteLater and waits until it is gone: what it logs on its way out
// must not reach the test logger after the run has closed it.
template <typename T>
bool deleteLaterAndWait(T *object, int timeoutMs = 5000)
{
    QPointer<QObject> guard(object);
    object->deleteLater();
    return QTest::qWaitFor([&guard] { return guard.isNull(); }, timeoutMs);
}

} // namespace VxTesting

#define VX_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                \
    {                                                              \
        VxTesting::isolateUserFolders();                           \
        QApplication app(argc, argv);                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                   \
        TestObject tc;                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }

#define VX_TEST_GUILESS_MAIN(TestObject)                           \
    int main(int argc, char **argv)                                \
    {                                                              \
        VxTesting::isolateUserFolders();                           \
        QCoreApplication app(argc, argv);                          \
        TestObject tc;                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }
