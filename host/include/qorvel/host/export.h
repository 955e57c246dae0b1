#pragma once

/// Marks what libqorvel_host exports. Everything else in it is hidden.
#define QORVEL_HOST_API __attribute__((visibility("default")))
