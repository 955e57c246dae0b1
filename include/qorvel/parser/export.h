#pragma once

/// Marks what libqorvel_parser exports. Everything else in it is hidden.
#define QORVEL_PARSER_API __attribute__((visibility("default")))

/// Marks a member of an exported class that only the library itself calls.
#define QORVEL_PARSER_INTERNAL __attribute__((visibility("hidden")))
