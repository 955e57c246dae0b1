// The two switches of the process that the parser and the lowering read.
#include <atomic>

#include "qorvel/parser/mask_display.h"
#include "qorvel/parser/newfe.h"

namespace q_parser_ns {
namespace {

std::atomic<bool> mask_display_mode = false;

}  // namespace

void setIsInKinetraxParseMaskDisplay(bool on) { mask_display_mode = on; }

bool isInKinetraxParseMaskDisplay() { return mask_display_mode; }

bool FeatureNewfe::isEnabled() { return true; }

}  // namespace q_parser_ns
