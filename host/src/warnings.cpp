#include "qorvel/host/warnings.h"

#include <iostream>

#include "qorvel/host/encodings.h"
#include "qorvel/host/exceptions.h"
#include "qorvel/host/message_catalog.h"
#include "qorvel/host/vm_scope.h"

namespace {

struct ScopeWarnings {
  hxWarningManagerContext manager;
  _warning_context context{&manager};
};

}  // namespace

_warning_context* hxGetWarningContext() { return &foundation::vqm::thisthread::findOrInsert<ScopeWarnings>()->context; }

void hx_initialize_warning_context_with_warning_manager(_warning_context* context, void*, const _context_record*,
                                                        _memory_context*, hxWarningManagerContext* manager, void*,
                                                        void*) {
  context->manager = manager;
}

void hx_clear_warning_context(_warning_context* context) { context->manager = nullptr; }

bool hxIsWarningModeOn(const hxWarningManagerContext* manager, int mode) { return manager->modes.contains(mode); }

void hxSetWarningMode(hxWarningManagerContext* manager, int mode, bool on) {
  if (on) {
    manager->modes.insert(mode);
  } else {
    manager->modes.erase(mode);
  }
}

void qxWarningMsgId(const resource_core::BaseMsgID& message) {
  const std::string identifier = foundation::core::except::IMsgIDException::get_error_id(message);
  const std::u16string text = kv::i18n::MessageCatalog::get_message(message, kv::i18n::TkLocale::global());
  const hxWarningManagerContext* manager = hxGetWarningContext()->manager;
  if (manager->handler) {
    manager->handler(identifier, text);
  } else if (!hxIsWarningModeOn(manager, hx_quiet_warning_mode)) {
    std::cerr << kv::i18n::ustring_to_utf8(text) + " [" + identifier + "]\n";
  }
}
