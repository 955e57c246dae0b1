#include "lowering/class_system.h"

#include <algorithm>
#include <type_traits>

#include "qorvel/host/message_catalog.h"

namespace q_parser_ns {

template <class T>
qcos::MemberHandle ClassSystem<T>::add_method(std::size_t position, const T* name, const T* qualified_name,
                                              MethodOrigin origin, const Names& outputs, const Names& inputs) const {
  const narrow_args<T> output_texts(outputs.data(), outputs.size(), parser.to_narrow);
  const narrow_args<T> input_texts(inputs.data(), inputs.size(), parser.to_narrow);
  const std::vector<const char*> no_types(std::max({outputs.size(), inputs.size(), std::size_t{1}}));
  return call(position, [&](auto& host, auto cls) {
    return host.addMethod(cls, narrow(name).c_str(), narrow(qualified_name).c_str(), origin == MethodOrigin::Signature,
                          static_cast<int>(outputs.size()), no_types.data(), static_cast<int>(inputs.size()),
                          no_types.data(), output_texts.c_strs(), input_texts.c_strs(),
                          origin == MethodOrigin::Generated);
  });
}

template <class T>
void ClassSystem<T>::raise_class_error(const resource_core::BaseMsgID& key, std::size_t position) const {
  raise_bad_qcos(message_identifier(key), kv::i18n::MessageCatalog::get_message(key, kv::i18n::TkLocale::global()),
                 position);
}

// The error stays pending as plain `q_bad_qcos`, but is raised under the identifier of its cause.
template <class T>
void ClassSystem<T>::raise_bad_qcos(const std::string& identifier, const std::u16string& text,
                                    std::size_t position) const {
  const std::string narrow_text = narrowed(text, parser.to_narrow);
  if constexpr (std::is_same_v<T, char>) {
    parser.template record_error<legacy::q_bad_qcos>(position, narrow_text);
    if (identifier.empty()) parser.raise_pending_error();
  } else {
    parser.template record_error<legacy::q_bad_qcos>(position, text);
  }
  qxErrMsgId(identifier, legacy::q_bad_qcos(parser.getFileLineColumnSpecifier(position), narrow_text));
}

template class ClassSystem<char>;
template class ClassSystem<char16_t>;

}  // namespace q_parser_ns
