#include "lowering/properties/dimensions.h"

#include <functional>
#include <string>

#include "lowering/properties/record.h"

namespace q_parser_ns {
namespace {

// What a message calls a dimension of any length.
std::string name_of_dimension(std::size_t index) {
  if (index < 2) return index == 0 ? "M" : "N";
  return 'D' + std::to_string(index);
}

}  // namespace

template <class T>
auto Dimensions<T>::for_each_dimension(const Tree& any_length, auto from_number) const -> std::vector<Tree> {
  std::vector<Tree> values;
  for (const auto& dimension : dims) {
    values.push_back(is_any_length(dimension) ? any_length : from_number(kit.make_number_leaf(dimension)));
  }
  return values;
}

template <class T>
auto Dimensions<T>::make_dims_args() const -> std::vector<Tree> {
  return for_each_dimension(kit.make_number_leaf("0"), std::identity());
}

template <class T>
auto Dimensions<T>::make_dims_matrix() const -> Tree {
  return kit.make_matrix(
      for_each_dimension(kit.make_node(UnaryMinus, Q_SUB, kit.make_number_leaf("1")), std::identity()));
}

template <class T>
auto Dimensions<T>::make_dims_cell() const -> Tree {
  const auto as_uint64 = [&](const Tree& number) { return kit.make_call_by_name("uint64", number); };
  return kit.make_cell_array(for_each_dimension(kit.make_string_leaf(":"), as_uint64));
}

template <class T>
auto Dimensions<T>::gen_size_text() const -> Tree {
  const Tree multiplication_sign = kit.make_number_leaf("215");
  std::vector<Tree> elements;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    if (i > 0) elements.push_back(multiplication_sign);
    elements.push_back(is_any_length(dims[i]) ? kit.make_string_leaf(name_of_dimension(i))
                                              : kit.make_string_literal(dims[i]));
  }
  return kit.make_matrix(elements);
}

template <class T>
auto Dimensions<T>::gen_is_matching_size(const Tree& value) const -> Tree {
  return kit.make_call_by_name("qorvel.lang.internal.isMatchingSize", kit.make_call_by_name("size", value),
                               make_dims_matrix());
}

template <class T>
auto Dimensions<T>::gen_reshape(const Tree& value) const -> Tree {
  std::vector<Tree> arguments = make_dims_args();
  arguments.insert(arguments.begin(), value);
  return kit.make_call_from_vector(kit.make_name_leaf("reshape"), arguments);
}

template <class T>
auto Dimensions<T>::gen_empty_of_class(const Text<T>& class_name) const -> Tree {
  return kit.make_call_from_vector(kit.make_field_ref(kit.make_dotted_name(class_name), "empty"), make_dims_args());
}

template <class T>
auto Dimensions<T>::gen_scalar_expansion(const Tree& target, const Tree& value) const -> Tree {
  const auto up_to = [&](const Tree& number) {
    return kit.make_node(Colon, kit.make_number_leaf("1"), Q_COLON, number);
  };
  return kit.make_assign_stmt(kit.make_call_from_vector(target, for_each_dimension(leaf_of<T>(Q_COLON), up_to)), value);
}

template class Dimensions<char>;
template class Dimensions<char16_t>;

}  // namespace q_parser_ns
