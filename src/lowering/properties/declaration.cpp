#include "lowering/properties/declaration.h"

#include <vector>

#include "parser/checks.h"
#include "parser/tree/unparser.h"

namespace q_parser_ns {
namespace {

template <class T>
bool is_function_name(const TreeOf<T>& value) {
  return value.is(Q_ID) || value.is(Dot);
}

// What keeps one value, which holds no further literals, from being a literal; or null.
template <class T>
const TreeOf<T>* non_literal_in_element(const TreeOf<T>& value) {
  if (value.is(At)) return is_function_name(value[1]) ? nullptr : &value[1];
  if (value.is(Q_STRING) || value.is(Q_STRING_LITERAL)) return nullptr;
  const TreeOf<T>* operand = &value;
  while (operand->is(UnaryPlus) || operand->is(UnaryMinus)) operand = &(*operand)[1];
  return operand->is(Q_NUMBER) ? nullptr : operand;
}

// Literals are signed numbers, strings and handles of named functions, and ranges and arrays of literals.
template <class T>
const TreeOf<T>* first_non_literal(const TreeOf<T>& argument) {
  std::vector<const TreeOf<T>*> waiting{&argument};  // the next one last
  while (!waiting.empty()) {
    const TreeOf<T>& value = *waiting.back();
    waiting.pop_back();
    if (value.is(Matrix) || value.is(CellArray)) {
      waiting.push_back(&value[1]);
    } else if (value.is(NameValuePair)) {
      waiting.push_back(&value[2]);
    } else if (value.is(ArrayBody) || value.is(Row) || value.is(Colon) || value.is(Colon3)) {
      for (std::size_t i = value.size(); i-- > 0;) {
        if (!value[i].is(Q_COLON)) waiting.push_back(&value[i]);
      }
    } else if (const TreeOf<T>* culprit = non_literal_in_element(value)) {
      return culprit;
    }
  }
  return nullptr;
}

// What stands between the brackets, if the part is there.
template <class T>
const TreeOf<T>& inside(const TreeOf<T>& part) {
  return part.is_node() ? part[1] : part;
}

}  // namespace

template <class T>
auto PropertyDeclaration<T>::reduce_property_decl(const Tree& size, const Tree& type, const Tree& validators) const
    -> Tree {
  if (parser.lowers()) return make_property_decl(size, type, validators);
  RuleChecks<T>(parser).check_too_few_dimensions(size);
  const TreeBuilder<T>& trees = parser.trees;
  const Tree class_name = type.is(Q_EMPTYTOKEN) ? type : trees.make_node(QualName, type);
  return trees.make_node(TypeDecl, name, trees.make_node(PropDeclType, size, class_name, validators));
}

template <class T>
auto PropertyDeclaration<T>::make_property_decl(const Tree& size, const Tree& type, const Tree& validators) const
    -> Tree {
  if (size.is_node()) check_size_decl(size);
  check_validator_list(inside(validators));
  return parser.trees.make_node(TypeDecl, name, inside(size), type, inside(validators));
}

template <class T>
void PropertyDeclaration<T>::check_size_decl(const Tree& size) const {
  for (const Tree& dimension : inside(size).items()) {
    if (dimension.is(Q_COLON) || (dimension.is(Q_NUMBER) && is_all_digits(text_of(dimension)))) continue;
    parser.template raise_error<legacy::q_invalid_dimension>(last_token_position(dimension));
  }
  if (inside(size).size() < 2) parser.template raise_error<legacy::q_too_few_dimensions>(size[0].token.position);
}

template <class T>
void PropertyDeclaration<T>::check_validator_list(const Tree& list) const {
  for (const Tree& validator : list.items()) {
    if (validator.is(Subsref)) {
      check_validator_call(validator);
    } else {
      check_validator_name(validator);
    }
  }
}

template <class T>
void PropertyDeclaration<T>::check_validator_name(const Tree& validator) const {
  if (!is_function_name(validator)) {
    parser.template raise_error<legacy::q_invalid_validator>(last_token_position(validator));
  }
}

// The arguments are the property itself and literals.
template <class T>
void PropertyDeclaration<T>::check_validator_call(const Tree& call) const {
  check_validator_name(call[0]);
  if (call[2].size() == 0) {
    parser.template raise_error<legacy::q_invalid_validator_spec>(call[1].token.position, source_text(call[0]));
  }
  for (const Tree& argument : call[2].items()) {
    if (argument.is(Q_ID) && text_of(argument) == text_of(name)) continue;
    if (const Tree* culprit = first_non_literal(argument)) {
      parser.template raise_error<legacy::q_invalid_validator_param>(last_token_position(*culprit), text_of(name));
    }
  }
}

template class PropertyDeclaration<char>;
template class PropertyDeclaration<char16_t>;

}  // namespace q_parser_ns
