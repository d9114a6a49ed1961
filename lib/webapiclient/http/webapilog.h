#pragma once

#include <QLoggingCategory>

// The library's logging categories ("webApiClient", "login.api").
Q_DECLARE_LOGGING_CATEGORY(lcWebApi)
Q_DECLARE_LOGGING_CATEGORY(lcLoginApi)
