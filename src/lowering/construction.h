// The statements with which written and generated constructors build their object. There are two schemes:
//
//   instance scheme (the default)                        input-object scheme (QcosConstructorOptimization)
//     function obj = D(x)                                  function obj = D(%O, x)
//       %O = _qcos_instance;                                 %O = #A(%O);
//       %O = _qcos_superclass_implicit_construct(%O, 'A');   obj = #B(%O, x);
//       obj = _qcos_superclass_construct(%O, 'B', x);      end
//       _qcos_constructor_done;
//     end
#pragma once

#include <string_view>

#include "lowering/code_kit.h"
#include "parser/qparser.h"

namespace q_parser_ns {

// Holds the object until the last superclass has been constructed.
inline constexpr std::string_view object_placeholder = "%O";
inline constexpr std::string_view constructor_call_prefix = "#";
inline constexpr std::string_view explicit_construct_function = "_qcos_superclass_construct";
inline constexpr std::string_view implicit_construct_function = "_qcos_superclass_implicit_construct";
inline constexpr std::string_view all_inputs_name = "varargin";

template <class T>
class Construction {
 public:
  using Tree = TreeOf<T>;

  explicit Construction(QPARSER_T<T>& owner) : parser(owner), kit(owner.trees) {}

  bool takes_object_as_input() const { return parser.is_on(Option::QcosConstructorOptimization); }

  // object = _qcos_instance;
  Tree make_instance_assign(std::size_t position, const Text<T>& object) const;
  // object = #Superclass(object), perhaps with varargin{:}; or object = _qcos_superclass_implicit_construct(...)
  Tree make_implicit_superclass_construct(const Text<T>& object, bool with_varargin, std::size_t position,
                                          const Tree& superclass) const;
  // Makes an assignment, or the first one of a list, assign to the constructor's output.
  void assign_to_output_object(const Tree& statement) const;
  // _qcos_constructor_done;
  Tree make_constructor_done_stmt() const;
  // _qcos_constructor_done(object);
  Tree make_constructor_done_call(const Text<T>& object, std::size_t position) const;

 private:
  QPARSER_T<T>& parser;
  CodeKit<T> kit;
};

}  // namespace q_parser_ns
