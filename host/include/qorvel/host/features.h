// The registry of named feature switches, one per VM scope.
#pragma once

#include "qorvel/host/arrays.h"
#include "qorvel/host/export.h"

/// Registers the gateway through which programs read and set a switch. Returns 1, or 0 if the name was taken. The
/// stand-in leaves a switch's state to its gateway, so it has no use for `initial` and `on_change`.
QORVEL_HOST_API int wzRegisterFeature(const char* name, int initial, void (*on_change)(int), qxGateway gateway);

/// The gateway registered under `name`, or null.
QORVEL_HOST_API qxGateway wzFindFeature(const char* name);
