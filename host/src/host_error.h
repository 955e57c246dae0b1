// Raising the host's own messages.
#pragma once

#include "qorvel/host/exceptions.h"

// Raises the message "QORVEL:" `key`, which has no arguments.
[[noreturn]] inline void raise_host_error(const char* key) { qxErrMsgId(resource_core::BaseMsgID("QORVEL", key, 0)); }
