// How generated code raises errors, and raises again those that it catches. There is one shape:
//
//   throwAsCaller(QException(ID, '%s', message('OUTER', 'property', %generateClassLink('Owner'), DETAIL).getString));
#pragma once

#include <array>
#include <vector>

#include "lowering/properties/error_ids.h"
#include "lowering/properties/job.h"

namespace q_parser_ns {

// Raises errors about one property, under the outer identifier of one situation.
template <class T>
class error_context {
 public:
  using Tree = TreeOf<T>;

  error_context(const property_codegen_job<T>& property, const char* outer) : job(property), outer_id(outer) {}

  Tree make_message_throw(const char* identifier, const Tree& detail) const;
  Tree make_message_rethrow(const Tree& identifier, const Tree& detail) const;

  // if ~isa(value, 'Class') <raise> end; the detail is a message about the class.
  Tree gen_class_test(const Tree& value, const char* identifier, const char* detail_id) const;
  // try body catch _e, handler end
  Tree gen_try(const Tree& body, const Tree& handler) const;

 private:
  Tree make_class_link_call() const;

  property_codegen_job<T> job;
  const char* outer_id;
};

// A caught identifier, and the identifier and detail that are raised in its place.
template <class T>
struct error_id_entry {
  const char* caught_id;
  const char* replacement_id;
  TreeOf<T> message;
};

// An entry for each of `failed_conversions`.
template <class T>
using error_id_map = std::array<error_id_entry<T>, error_id::failed_conversions.size()>;

// Guards statements. An error without a case of its own keeps its identifier, and its text becomes the detail.
template <class T>
class mapped_catch {
 public:
  using Tree = TreeOf<T>;

  mapped_catch(const property_codegen_job<T>& property, const char* outer)
      : kit(property.kit), errors(property, outer) {}

  void gen_id_map_case(const error_id_entry<T>& entry);

  // try body catch _e, <handler> end
  Tree gen_try(const Tree& body) const { return errors.gen_try(body, gen_validator_catch()); }
  Tree gen_try_assign(const Tree& target, const Tree& value) const {
    return gen_try(kit.make_assign_stmt(target, value));
  }

 private:
  Tree gen_validator_catch() const;
  Tree assign_error(const Tree& identifier, const Tree& detail) const;

  CodeKit<T> kit;
  error_context<T> errors;
  std::vector<Tree> case_labels;
  std::vector<Tree> case_bodies;
};

// if isempty(meta_class) <raise> end: the host knows no such class.
template <class T>
TreeOf<T> gen_unsupported_class_check(const property_codegen_job<T>& job, const TreeOf<T>& meta_class);

}  // namespace q_parser_ns
