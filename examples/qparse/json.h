// The JSON in qparse's output.
#pragma once

#include <string>
#include <string_view>

#include "qorvel/host/recording_class_system.h"

namespace qparse {

// A JSON string. Bytes above 127 are passed through.
std::string to_json(std::string_view text);

// ["operation", arguments...]
std::string to_json(const qcos::ReceivedCall& call);

}  // namespace qparse
