// Every tests/scenarios/NAME.scn runs through the scenario runner; its
// transcript must equal NAME.out and its error lines NAME.err (no such file:
// no error, exit status 0). The scenarios run in their own folder, so that
// the paths they name are relative to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "scenario_runner.h"

namespace zuzever {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = ZUZEVER_SCENARIOS;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where two texts part, line by line, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream text;
  text << "first difference at line " << i + 1 << ":\n"
       << "- " << (i < want.size() ? want[i] : "(end)") << "\n"
       << "+ " << (i < got.size() ? got[i] : "(end)") << "\n"
       << "whole output:\n" << actual;
  return text.str();
}

class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~CurrentFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, TranscriptAndErrorsAreAsExpected) {
  const std::string name = GetParam();
  const std::string script_name = name + ".scn";
  std::istringstream script(ReadText(kScenarios / script_name));
  std::ostringstream out, err;
  int status = 0;
  {
    const CurrentFolder folder(kScenarios);
    status = RunScenario(script, script_name, CanvasSize{}, out, err);
  }
  const std::string expected_out = ReadText(kScenarios / (name + ".out"));
  const std::string expected_err = ReadText(kScenarios / (name + ".err"));
  EXPECT_TRUE(out.str() == expected_out) << FirstDifference(expected_out, out.str());
  EXPECT_TRUE(err.str() == expected_err) << FirstDifference(expected_err, err.str());
  EXPECT_EQ(status, expected_err.empty() ? 0 : 1);
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, testing::ValuesIn(ScenarioNames()), TestName);

}  // namespace
}  // namespace zuzever
