// Classes lowered against class systems that refuse, validate or throw.
#include <gmock/gmock.h>

#include <set>

#include "qorvel/host/recording_class_system.h"
#include "qorvel/parser/default_values.h"
#include "qparse/json.h"
#include "support/both_types.h"
#include "support/code_printer.h"
#include "support/counted_memory.h"
#include "support/parsing.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Enters a context and leaves it at once, so the count is unchanged. The value returned on entry
// serves as the number that were open before: 0 outside, 1 during a bracketed call.
int open_alloc_lists() {
  const int open = matrix::qxEnterNewAllocListContext();
  matrix::qxRestorePreviousAllocListContext(open);
  return open;
}

class Refusal : public IUserException {
 public:
  explicit Refusal(std::string identifier) : id(std::move(identifier)) {}
  std::string GetID() const override { return id; }
  // The accent lets the tests see whether the text survives its way into the UTF-8 message.
  std::u16string GetUnicodeMessageTxt() const override { return u"refusé"; }

 private:
  std::string id;
};

// Refuses superclasses whose names begin with "No", validates `double` itself, and throws at one call.
class PickyClassSystem : public qcos::RecordingClassSystem {
 public:
  bool addSuperclass(qcos::ClassInfo** cls, const char* name) override {
    // The base is asked first, so it handles the call for a refused name as well; the other order
    // would skip it.
    return RecordingClassSystem::addSuperclass(cls, name) && !std::string_view(name).starts_with("No");
  }
  bool validatesClass(const std::string& name) override {
    return RecordingClassSystem::validatesClass(name) || name == "double";
  }

  std::string calls;
  // With n here, n calls pass and the next one throws. The count then goes negative and later
  // calls pass, just as they do from the start with -1.
  int calls_until_refusal = -1;
  std::string identifier = "Host:picky";

 protected:
  qcos::MemberHandle receive(qcos::ReceivedCall call) override {
    const bool is_bracketed = call.operation != "validatesClass" && call.operation != "noteValidatedClass";
    // The two validation calls arrive with no allocation list open, and the others with exactly
    // one.
    EXPECT_EQ(open_alloc_lists(), is_bracketed ? 1 : 0) << call.operation;
    // This comes before the call is noted, so a refused call appears neither in calls nor in the
    // base.
    if (calls_until_refusal-- == 0) throw Refusal(identifier);  // NOLINT(hicpp-exception-baseclass)
    calls += qparse::to_json(call);
    return RecordingClassSystem::receive(std::move(call));
  }
};

template <class T>
class ClassSystem : public InFreshScope {
 protected:
  ClassSystem() { parser->set_parser_interface(&host); }

  std::string code_of(std::string_view source) { return print_code(*parser.parse(source)); }

  // The parser uses the host and the memory, so it is declared after them and destroyed before
  // them.
  PickyClassSystem host;
  CountedMemory memory;
  Parser<T> parser{&memory};
};
TYPED_TEST_SUITE(ClassSystem, CharacterTypes, );

TYPED_TEST(ClassSystem, ARefusalAtAnyCallIsRaisedAtItsCause) {
  const std::string source =
      "classdef (A = 1) C < B\nproperties (A)\nx\nend\nmethods (A)\nf\nfunction g, end\nend\nevents (A)\ne\nend\n"
      "enumeration (A)\nm\nend\nend";
  // The result of a run without refusals, to compare with at the end.
  const std::string sound = this->parser.outcome(source);
  int call = 0;
  // The position in this list is the number of the refused call, so the list must follow the order
  // in which the lowering makes its calls. For instance, call 2 is blamed on 1:15, the value 1 of
  // the class attribute, and call 3 on 3:1, the property x.
  for (const std::string place : {"1:18", "1:18", "1:15", "3:1", "2:13", "7:10", "5:10", "6:1", "5:10", "10:1", "9:9",
                                  "14:1", "13:1", "12:14", "15:4", "1:18"}) {
    this->host.calls_until_refusal = call++;
    EXPECT_EQ(this->parser.outcome(source), "raised picky at " + place) << "call " << call;
    EXPECT_THAT(this->parser.message, testing::EndsWith("error: refusé"));
    // The first raise carries the host's identifier, but the error that stays pending afterwards
    // is raised as q_bad_qcos.
    EXPECT_EQ(raised_by([&] { this->parser->raise_pending_error(); }), "QORVEL:q_bad_qcos");
    // The list opened around the call must be closed on the way out of the exception too.
    EXPECT_EQ(open_alloc_lists(), 0);
  }
  // The call is now 16, one past the last entry. A sound result proves that no further call was
  // made and that the parser recovered from all the refusals.
  this->host.calls_until_refusal = call;
  EXPECT_EQ(this->parser.outcome(source), sound);
}

