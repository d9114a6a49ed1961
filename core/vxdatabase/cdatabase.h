#pragma once

// Another name of <vxdatabase/database.h>.
#include "database.h"
