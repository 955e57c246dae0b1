// Calling the host's class system, and turning its refusals into diagnostics.
#pragma once

#include <string>
#include <vector>

#include "parser/qparser.h"
#include "qorvel/host/memory.h"
#include "text/on_exit.h"

namespace q_parser_ns {

// Whether a method is declared by its signature, defined in the file, or made by the lowering.
enum class MethodOrigin { Signature, Definition, Generated };

template <class T>
class ClassSystem {
 public:
  using Names = std::vector<const T*>;

  explicit ClassSystem(QPARSER_T<T>& owner) : parser(owner) {}

  // Runs `operation(host, cls)` in an allocation-list context of its own. A refusal is raised at `position`.
  auto call(std::size_t position, auto operation) const {
    return blaming(position, [&] {
      const OnExit restore(
          [outer = matrix::qxEnterNewAllocListContext()] { matrix::qxRestorePreviousAllocListContext(outer); });
      return operation(*parser.parser_interface, &parser.class_info);
    });
  }

  // Runs `work`, and raises any error of it that is meant for the user again at `position`.
  auto blaming(std::size_t position, auto work) const {
    try {
      return work();
    } catch (const foundation::core::except::IUserException& error) {
      raise_bad_qcos(error.GetID(), error.GetUnicodeMessageTxt(), position);
    }
  }

  // Valid to the end of the full expression.
  narrow_arg<T> narrow(const T* text) const { return {text, parser.to_narrow}; }

  qcos::MemberHandle add_method(std::size_t position, const T* name, const T* qualified_name, MethodOrigin origin,
                                const Names& outputs, const Names& inputs) const;

  // Raises a message of the component "QORVEL:class".
  [[noreturn]] void raise_class_error(const resource_core::BaseMsgID& key, std::size_t position) const;

 private:
  [[noreturn]] void raise_bad_qcos(const std::string& identifier, const std::u16string& text,
                                   std::size_t position) const;

  QPARSER_T<T>& parser;
};

}  // namespace q_parser_ns
