/*
 * Builds the messages listed in messages.def and checks their identifiers, the host's text for
 * them and the identifier under which they are raised. Three macros turn the list into the
 * elements of a set, so the checks run while the set is being filled. Sample arguments are chosen
 * by type, and the same samples are then looked for in the finished text. The remaining tests
 * cover single rules of naming and raising, and errors that are described first and raised later.
 */
#include "diagnostics/messages.h"

#include <gmock/gmock.h>

#include <set>

#include "diagnostics/pending_error.h"
#include "support/parsing.h"

namespace q_parser_ns {
namespace {

using test::raised_by;
using testing::HasSubstr;

// The pointer serves only to deduce the argument types from the base of Msg and is not read, so
// the caller can pass null. Each argument type must be one of the three in the tuple, or std::get
// does not compile.
template <class Msg, class... Arguments>
Msg with_sample_arguments(const message_shape::with<Arguments...>*) {
  const std::tuple samples{std::u16string(u"<place>"), std::string("<text>"), std::int64_t{63}};
  return Msg(std::get<Arguments>(samples)...);
}

// Returns its identifier.
std::string check_built_message(const resource_core::BaseMsgID& message, const std::string& identifier) {
  SCOPED_TRACE(identifier);
  EXPECT_EQ(message_identifier(message), identifier);
  EXPECT_EQ(raised_by([&] { qxErrMsgId(message); }), identifier);

  const std::string text = test::to_utf8(kv::i18n::MessageCatalog::get_message(message, kv::i18n::TkLocale::global()));
  EXPECT_NE(text, identifier) << "the host has no text for it";
  for (const message_argument& argument : message.args) {
    // The array follows the numbering of which(): number, narrow text, wide text. That is the
    // reverse of the tuple of samples above, so the two must not be aligned.
    EXPECT_THAT(text, HasSubstr(std::array{"63", "<text>", "<place>"}[argument.which()]));
  }
  return identifier;
}

template <class Msg>
std::string check_message(const std::string& identifier) {
  return check_built_message(with_sample_arguments<Msg>(static_cast<const Msg*>(nullptr)), identifier);
}

// The legacy catalogue leaves no component of its own: key k gives "QORVEL:k" there, but
// "QORVEL:lang:k" in a catalogue named lang.
std::string prefix_of(const std::string& catalogue) {
  return catalogue == "legacy_two_part" ? "QORVEL:" : "QORVEL:" + catalogue + ':';
}

TEST(Messages, EachCanBeBuiltDescribedAndRaised) {
  const std::set<std::string> identifiers{
#define QORVEL_MESSAGE(catalogue, key, shape) check_message<QORVEL::catalogue::key>(prefix_of(#catalogue) + #key),
#define QORVEL_CLASS_MESSAGE(key) check_message<component_QORVEL::catalog_class::key_##key>("QORVEL:class:" #key),
#define QORVEL_CLASS_KEY(key) check_built_message(component_QORVEL::catalog_class::key_##key(), "QORVEL:class:" #key),
#include "diagnostics/messages.def"
  };
  // The set drops duplicates, so the count also falls short when two entries share an identifier.
  // It has to be changed along with the list.
  EXPECT_EQ(identifiers.size(), 72U);
}

TEST(Messages, TwoKeysOfTheClassCatalogueHaveNoClassOfTheirOwn) {
  namespace keys = component_QORVEL::catalog_class;
  const auto is_plain = [](const auto& message) {
    return typeid(message) == typeid(resource_core::BaseMsgID) && message.args.empty();
  };
  EXPECT_TRUE(is_plain(keys::key_InvalidClassName()));
  EXPECT_TRUE(is_plain(keys::key_InvalidIdBeforeAt()));
  EXPECT_FALSE(is_plain(keys::key_InvalidSuperclassName()));
}

TEST(Messages, OnlyTheExactLegacyComponentIsFolded) {
  using resource_core::BaseMsgID;
  // An empty key still leaves the colon that follows the component.
  EXPECT_EQ(message_identifier(BaseMsgID("QORVEL:legacy_two_part", "", 0)), "QORVEL:");
  EXPECT_EQ(message_identifier(BaseMsgID("Other:legacy_two_part", "k", 0)), "Other:legacy_two_part:k");
  EXPECT_EQ(message_identifier(BaseMsgID("QORVEL:legacy_two_part:more", "k", 0)), "QORVEL:legacy_two_part:more:k");
}

TEST(Messages, LeaveUnderAnotherIdentifierOrDirectly) {
  EXPECT_EQ(raised_by([] { qxErrMsgId("Host:why", legacy::q_bad_qcos(u"here", "text")); }), "Host:why");
  EXPECT_THROW(throw_message(legacy::p64bitsize()), foundation::core::except::Exception<legacy::p64bitsize>);
}

TEST(PendingError, PassesTheDetailOnlyToAMessageThatTakesOne) {
  const parse_error<legacy::q_missing_end> located;
  EXPECT_EQ(located.describe(u"f:3:7", "ignored"),
            std::pair(std::u16string(u"f:3:7: error: the block that starts here has no 'end'"),
                      std::string("QORVEL:q_missing_end")));
  EXPECT_EQ(located.message_type(), typeid(legacy::q_missing_end));
  EXPECT_THROW(located.raise(u"", ""), foundation::core::except::Exception<legacy::q_missing_end>);
  EXPECT_THAT(test::to_utf8(parse_error<legacy::q_super_ctor_dup>().describe(u"", "Base").first), HasSubstr("'Base'"));
}

}  // namespace
}  // namespace q_parser_ns
