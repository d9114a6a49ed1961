#include "rkgxmshttp.h"
#include "webapilog.h"

Q_LOGGING_CATEGORY(lcWebApi, "webApiClient", QtDebugMsg)
Q_LOGGING_CATEGORY(lcLoginApi, "login.api", QtDebugMsg)

RkWebapiclient::RkWebapiclient() = default;

RkWebapiclient::RkWebapiclient(const RkWebapiclient &) = default;

RkWebapiclient &RkWebapiclient::operator=(const RkWebapiclient &) = default;
