// Interning of 8-bit names.
#pragma once

#include "qorvel/host/export.h"

struct _namehash_context;

/// The one copy of `name` in `context`, valid as long as the context. Null means the current VM scope's context.
QORVEL_HOST_API const char* hx_namehash_add(_namehash_context* context, const char* name);