TYPED_TEST(ClassSystem, OnlyTheNarrowParserReplacesAnEmptyIdentifier) {
  this->host.calls_until_refusal = 0;
  this->host.identifier = "";
  // The two blanks in the second text enclose the empty identifier.
  EXPECT_EQ(this->parser.outcome("classdef C, end"),
            sizeof(TypeParam) == 1 ? "raised q_bad_qcos at 1:10" : "raised  at 1:10");
}

TYPED_TEST(ClassSystem, APropertyThatTheHostValidatesGetsNoFunctions) {
  // The names of generated functions contain a percent sign, so a text without one shows that none
  // was generated.
  EXPECT_THAT(this->code_of("classdef C, properties, x (1, 1) double, end, end"), Not(HasSubstr("%")));
  EXPECT_THAT(this->host.calls,
              HasSubstr(R"(["noteValidatedClass", "double", true, false]["addProperty", "x", null, null, 2])"));
}

TYPED_TEST(ClassSystem, RefusedSuperclassesInTheInstanceScheme) {
  const std::string constructor = ", methods, function o = C, end, end, end";
  // With its only superclass refused, the constructor takes the bare instance. Next to an accepted
  // A, the object passes through %O into the construction of A, and No gets no such step.
  EXPECT_THAT(this->code_of("classdef C < No" + constructor),
              HasSubstr(", o = _qcos_instance ; _qcos_constructor_done ;"));
  EXPECT_THAT(
      this->code_of("classdef C < A & No" + constructor),
      HasSubstr(
          "%O = _qcos_instance ; o = _qcos_superclass_implicit_construct ( %O, 'A' ) ; \n _qcos_constructor_done"));
  EXPECT_THAT(this->code_of("classdef C < No, end"), HasSubstr("( obj, 'No' )"));
}

TYPED_TEST(ClassSystem, RefusedSuperclassesInTheInputObjectScheme) {
  jn::util::LanguageOptions options;
  options.set(jn::util::Option::QcosConstructorOptimization);
  options.set(jn::util::Option::QcosInheritedConstructors);
  this->parser->set_options(options);
  // The order of the superclasses matters. With A first and accepted, varargin is taken and handed
  // on to A; with the refused No first, B receives only the object.
  EXPECT_THAT(this->code_of("classdef C < A & No, end"),
              HasSubstr("( %O, varargin ) \n \n obj = #A ( %O, varargin { : } ) ; \n end"));
  EXPECT_THAT(this->code_of("classdef C < No & B, end"), HasSubstr("( %O ) \n \n obj = #B ( %O ) ; \n end"));
  EXPECT_THAT(this->code_of("classdef C < No, end"), HasSubstr("( obj ) \n \n _qcos_constructor_done ( obj )"));
  // A call written out in the source is kept even though the superclass was refused.
  EXPECT_THAT(this->code_of("classdef C < No, methods, function o = C, o@No; end, end, end"),
              HasSubstr("( %O ) , o = #No ( %O ) ; end"));
}

TEST(Utf16Class, KeepsItsNames) {
  Parser<char16_t> parser;
  // The package in the expected names comes from the folder +päck of this path, not from the text.
  const std::string tree =
      parser.outcome("classdef Größe < Maß, properties, höhe Länge = 'ü', end, end", GOAL_FILE, "/w/+päck/Größe.q");
  EXPECT_THAT(tree, testing::AllOf(HasSubstr(R"(ID:"Größe.Größe")"), HasSubstr(R"(STRING:"Maß")"),
                                   HasSubstr(R"(ID:"%päck.Größe.init.höhe")")));
  EXPECT_EQ(qparse::to_json(qcos::RecordingClassSystem::current().take_calls().at(3)),
            R"(["addProperty", "höhe", "Länge", "'ü'", 1])");
}

TEST(ZeroDefaultClasses, AreTheSameInBothCharacterTypes) {
  std::set<std::string> narrowed;
  for (const auto& name : get_classes_with_default_scalar_value_zero<std::u16string>()) narrowed.insert(to_utf8(name));
  // Narrowing could merge or lose names, so the sets are compared whole, and the count below rules
  // out that both are empty.
  EXPECT_EQ(narrowed, get_classes_with_default_scalar_value_zero<std::string>());
  EXPECT_EQ(narrowed.size(), 12U);
}

}  // namespace
}  // namespace test
