// Runs a RapidCheck property as the current Google Test, with a number of
// cases of its own unless RC_PARAMS sets max_success, shrinking a failing case
// unless told not to (shrinking very long cases takes minutes). RapidCheck
// prints the seed it uses; RC_PARAMS="seed=N" runs the same cases again.
#pragma once

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

template <typename Testable> void CheckProperty(int cases, bool shrink, Testable&& testable) {
  using namespace rc::detail;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  TestMetadata metadata;
  metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
  metadata.description = info->name();
  TestParams params = configuration().testParams;
  const char* env = std::getenv("RC_PARAMS");
  if (!env || !std::strstr(env, "max_success"))
    params.maxSuccess = cases;
  if (!env || !std::strstr(env, "noshrink"))
    params.disableShrinking = !shrink;
  const TestResult result = checkTestable(std::forward<Testable>(testable), metadata, params);
  std::ostringstream report;
  printResultMessage(result, report);
  if (!result.template is<SuccessResult>())
    FAIL() << report.str() << "\nseed=" << params.seed;
}
