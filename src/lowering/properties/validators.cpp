#include "lowering/properties/validators.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lowering/properties/error_handling.h"

namespace q_parser_ns {

template <class T>
auto Validators<T>::gen_validator_block(const char* outer_id) const -> Tree {
  std::vector<Tree> calls;
  for (const validator_spec<T>& validator : job.record.validators) {
    calls.push_back(kit.make_expr_stmt(gen_validator_call(validator)));
  }
  const Tree list = kit.make_stmts_list(calls);
  return calls.empty() ? list : mapped_catch<T>(job, outer_id).gen_try(list);
}

// The only name among the arguments is that of the property.
template <class T>
auto Validators<T>::gen_validator_call(const validator_spec<T>& validator) const -> Tree {
  if (validator.args.empty()) return kit.make_call_expr(validator.name, job.out());
  std::vector<Tree> arguments = validator.args;
  std::ranges::replace_if(
      arguments, [](const Tree& argument) { return argument.is(Q_ID); }, job.out());
  return kit.make_call_from_vector(validator.name, arguments);
}

template <class T>
auto Validators<T>::gen_validator_cell() const -> Tree {
  std::vector<Tree> handles;
  for (const validator_spec<T>& validator : job.record.validators) handles.push_back(gen_validator_handle(validator));
  return kit.make_cell_array(handles);
}

template <class T>
auto Validators<T>::gen_validator_handle(const validator_spec<T>& validator) const -> Tree {
  if (validator.args.empty()) return kit.make_node(At, Q_AT, validator.name);
  const Tree inputs = kit.make_fcn_inputs(std::array{kit.make_name_leaf(job.record.name)});
  return kit.make_node(AnonymousFunction, Q_AT, inputs, kit.make_call_from_vector(validator.name, validator.args));
}

template class Validators<char>;
template class Validators<char16_t>;

}  // namespace q_parser_ns
