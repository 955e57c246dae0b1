// Warnings, and where they go.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "qorvel/host/export.h"
#include "qorvel/host/memory.h"
#include "qorvel/host/message_id.h"

/// The warning mode in which no warning is printed.
inline constexpr int hx_quiet_warning_mode = 3;

/// Decides what becomes of warnings.
struct hxWarningManagerContext {
  /// Receives every warning, in any mode, and may throw. Without one, warnings are printed on standard error.
  std::function<void(const std::string& identifier, const std::u16string& text)> handler;
  /// The modes that are on.
  std::set<int> modes;
};

/// Leads to a warning manager.
struct _warning_context {
  hxWarningManagerContext* manager = nullptr;
};

/// The warning context of the current VM scope. It starts out with a manager of its own.
QORVEL_HOST_API _warning_context* hxGetWarningContext();

/// Makes `context` lead to `manager`. The stand-in has no use for the other arguments.
QORVEL_HOST_API void hx_initialize_warning_context_with_warning_manager(_warning_context* context, void* word1,
                                                                        const _context_record* record,
                                                                        _memory_context* memory,
                                                                        hxWarningManagerContext* manager, void* word2,
                                                                        void* word3);
/// Undoes the initialisation of `context`.
QORVEL_HOST_API void hx_clear_warning_context(_warning_context* context);

/// Whether a warning mode is on.
QORVEL_HOST_API bool hxIsWarningModeOn(const hxWarningManagerContext* manager, int mode);
/// Switches a warning mode on or off.
QORVEL_HOST_API void hxSetWarningMode(hxWarningManagerContext* manager, int mode, bool on);

/// Issues `message` as a warning in the current VM scope's warning context.
QORVEL_HOST_API void qxWarningMsgId(const resource_core::BaseMsgID& message);
