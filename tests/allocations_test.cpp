// Every allocation of the process fails in turn, through an operator new of the test's own, while parsers are made
// and lower, copy out and raise what they are given.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "qorvel/host/recording_class_system.h"
#include "qorvel/host/tokenizer.h"
#include "qorvel/host/vm_scope.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/unicode_tables.h"
#include "qparse/json.h"
#include "support/both_types.h"
#include "support/parsing.h"

namespace {

// While `armed`, the allocation counted `failing` fails. `live` counts the blocks of the whole process.
struct Allocations {
  // Moves only while `armed`, and Failing sets it back to zero, so allocation numbers are relative
  // to where a Failing was made.
  std::size_t counted = 0;
  // Zero-based: 0 fails the first armed allocation. The default is a number that no run reaches.
  std::size_t failing = std::numeric_limits<std::size_t>::max();
  bool armed = false;
  bool failed_without_exception = false;  // a nothrow form's null, which its caller may cope with
  std::size_t live = 0;

  // While `logging`, a letter for each allocation: 'n' for operator new, and others for a memory context.
  bool logging = false;
  // A fixed array, because the log is written from within operator new and must not allocate
  // itself.
  std::array<char, 64> events{};
  std::size_t event_count = 0;

  // Events past the 64th are dropped, so a longer sequence is seen cut off rather than overrunning
  // the array.
  void log(char event) {
    if (logging && event_count < events.size()) events.at(event_count++) = event;
  }
};

// Initialized at compile time, since operator new may already run while other globals are being
// constructed.
constinit Allocations allocations;

// Null if it fails.
void* allocate(std::size_t bytes, std::align_val_t alignment, bool throws) noexcept {
  // Logged before the decision to fail, so a failed request leaves its letter as well.
  allocations.log('n');
  // The count moves on even for the allocation that fails, so just one fails per arming and the
  // later ones succeed. With `failing` at 2, two pass, the third gives null, and `counted` stands
  // at 3.
  if (allocations.armed && allocations.counted++ == allocations.failing) {
    allocations.failed_without_exception = !throws;
    return nullptr;
  }
  // The ordinary forms pass an alignment of zero, which this raises to the one that operator new
  // must at least give.
  const auto align = std::max(static_cast<std::size_t>(alignment), alignof(std::max_align_t));
  // The size is rounded up to a multiple of the alignment, as aligned_alloc may require: with an
  // alignment of 16, 20 bytes become (20 + 15) / 16 * 16 = 32. A request for zero bytes counts as
  // one, so that it still gets a block of its own.
  void* block = std::aligned_alloc(align, (std::max<std::size_t>(bytes, 1) + align - 1) / align * align);
  // Only blocks that were really given count, so that each give_back has one to take off.
  if (block) ++allocations.live;
  return block;
}

// The throwing forms come through here. The exception is thrown outside `allocate`, which is
// noexcept and would end the process if it threw.
void* allocate_or_throw(std::size_t bytes, std::align_val_t alignment = {}) {
  void* block = allocate(bytes, alignment, true);
  if (!block) throw std::bad_alloc();
  return block;
}

// A failure here is marked as one without an exception, so the main test does not insist on seeing
// bad_alloc.
void* allocate_or_null(std::size_t bytes, std::align_val_t alignment = {}) noexcept {
  return allocate(bytes, alignment, false);
}

// Every form of delete ends here. Size and alignment can be dropped, because free takes back what
// aligned_alloc gave whatever its alignment. Null returns early: it was never counted, and taking
// it off would make `live` drift.
void give_back(void* block) noexcept {
  if (!block) return;
  --allocations.live;
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the forms of the standard library
void* operator new(std::size_t bytes) { return allocate_or_throw(bytes); }
// The array forms must be replaced along with the single ones, so that they reach the same counter
// directly.
void* operator new[](std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new(std::size_t bytes, std::align_val_t alignment) { return allocate_or_throw(bytes, alignment); }
void* operator new[](std::size_t bytes, std::align_val_t alignment) { return allocate_or_throw(bytes, alignment); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate_or_null(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate_or_null(bytes); }
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(bytes, alignment);
}
void operator delete(void* block) noexcept { give_back(block); }
void operator delete[](void* block) noexcept { give_back(block); }
void operator delete(void* block, std::size_t) noexcept { give_back(block); }
void operator delete[](void* block, std::size_t) noexcept { give_back(block); }
void operator delete(void* block, std::align_val_t) noexcept { give_back(block); }
void operator delete[](void* block, std::align_val_t) noexcept { give_back(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { give_back(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { give_back(block); }
// The language calls the nothrow forms of delete when a constructor throws after a nothrow new, so
// they too have to keep `live` right.
void operator delete(void* block, const std::nothrow_t&) noexcept { give_back(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { give_back(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { give_back(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { give_back(block); }
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace test {
namespace {

// Fails the allocation that is counted `failing` from here on.
class Failing {
 public:
  // Arms last, when the count and the number to fail are in place. The number is counted from this
  // point, whatever was allocated before.
  explicit Failing(std::size_t failing) {
    allocations.counted = 0;
    allocations.failing = failing;
    allocations.failed_without_exception = false;
    allocations.armed = true;
  }
  // Only disarms. `counted`, `failing` and `failed_without_exception` keep their values, so a test
  // may still ask about the failure after the scope has ended.
  ~Failing() { allocations.armed = false; }
  Failing(const Failing&) = delete;
  Failing& operator=(const Failing&) = delete;

  // True once the chosen allocation was asked for: with `failing` at 0, a single allocation brings
  // the count to 1. False means that the work needed fewer allocations than that, which is how the
  // loops below know they are done.
  static bool reached() { return allocations.counted > allocations.failing; }
};

// Nothing fails while the test itself writes down what it saw.
class Unfailing {
 public:
  // Remembers the earlier state instead of arming at the end regardless, so it can be nested and
  // does nothing lasting when no Failing is alive. What is allocated meanwhile takes no number
  // either, so the test's own strings do not shift the numbering.
  Unfailing() : was_armed(std::exchange(allocations.armed, false)) {}
  ~Unfailing() { allocations.armed = was_armed; }
  Unfailing(const Unfailing&) = delete;
  Unfailing& operator=(const Unfailing&) = delete;

 private:
  bool was_armed;
};

// Accepts everything, and writes down what it is told in a form of its own.
class OwnClassSystem final : public qcos::ParserInterface {
 public:
  // Starts a new account for each class, so that one object can serve several parses and handles
  // begin anew each time.
  qcos::ClassInfo* openClass(const std::u16string& file, int) override {
    told.clear();
    members = 0;
    note("open", to_utf8(file).c_str());
    return &info;
  }
  // True in every case, since `note` returns at least 1.
  bool addSuperclass(qcos::ClassInfo**, const char* name) override { return note("superclass", name) != 0; }
  qcos::MemberHandle addProperty(qcos::ClassInfo**, const char* name, const char* type, const char* default_value,
                                 qcos::PropertyKind, int, int, int) override {
    return note("property", name, type, default_value);
  }
  // Keeps the first output and the last input. The arrays are read only if their counts are
  // positive, and "-" stands for a name that is absent.
  qcos::MemberHandle addMethod(qcos::ClassInfo**, const char* name, const char* qualified_name, int, int outputs,
                               const char* const*, int inputs, const char* const*, const char* const* output_names,
                               const char* const* input_names, int) override {
    return note("method", name, qualified_name, outputs > 0 ? output_names[0] : nullptr,
                inputs > 0 ? input_names[inputs - 1] : nullptr);
  }
  qcos::MemberHandle addEvent(qcos::ClassInfo**, const char* name, const char* second_name) override {
    return note("event", name, second_name);
  }
  qcos::MemberHandle addEnumerationMember(qcos::ClassInfo**, const char* name, const char* arguments) override {
    return note("member", name, arguments);
  }
  void beginEnumeration(qcos::ClassInfo**) override { note("enumeration"); }
  void setClassAttribute(qcos::ClassInfo**, const char* name, const char* value) override {
    note("class attribute", name, value);
  }
  void setPropertyAttribute(qcos::ClassInfo**, qcos::MemberHandle* member, const char* name,
                            const char* value) override {
    // The temporary string lives until the end of the whole call, so its characters are still
    // there when `note` copies them.
    note("property attribute", std::to_string(*member).c_str(), name, value);
  }
  void setMethodAttribute(qcos::ClassInfo**, qcos::MemberHandle* member, const char* name, const char* value) override {
    note("method attribute", std::to_string(*member).c_str(), name, value);
  }
  void setEventAttribute(qcos::ClassInfo**, qcos::MemberHandle* member, const char* name, const char* value) override {
    note("event attribute", std::to_string(*member).c_str(), name, value);
  }
  void setEnumerationMemberAttribute(qcos::ClassInfo**, qcos::MemberHandle* member, const char* name,
                                     const char* value) override {
    note("member attribute", std::to_string(*member).c_str(), name, value);
  }
  void closeClass(qcos::ClassInfo**, bool sound) override { note(sound ? "close" : "close unsound"); }
  bool validatesClass(const std::string& name) override {
    note("validates?", name.c_str());
    return false;
  }
  void noteValidatedClass(const std::string& name, bool, bool) override { note("validated", name.c_str()); }

  std::string told;

 private:
  // Writes one line, with "-" for a null text: a property called Radius of type double and without
  // a default gives "property Radius double -". The handle returned is the number of that line,
  // since every call counts and not just those for members. The strings grow without an Unfailing,
  // so an allocation may fail in here too, and the exception then passes through the parser that
  // made the call.
  qcos::MemberHandle note(const char* what, const auto*... texts) {
    told += what;
    ((told += ' ', told += texts ? texts : "-"), ...);
    told += '\n';
    return ++members;
  }

  qcos::ClassInfo info;
  qcos::MemberHandle members = 0;
};

struct Source {
  std::string_view path;
  std::string_view text;
};

// Only ASCII letters make 8-bit names, so here the other characters stand in comments and texts.
constexpr Source narrow_class{"/w/Disc.q",
                              "classdef (Sealed) Disc < Shape & Named\n"
                              "    % Un disque, déplacé à volonté.\n"
                              "    properties (SetAccess = private)\n"
                              "        Radius (1, 1) double {mustBePositive, mustBeFinite} = 1\n"
                              "        Label (1, :) char = 'été'\n"
                              "        Corners (:, 2) Point\n"
                              "        aNameThatIsLongerThanSixtyThreeCharactersAndSoGetsCutWithAWarning\n"
                              "    end\n"
                              "    events\n"
                              "        Moved\n"
                              "    end\n"
                              "    methods\n"
                              "        function disc = Disc(radius)\n"
                              "            disc@Shape(radius);\n"
                              "            disc.Radius = radius;\n"
                              "        end\n"
                              "    end\n"
                              "end\n"};

// Class, property, event and method names here have letters outside ASCII, which the 8-bit class
// above can show only in comments and texts.
constexpr Source wide_class{"/w/Zähler.q",
                            "classdef (Sealed) Zähler < Basis & Größe\n"
                            "    properties (SetAccess = private)\n"
                            "        Stand (1, 1) double {mustBeNonnegative, mustBeInteger} = 0\n"
                            "        Bezeichnung (1, :) char = 'ärger'\n"
                            "        Schritte (:, 2) Größe\n"
                            "    end\n"
                            "    events\n"
                            "        Geändert\n"
                            "    end\n"
                            "    methods\n"
                            "        function z = Zähler(anfang)\n"
                            "            z@Basis(anfang);\n"
                            "        end\n"
                            "        function erhöhe(z)\n"
                            "            notify(z, 'Geändert');\n"
                            "        end\n"
                            "    end\n"
                            "end\n"};

// Its error carries the name of the closed function.
constexpr Source mixed_definitions{"/w/f.q", "function f\nend\nfunction g\nx = 1\n"};

// Names beyond ASCII, so that the 16-bit name and its 8-bit spelling have to be kept apart.
constexpr std::u16string_view stored_names[] = {u"Zähler", u"Größe", u"Ñandú"};

// The converted text goes into the caller's string, because the parser is handed a pointer to it
// and the caller parses after this returns.
template <class T>
void start(PARSER_T<T>& parser, const Source& source, std::basic_string<T>& text) {
  text = from_utf8<T>(source.text);
  parser.set_buffer(text.data(), text.size(), from_utf8<char16_t>(source.path), GOAL_FILE);
}

// Parses, copies the tree out, and adds the tree and the calls that the class system received to
// the transcript. Everything up to the copy may fail. From `writing` on nothing does, so the
// transcript gets either the whole result or none of it.
template <class T>
void lower(PARSER_T<T>& parser, const Source& source, qcos::ParserInterface* class_system, std::string& transcript) {
  std::basic_string<T> text;
  start(parser, source, text);
  parser.set_parser_interface(class_system);
  const _Q_parse_tree_T<T>* tree = parser.parse(GOAL_FILE);
  _Q_parse_tree_T<T>* copy = parser.copy_tree_out(tree);
  const Unfailing writing;
  transcript += copy ? qparse::print_tree(*copy, {}) : "no tree";
  // Given back to the parser that made the copy. This also runs when there is no tree.
  parser.free_tree_copy(copy);
  // The two class systems keep their calls in different forms. Anything that is not a recording
  // one has to be an OwnClassSystem, or the cast to a reference below throws.
  if (auto* recording = dynamic_cast<qcos::RecordingClassSystem*>(class_system)) {
    for (const qcos::ReceivedCall& call : recording->take_calls()) transcript += qparse::to_json(call);
  } else {
    transcript += dynamic_cast<OwnClassSystem&>(*class_system).told;
  }
}

template <class T>
void raise_error(PARSER_T<T>& parser, const Source& source, std::string& transcript) {
  std::basic_string<T> text;
  start(parser, source, text);
  // A source that parses after all adds nothing, and the transcript then lacks the identifier that
  // the main test looks for.
  if (parser.parse(GOAL_FILE)) return;
  try {
    parser.raise_pending_error();
  } catch (const IUserException& error) {
    // Making and throwing the error is still subject to failure, and a bad_alloc passes this
    // handler by. Only writing the caught error down is exempt.
    const Unfailing writing;
    transcript += error.GetID() + to_utf8(error.GetUnicodeMessageTxt());
  }
}

// A new parser has no error to raise, which is an internal error of its own.
template <class T>
void raise_nothing(std::string& transcript) {
  // Made anew at each call, unlike the parsers in Subjects, because those have already parsed
  // something.
  const std::unique_ptr<PARSER_T<T>> parser(PARSER_T<T>::create(hxGetMemoryContext(), hxGetWarningContext()));
  try {
    parser->raise_pending_error();
  } catch (const IUserException& error) {
    const Unfailing writing;
    transcript += error.GetID() + to_utf8(error.GetUnicodeMessageTxt());
  }
}

// Inserts each name and looks it up in the three directions the table offers. A lookup that gives
// something else than the insertion did leaves a mark of its own, " ?", " ?>" or " <?", so a table
// harmed by a failed insertion makes the transcript differ.
void store_names(std::string& transcript) {
  q_parser_ns::uchar_symbol_table& table = *q_parser_ns::get_uchar_global_symbol_table();
  for (const std::u16string_view name : stored_names) {
    // The insertion is the part that may fail. `writing` ends with each round, so the next name is
    // inserted with the failure armed again.
    const auto [stored, spelling] = table.insert_symbol(name);
    const Unfailing writing;
    // Copies, so that they are found by their texts.
    const std::u16string name_copy(stored);
    const std::string spelling_copy(spelling);
    transcript += to_utf8(stored) + spelling + (table.lookup_symbol_as_uchar(name_copy.c_str()) == stored ? "" : " ?") +
                  (table.lookup_symbol_from_uchar_to_char(name_copy.c_str()) == spelling ? "" : " ?>") +
                  (table.lookup_symbol_from_char_to_uchar(spelling_copy.c_str()) == stored ? "" : " <?") + '\n';
  }
}

// What one VM scope holds through a failure, so that it can be asked again.
struct Subjects {
  // Both parsers are null until `work` makes them. If making one fails, the other may already be
  // here.
  std::unique_ptr<PARSER_T<char>> narrow;
  std::unique_ptr<PARSER_T<char16_t>> wide;
  OwnClassSystem own;
};

// What all the work gives, from making the parsers on.
std::string work(Subjects& subjects) {
  // Local, so a failure throws away what was written so far and the next call begins with an empty
  // transcript.
  std::string transcript;
  // Makes just what is missing. When `work` is called again after a failure, it goes on with the
  // very parsers that met it, and that is how the test sees whether they are still fit for use.
  if (!subjects.narrow) subjects.narrow.reset(PARSER_T<char>::create(hxGetMemoryContext(), hxGetWarningContext()));
  if (!subjects.wide) subjects.wide.reset(PARSER_T<char16_t>::create(hxGetMemoryContext(), hxGetWarningContext()));
  qcos::ParserInterface* stand_in = qcos::ParserInterface::getParserInterface();
  // Each parser lowers its class for both class systems and then meets an error, so every step
  // after the first also shows whether the parser was left ready for another source.
  lower(*subjects.narrow, narrow_class, stand_in, transcript);
  lower(*subjects.narrow, narrow_class, &subjects.own, transcript);
  lower(*subjects.wide, wide_class, stand_in, transcript);
  lower(*subjects.wide, wide_class, &subjects.own, transcript);
  raise_error(*subjects.narrow, mixed_definitions, transcript);
  raise_error(*subjects.wide, mixed_definitions, transcript);
  raise_nothing<char>(transcript);
  raise_nothing<char16_t>(transcript);
  store_names(transcript);
  return transcript;
}

// A scope whose warnings are kept in `warnings`, rather than printed.
class QuietScope {
 public:
  // `scope` is a member and is made before this body runs, so the handler is set within the new
  // scope. The handler holds `this`, so the object has to stay where it is.
  QuietScope() {
    hxGetWarningContext()->manager->handler = [this](const std::string& identifier, const std::u16string&) {
      // Growing `warnings` belongs to the test, and must neither fail nor be counted.
      const Unfailing writing;
      warnings += identifier;
    };
  }

  // Declared before `scope` and so destroyed after it: a warning given while the scope ends still
  // has a string to go to.
  std::string warnings;

 private:
  foundation::vqm::FreshScope scope;
};

// Shows where they part, since a transcript is long.
testing::AssertionResult agrees(std::string_view transcript, std::string_view expected) {
  // The comparison stops at the end of the shorter text, so the two agree only if both ends were
  // reached.
  const auto [seen, wanted] = std::ranges::mismatch(transcript, expected);
  if (seen == transcript.end() && wanted == expected.end()) return testing::AssertionSuccess();
  // Begins up to 40 characters before the difference: one at 100 gives 60, and one at 10 gives
  // max(10, 40) - 40 = 0. The start is never past the difference, so it lies within both texts.
  const auto start = std::max(seen - transcript.begin(), std::ptrdiff_t{40}) - 40;
  return testing::AssertionFailure() << "the transcript has\n"
                                     << transcript.substr(start, 300) << "\nin place of\n"
                                     << expected.substr(start, 300);
}

// First takes the transcript of an undisturbed run, then repeats the work with allocation 0
// failing, then 1, and so on. After each failure the same subjects must do all the work again with
// the same result, and every block must have been given back.
TEST(EveryAllocation, MayFailAndLeavesAllAsNew) {
  std::string expected;
  for (int run = 0; run < 2; ++run) {  // the first also fills what the process keeps
    QuietScope scope;
    Subjects subjects;
    expected = work(subjects) + scope.warnings;
  }
  // Each text below comes from another part of the work: a class, names beyond ASCII, a raised
  // error, a warning, and a parser without an error. Without them, two transcripts could agree for
  // being equally empty.
  ASSERT_NE(expected.find("Radius"), std::string::npos);
  ASSERT_NE(expected.find("\"Größe\""), std::string::npos);
  ASSERT_NE(expected.find("QORVEL:q_mixed_closed_and_open_function_defs"), std::string::npos);
  ASSERT_NE(expected.find("namelengthmaxexceeded"), std::string::npos);
  ASSERT_NE(expected.find("no error to raise, a = 0, b = 0"), std::string::npos);

  std::size_t failing = 0;
  // Ends after the first pass that finishes without getting as far as its number. That pass is an
  // undisturbed run, and is checked like the others.
  for (bool reached = true; reached; ++failing) {
    // Taken before the scope and the subjects exist and compared after both are gone, so that
    // whatever they hold in between does not matter.
    const std::size_t live = allocations.live;
    {
      QuietScope scope;
      Subjects subjects;
      std::string transcript;
      bool raised = false;
      {
        const Failing fail(failing);
        try {
          transcript = work(subjects);
        } catch (const std::bad_alloc&) {
          raised = true;
        }
        reached = Failing::reached();
      }
      // A failure in a throwing form must come out of `work` as bad_alloc, so swallowing it on the
      // way is caught here. A null from a nothrow form may be coped with, and then the transcript
      // has to be right at once.
      if (reached && !allocations.failed_without_exception) {
        ASSERT_TRUE(raised) << "allocation " << failing;
      }
      if (raised) {
        // The failed run may have given some of its warnings already, and the second run gives all
        // of them again.
        scope.warnings.clear();
        // Nothing is armed any more, so this run must succeed.
        transcript = work(subjects);
      }
      ASSERT_TRUE(agrees(transcript + scope.warnings, expected)) << "after allocation " << failing;
    }
    ASSERT_EQ(allocations.live, live) << "allocation " << failing;
  }
  // Guards against a loop that ends too early. If the work takes n allocations, the passes go from
  // 0 to n and `failing` ends at n + 1, so this asks for at least 1000 allocations.
  EXPECT_GT(failing, 1000U);
}

// What raising the pending error gives.
template <class T>
std::string raised_text(Parser<T>& parser) {
  // The tests call this more than once for the same error, so they count on it still being pending
  // after it was raised.
  try {
    parser->raise_pending_error();
  } catch (const IUserException& error) {
    return error.GetID() + ' ' + to_utf8(error.GetUnicodeMessageTxt());
  }
  return "nothing";
}

SUITE_FOR_BOTH_TYPES(PendingError);

// An error whose install fails leaves the one before it whole.
TYPED_TEST(PendingError, StaysWholeWhenAnotherCannotBeInstalled) {
  Parser<TypeParam> parser;
  ASSERT_EQ(parser.parse(mixed_definitions.text), nullptr);
  const std::string earlier = raised_text(parser);
  // Compared as well as the text, because an error replaced by halves could keep one and lose the
  // other.
  const std::size_t position = parser->error_position();
  // Has no bound of its own: it ends at the `break`, once an installation gets all the memory it
  // asks for.
  for (std::size_t failing = 0;; ++failing) {
    try {
      const Failing fail(failing);
      parser->set_incomplete_at_end();
      break;
    } catch (const std::bad_alloc&) {
      // `fail` was destroyed when the exception left the block, so raising the earlier error here
      // cannot fail by design of the test.
      ASSERT_EQ(raised_text(parser), earlier);
      ASSERT_EQ(parser->error_position(), position);
    }
  }
  EXPECT_THAT(raised_text(parser), testing::StartsWith("QORVEL:q_incomplete_statement"));
}

SUITE_FOR_BOTH_TYPES(TokenizerState);

// The account of where the tokenizer stands comes whole, or its failure reaches the caller.
TYPED_TEST(TokenizerState, IsToldWholeOrNotAtAll) {
  // Ends within "[" and "(" and within the block of "if", which makes the 2 brackets and 1 block
  // expected below.
  const std::basic_string<TypeParam> text = from_utf8<TypeParam>("if x, y = [1, (2");
  QTOK_T<TypeParam> tokenizer;
  tokenizer.initialize(text.data(), text.size(), false);
  while (tokenizer.next_token() != 0) {
  }
  const std::string whole = tokenizer.dumpLastState();
  ASSERT_THAT(whole, testing::HasSubstr("2 brackets, 1 blocks"));
  // A bad_alloc leads to the next number. An account that does come back must be the whole one,
  // even if a nothrow allocation failed on the way, and the loop ends when the number was not
  // reached.
  for (std::size_t failing = 0;; ++failing) {
    std::string told;
    try {
      const Failing fail(failing);
      told = tokenizer.dumpLastState();
    } catch (const std::bad_alloc&) {
      continue;
    }
    ASSERT_EQ(told, whole) << "allocation " << failing;
    if (!Failing::reached()) break;
  }
}

// A context over `malloc` that logs 'S' for the state stack, 'V' for the value stack, and 'c' for the rest.
template <class T>
struct LoggingMemory : _memory_context {
  // The stacks are known by their sizes alone: 10000 states of 2 bytes are 20000 bytes and give
  // 'S', and 10000 tree values give 'V'. These blocks come from malloc and not from operator new,
  // so none of them adds an 'n'.
  LoggingMemory() {
    allocate = [](std::size_t bytes) {
      constexpr std::size_t stack_room = 10000;
      const bool is_state_stack = bytes == stack_room * sizeof(std::uint16_t);
      allocations.log(is_state_stack ? 'S' : bytes == stack_room * sizeof(_Q_parse_tree_T<T>) ? 'V' : 'c');
      return std::malloc(bytes);  // NOLINT(cppcoreguidelines-no-malloc)
    };
  }
};

SUITE_FOR_BOTH_TYPES(ParserObject);

// The lexer and the options, the arena's directory and first block, the class system, the two stacks.
TYPED_TEST(ParserObject, AllocatesInTheOrderOfItsMembers) {
  // Declared before the parser, so that it is still there when the parser is destroyed.
  LoggingMemory<TypeParam> memory;
  // Fetched before logging starts, so that nothing it may allocate gets into the sequence.
  _warning_context* warnings = hxGetWarningContext();
  allocations.event_count = 0;
  allocations.logging = true;
  // Only making the parser is logged. Both kinds of allocation write to the same log, which shows
  // their order relative to each other.
  const std::unique_ptr<PARSER_T<TypeParam>> parser(PARSER_T<TypeParam>::create(&memory, warnings));
  allocations.logging = false;
  // The pattern has to match the entire log: operator new, two blocks of the context, operator new
  // again, and then the state stack before the value stack.
  EXPECT_THAT(std::string(allocations.events.data(), allocations.event_count), testing::MatchesRegex("n+ccn+SV"));
}

}  // namespace
}  // namespace test
