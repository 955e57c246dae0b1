#include "lowering/properties/implicit_default.h"

#include "lowering/properties/id_maps.h"
#include "lowering/properties/size_errors.h"
#include "qorvel/parser/default_values.h"

namespace q_parser_ns {

template <class T>
auto ImplicitDefault<T>::gen_implicit_default() const -> Tree {
  if (job.record.has_class()) return job.record.is_open() ? gen_open_class_default() : gen_class_default();
  if (job.record.is_open()) return kit.make_assign_stmt(job.out(), dimensions.gen_empty_of_class("double"));
  return kit.make_assign_stmt(job.out(),
                              kit.make_call_from_vector(kit.make_name_leaf("zeros"), dimensions.make_dims_args()));
}

// A fixed size is filled with the default element of the class.
template <class T>
auto ImplicitDefault<T>::gen_class_default() const -> Tree {
  if (get_classes_with_default_scalar_value_zero<std::basic_string<T>>().contains(job.record.class_name)) {
    return dimensions.gen_scalar_expansion(job.out(), zero_of_class());
  }
  if (spells(job.record.class_name, "cell")) {
    const Tree one = kit.make_number_leaf("1");
    return dimensions.gen_scalar_expansion(job.out(), kit.make_call_by_name("cell", one, one));
  }
  if (job.is_function_handle()) {
    return errors.make_message_throw(error_id::default_value_required, job.about_class(error_id::no_default_object));
  }
  return gen_default_object();
}

// What kind of class it is shows only when the code runs:
//
//   _metadata = _qcos_meta_class('Class');
//   if <a subclass of a numeric class>  _temp = Class(0);
//   else if _metadata.Enumeration       _temp = <its default member>;
//   else                                _temp = Class();
//   <fill _out with _temp>
template <class T>
auto ImplicitDefault<T>::gen_default_object() const -> Tree {
  mapped_catch<T> guard = guard_against_abstract_class();
  for (const auto& entry : default_object_id_map(job)) guard.gen_id_map_case(entry);
  const Tree meta_class = kit.make_name_leaf("_metadata");
  const Tree element = kit.make_name_leaf("_temp");
  const Tree member = kit.make_call_by_name("qorvel.lang.internal.getDefaultEnumerationMember", job.class_string());
  const Tree member_or_object =
      kit.make_if_else(kit.make_field_ref(meta_class, "Enumeration"), guard.gen_try_assign(element, member),
                       guard.gen_try_assign(element, kit.make_call_by_name(job.record.class_name)));

  const Tree fill =
      job.record.is_scalar()
          ? kit.make_stmts(gen_size_test_implicit_default(job, element), kit.make_assign_stmt(job.out(), element))
          : SizeErrors<T>(job, dim_mismatch_ids_implicit_default).gen_scalar_expansion_try(element);
  return kit.make_stmts(kit.make_assign_stmt(meta_class, kit.gen_meta_class(job.record.class_name)),
                        gen_unsupported_class_check(job, meta_class),
                        kit.make_if_else(gen_zero_default_subclass_test(meta_class),
                                         guard.gen_try_assign(element, zero_of_class()), member_or_object),
                        fill);
}

// meta_class < _qcos_meta_class('char') || meta_class < _qcos_meta_class('double') || ...
template <class T>
auto ImplicitDefault<T>::gen_zero_default_subclass_test(const Tree& meta_class) const -> Tree {
  Tree any = leaf_of<T>(Q_EMPTYTOKEN);
  for (const auto& name : get_classes_with_default_scalar_value_zero<std::basic_string<T>>()) {
    const Tree test = kit.make_node(Lt, meta_class, Q_LT, kit.gen_meta_class(name));
    any = any.is_node() ? kit.make_node(OrOr, any, Q_OROR, test) : test;
  }
  return any;
}

// An open size starts out empty: Class.empty(...).
template <class T>
auto ImplicitDefault<T>::gen_open_class_default() const -> Tree {
  mapped_catch<T> guard = guard_against_abstract_class();
  guard.gen_id_map_case(
      {error_id::undefined_class, error_id::invalid_input_class, job.about_class(error_id::unrecognized_class)});
  const Tree empty = dimensions.gen_empty_of_class(job.record.class_name);
  const bool expands = job.record.has_size() && !job.is_function_handle();
  return kit.make_stmts(
      gen_unsupported_class_check(job, kit.gen_meta_class(job.record.class_name)),
      expands ? guard.gen_try(dimensions.gen_scalar_expansion(job.out(), empty))
              : guard.gen_try_assign(job.out(), empty),
      errors.gen_class_test(job.out(), error_id::default_value_required, error_id::no_default_object));
}

template <class T>
mapped_catch<T> ImplicitDefault<T>::guard_against_abstract_class() const {
  mapped_catch<T> guard(job, error_id::coercing_implicit_default);
  guard.gen_id_map_case(abstract_class_id_map(job));
  return guard;
}

template class ImplicitDefault<char>;
template class ImplicitDefault<char16_t>;

}  // namespace q_parser_ns
