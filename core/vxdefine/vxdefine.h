#pragma once

// Every vocabulary of the frame in one include.

#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/sessionkeys.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/quorix_msgtype.h>
