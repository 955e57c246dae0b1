// The one implementation of PARSER_T. It holds all the state of a parse, open to the rule actions and the lowering.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/pending_error.h"
#include "parser/property_records.h"
#include "parser/tree/arena.h"
#include "parser/tree/builder.h"
#include "qorvel/host/class_system.h"
#include "qorvel/parser/parser.h"
#include "text/context_array.h"
#include "text/narrowing.h"

namespace q_parser_ns {

using jn::util::Option;

template <class T>
class QPARSER_T final : public PARSER_T<T> {
 public:
  using Tree = TreeOf<T>;
  using String = std::basic_string<T>;
  using MessageSink = typename PARSER_T<T>::MessageSink;
  using deferred_parse_error = q_parser_ns::deferred_parse_error;
  template <class Msg, class Tag = void>
  using parse_error = q_parser_ns::parse_error<Msg, Tag>;

  QPARSER_T(_memory_context* memory, _warning_context* warning, const jn::util::LanguageOptions& language);
  static void* operator new(std::size_t bytes);
  static void operator delete(void* object);

  Tree* parse(ParserGoal goal) override;
  Tree* parse_or_raise(ParserGoal goal) override;
  Tree* copy_tree_out(const Tree* tree) override;
  void free_tree_copy(Tree* copy) override;
  void set_incomplete_at_end() override;
  void set_buffer(const T* text, std::size_t length, const std::u16string& file, ParserGoal goal) override;
  int is_block_complete(bool* incomplete, std::size_t* error_offset, MessageSink* sink, char* message_id, const T* text,
                        std::size_t length) override;
  std::size_t error_position() const override { return error_pos; }
  [[noreturn]] void raise_pending_error() override;
  void report_error(MessageSink* sink, char* message_id) override;
  void free_nodes() override { nodes.free_arena(); }
  void set_parser_interface(qcos::ParserInterface* class_system) override { parser_interface = class_system; }

  bool is_on(Option option) const { return this->options->isOn(option); }
  // Whether trees are lowered here, rather than handed back as they were written.
  bool lowers() const { return !is_on(Option::LoweringInNewFE); }

  // Makes `value` the root.
  Tree* wrap(const Tree& value) { return &(root = value); }
  // A `~` as a name of its own: "%U0", "%U1" and so on, counted in hexadecimal.
  Tree make_temp_name(Tree tilde);

  // Errors. There is at most one, and a new one replaces it.

  // What can fail comes first, so that an error that cannot be installed leaves the earlier one whole.
  template <class Msg>
  void set_pending_error(std::basic_string_view<T> detail = {}) {
    auto wrapper = std::make_unique<parse_error<Msg>>();
    error_text = detail;
    pending_error = std::move(wrapper);
  }

  template <class Msg>
  void record_error(std::size_t where, std::basic_string_view<T> detail = {}) {
    set_pending_error<Msg>(detail);
    error_pos = where;
  }

  template <class Msg>
  [[noreturn]] void raise_error(std::size_t where, std::basic_string_view<T> detail = {}) {
    record_error<Msg>(where, detail);
    raise_pending_error();
  }

  template <class... Msg>
  bool is_pending() const {
    return pending_error && ((pending_error->message_type() == typeid(Msg)) || ...);
  }

  // The text and the position stay: a parse that starts forgets only which message was pending.
  void clear_pending_error() { pending_error.reset(); }

  std::unique_ptr<deferred_parse_error> pending_error;
  std::optional<String> error_text;  // empty for an error without detail; absent while none is recorded
  std::size_t error_pos = 0;

  // The parse loop

  static constexpr std::size_t stack_room = 10000;

  using PARSER_T<T>::filename;
  using PARSER_T<T>::script_flag;
  NodeArena<T> nodes;
  TreeBuilder<T> trees;
  Q_token_T<T> token{};  // the lookahead
  Tree root{};
  std::uint32_t temp_name_counter = 0;

  // Functions

  const T* closed_function_name = nullptr;  // of the last one that `end` closed
  int open_function_count = 0;
  bool function_in_script = false;

  // The class being parsed or lowered. All its names are interned, and are compared by address.

  using PARSER_T<T>::in_class;           // whether a function's name may have dots
  const T* class_name_text = nullptr;    // set inside `classdef ... end`, and again while the class is lowered
  const T* parsed_class_name = nullptr;  // set between the two
  const T* method_name = nullptr;        // of the method being lowered
  std::size_t class_name_position = 0;
  String class_full_name;

  std::vector<Tree> superclass_tokens;         // from the last one listed to the first
  std::vector<std::uint8_t> superclass_flags;  // for each of them, whether the class system accepted it
  std::size_t superclass_count() const { return superclass_tokens.size(); }

  Tree* constructor_node = nullptr;
  const T* constructor_output_name = nullptr;
  std::size_t generated_position = 0;  // given to code that is added to the constructor

  std::map<String, property_type_record<T>> typed_properties;
  codegen_context<T> codegen_ctx{this};

  qcos::ParserInterface* parser_interface = qcos::ParserInterface::getParserInterface();
  qcos::ClassInfo* class_info = nullptr;
  NarrowConverter to_narrow = make_narrow_converter();

  // The stacks of the parse loop, made last: members are made in this order, and torn down in the reverse one.
  ContextArray<std::uint16_t> state_stack;
  ContextArray<Tree> value_stack;

 private:
  Tree* lower_class_file();
  void forget_class();
};

extern template class QPARSER_T<char>;
extern template class QPARSER_T<char16_t>;

}  // namespace q_parser_ns
