#include "text/pcode/converter_cache.h"

#include <boost/thread/tss.hpp>
#include <unordered_map>

namespace q_parser_ns {
namespace {

using Converters = std::unordered_map<std::string, kv::i18n::codecvt_string_to_ustring>;

boost::thread_specific_ptr<Converters> string_to_ustring_converters_tss;

}  // namespace

kv::i18n::codecvt_string_to_ustring* thread_string_to_ustring_converter(const std::string& charset) {
  if (!string_to_ustring_converters_tss.get()) string_to_ustring_converters_tss.reset(new Converters);
  return &string_to_ustring_converters_tss->try_emplace(charset, charset, true).first->second;
}

}  // namespace q_parser_ns
