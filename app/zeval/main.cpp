// The terminal's entry: logging, the application object, then the start-up
// that hands over to the login; the main window opens once the user is in.

#include "zevalstartup.h"

#include <rkcore/rkapplication.h>
#include <vxlog/log.h>

#include <QString>

int main(int argc, char *argv[])
{
    logInit(1, QString(), QString());
    setLogConsleOutput(1);
    ZevalStartup::setUpAttributes();

    RkApplication app(argc, argv);
    if (!ZevalStartup::start(app, argc, argv))
        return 0;
    return app.exec();
}
