/*
 * Runs a parse from buffer to result and turns its failures into messages. set_buffer comes before
 * parse, which drives the LALR loop and then lowers a class file if the parser lowers trees.
 * parse_or_raise and is_block_complete wrap it: one raises the pending error, the other writes it
 * to the caller's buffers. Trees live in the arena, which the next set_buffer resets, so one that
 * has to last longer goes through copy_tree_out.
 */
#include "parser/qparser.h"

#include <array>
#include <charconv>
#include <sstream>
#include <utility>

#include "parser/lowering.h"
#include "parser/parse_loop.h"
#include "parser/tree/walk.h"
#include "text/on_exit.h"
#include "text/text_traits.h"

namespace q_parser_ns {
namespace {

void write_message(bputs_sink& sink, const std::u16string& text) {
  if (!sink.cursor || sink.room == 0) return;
  hx_bputs(&sink, kv::i18n::ustring_to_utf8(text).c_str());
  // A host's hx_bputs may use up all the room.
  if (sink.room == 0) {
    // With no room left, the terminator overwrites the last character written, so the text loses
    // that one.
    sink.cursor[-1] = '\0';
  } else {
    *sink.cursor++ = '\0';
    --sink.room;
  }
}

void write_message(std::u16string& sink, const std::u16string& text) { sink = text; }

void write_identifier(char* buffer, const std::string& identifier) {
  text_traits<char>::strncpy(buffer, identifier.c_str(), qps_message_id_size - 1);
  // Set in every case, so that an identifier too long for the buffer is cut and still ends in a
  // null.
  buffer[qps_message_id_size - 1] = '\0';
}

}  // namespace

template <class T>
QPARSER_T<T>::QPARSER_T(_memory_context* memory, _warning_context* warning, const jn::util::LanguageOptions& language)
    : PARSER_T<T>(memory, warning, language),
      nodes(memory),
      trees(nodes, this->namehash_ctx),
      state_stack(allocate_array<std::uint16_t>(memory, stack_room)),
      value_stack(allocate_array<Tree>(memory, stack_room)) {}

template <class T>
void* QPARSER_T<T>::operator new(std::size_t bytes) {
  // The object comes from hxCalloc, so operator delete has to give it back with hxFree.
  void* object = hxCalloc(bytes, 1);
  if (!object) LEXER_T<T>::out_of_memory_DEPRECATED();
  return object;
}

template <class T>
void QPARSER_T<T>::operator delete(void* object) {
  hxFree(object);
}

// Parsing

template <class T>
void QPARSER_T<T>::set_buffer(const T* text, std::size_t length, const std::u16string& file, ParserGoal goal) {
  LEXER_T<T>::set_buffer(text, length, file, goal);
  nodes.reset_arena();
  temp_name_counter = 0;
}

template <class T>
auto QPARSER_T<T>::parse(ParserGoal goal) -> Tree* {
  forget_class();
  Tree* tree = lalr_parse(*this, goal);
  const bool is_class_file = tree && tree->is(FileGoal) && (*tree)[0].is(ClassDef);
  return is_class_file && lowers() ? lower_class_file() : tree;
}

// The functions of the class take its place, before the file's own.
template <class T>
auto QPARSER_T<T>::lower_class_file() -> Tree* {
  const Tree& definition = root[0];
  class_name_text = parsed_class_name;
  Tree functions = Lowering<T>(*this).make_class(definition[0], definition[1]);
  // The old root stays in place here, and the caller sees null, as it does when the grammar fails.
  if (pending_error) return nullptr;
  if (root.size() > 1) functions = trees.flatten_list(trees.tree_cat(functions, root[1]));
  return wrap(trees.make_node(FileGoal, functions));
}

template <class T>
void QPARSER_T<T>::forget_class() {
  in_class = false;
  class_name_text = parsed_class_name = method_name = nullptr;
}

// Nothing of an earlier error shows afterwards, not even its position.
template <class T>
auto QPARSER_T<T>::parse_or_raise(ParserGoal goal) -> Tree* {
  error_pos = token.position;
  error_text.reset();
  clear_pending_error();
  if (Tree* tree = parse(goal)) return tree;
  if (!pending_error) set_incomplete_at_end();
  raise_pending_error();
}

template <class T>
int QPARSER_T<T>::is_block_complete(bool* incomplete, std::size_t* error_offset, MessageSink* sink, char* message_id,
                                    const T* text, std::size_t length) {
  set_buffer(text, length, {}, GOAL_STMT);
  // The flag is captured here, before suspend_comment_fcn runs, and is put back whichever return
  // is taken.
  const OnExit restore_callback([this, enabled = this->comment_fcn_enabled] { this->comment_fcn_enabled = enabled; });
  this->suspend_comment_fcn();
  *incomplete = false;
  if (parse(GOAL_STMT)) {
    *incomplete = this->is_continued();
    return 0;
  }
  // Unlike in parse_or_raise, this replaces even a recorded message if the error lies at the end
  // of the input, so it has to come before the test for incomplete messages.
  set_incomplete_at_end();
  *incomplete =
      is_pending<legacy::q_incomplete_statement, legacy::q_missing_end, legacy::q_unterminated_block_comment>();
  if (error_offset) *error_offset = error_pos;
  if (!pending_error) return 0;
  report_error(sink, message_id);
  return PARSER_T<T>::block_has_error;
}

template <class T>
auto QPARSER_T<T>::make_temp_name(Tree tilde) -> Tree {
  constexpr int hexadecimal = 16;
  std::array<char, 2 * sizeof temp_name_counter> digits{};
  // Two hexadecimal digits a byte hold any value of the counter, so to_chars cannot run out of
  // room. A counter of 26 gives the digits 1a.
  const char* end = std::to_chars(digits.begin(), digits.end(), temp_name_counter++, hexadecimal).ptr;
  tilde.token.text = trees.intern(Text<T>(temp_name_prefix) + std::string_view(digits.data(), end));
  return with_id(tilde, Q_ID);
}

// Detached copies

template <class T>
auto QPARSER_T<T>::copy_tree_out(const Tree* tree) -> Tree* {
  if (!tree) return nullptr;
  std::size_t count = 1;
  walk_tree(*tree, [&](const Tree& value) {
    count += value.size();
    return Walk::Descend;
  });
  ContextArray<Tree> block = allocate_array<Tree>(this->memory_ctx, count);
  block[0] = *tree;
  Tree* next_free = block.get() + 1;
  // The first pass counted the children of each node, so the block is used up exactly: a root with
  // three children, one of which has two, takes 1 + 3 + 2 = 6 places. Each call hands out the next
  // run for one node's children, and a single free returns the whole copy.
  relocate_children(block[0], [&](std::size_t children) { return std::exchange(next_free, next_free + children); });
  return block.release();
}

template <class T>
void QPARSER_T<T>::free_tree_copy(Tree* copy) {
  if (copy) this->memory_ctx->free(copy);
}

// The pending error

template <class T>
void QPARSER_T<T>::set_incomplete_at_end() {
  if (token.id == Q_EOI && error_pos == token.position) set_pending_error<legacy::q_incomplete_statement>();
}

template <class T>
void QPARSER_T<T>::raise_pending_error() {
  // set_pending_error fills both, with an empty text if there is no detail. clear_pending_error
  // drops only the message, so a text can be left alone, and that ends in the internal error
  // below.
  if (pending_error && error_text) {
    pending_error->raise(this->getFileLineColumnSpecifier(error_pos), narrowed(*error_text, to_narrow));
  }
  std::ostringstream defect;
  defect.exceptions(std::ios::badbit);  // a stream keeps a failed allocation to itself unless asked to rethrow it
  defect << "no error to raise, a = " << static_cast<const void*>(error_text ? error_text->c_str() : nullptr)
         << ", b = " << static_cast<const void*>(pending_error.get());
  qxErrMsgId(QORVEL::lang::InternalError(filename, defect.str()));
}

template <class T>
void QPARSER_T<T>::report_error(MessageSink* sink, char* message_id) {
  if (!pending_error) return;
  // Nothing is cleared here, so the same error can still be raised or reported again.
  const auto [text, identifier] = pending_error->describe(this->getFileLineColumnSpecifier(error_pos),
                                                          narrowed(error_text.value_or(String()), to_narrow));
  if (sink) write_message(*sink, text);
  if (message_id) write_identifier(message_id, identifier);
}

template class QPARSER_T<char>;
template class QPARSER_T<char16_t>;

}  // namespace q_parser_ns
