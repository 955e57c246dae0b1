/*
 * Finds a builtin by its name, calls it with various arguments and outputs, and expects either
 * true or the identifier of the error raised.
 */
#include "qorvel/parser/newfe.h"

#include <gtest/gtest.h>

#include <boost/variant/get.hpp>
#include <vector>

#include "qorvel/host/features.h"
#include "qorvel/host/vm_scope.h"
#include "support/parsing.h"

namespace q_parser_ns {
namespace {

using std::string_literals::operator""s;  // a bare literal would make a logical value

// "true", or the identifier of the error.
std::string call_newfe(std::vector<qxArray_tag> arguments, int outputs = 1) {
  // Pointers into `arguments`, which no longer grows and lives until the call is over.
  std::vector<qxArray_tag*> inputs;
  for (qxArray_tag& argument : arguments) inputs.push_back(&argument);
  qxArray_tag* result = nullptr;
  std::string answer = test::raised_by(
      [&] { wzFindFeature("newfe")(outputs, &result, static_cast<int>(inputs.size()), inputs.data()); });
  // `result` stays null if the call raised an error, and then the answer is the identifier alone.
  if (result && boost::get<bool>(result->value)) answer += "true";
  matrix::detail::noninlined::qx_array_api::qxDestroyArray(result);
  return answer;
}

TEST(Newfe, IsOnAndStaysOn) {
  const foundation::vqm::FreshScope scope;
  oneTimeQToIrFeaturesInitialization();
  EXPECT_EQ(FeatureNewfe::registerFeature(), 0) << "the name is taken by now";
  EXPECT_EQ(call_newfe({}), "true");
  EXPECT_EQ(call_newfe({{u"on"s}}), "true");
  // Upper and lower case differ, so "On" is a usage error.
  EXPECT_EQ(call_newfe({{u"On"s}}), "QORVEL:front_end:FeatureUsageError");
  EXPECT_EQ(call_newfe({{true}}), "QORVEL:string");
  EXPECT_EQ(call_newfe({{u"on"s}, {u"on"s}}), "QORVEL:maxrhs");
  EXPECT_EQ(call_newfe({}, 2), "QORVEL:maxlhs");
  EXPECT_TRUE(FeatureNewfe::setEnabled(FeatureNewfe::isEnabled()));
}

}  // namespace
}  // namespace q_parser_ns
