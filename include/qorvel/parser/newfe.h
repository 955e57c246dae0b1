// The feature switch "newfe", which is always on.
#pragma once

#include "qorvel/parser/export.h"

namespace q_parser_ns {

/// The switch. It keeps no state.
struct QORVEL_PARSER_API FeatureNewfe {
  /// Registers the switch and its gateway with the host, and returns what the registry returns.
  static int registerFeature();
  /// True.
  static bool isEnabled();
  /// Returns true, or throws "QORVEL:front_end:FeatureUsageError" if asked to switch off.
  static bool setEnabled(bool on);
};

/// Registers the library's feature switches. The host calls it once.
QORVEL_PARSER_API void oneTimeQToIrFeaturesInitialization();

}  // namespace q_parser_ns
