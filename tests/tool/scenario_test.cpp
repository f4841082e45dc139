// Every tests/scenarios/NAME.scn runs through the scenario runner; its
// transcript must equal NAME.out and its error lines NAME.err (no such file:
// no error, exit status 0), and the files of NAME.saved/ must be what it
// saved. A NAME ending in "_en" plays in English, every other in Japanese.
// In English the scenarios build the same figures as in Japanese.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "qt_scenario.h"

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

// A scenario plays in a folder of its own holding a copy of figures/, so
// that what it saves stays out of the sources and the paths it names are
// the same everywhere.
class ScenarioFolder {
 public:
  explicit ScenarioFolder(const std::string& name)
      : previous_(fs::current_path()),
        folder_(fs::temp_directory_path() /
                ("zuzever-scenario-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(kScenarios / "figures", folder_ / "figures", fs::copy_options::recursive);
    fs::current_path(folder_);
  }
  ~ScenarioFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Transcript {
  int status = 0;
  std::string out;
  std::string err;
  std::vector<std::string> unlike_saved;  // files that differ from NAME.saved/
};

// Each file of NAME.saved/ must have been written with the same bytes.
std::vector<std::string> FilesUnlikeSaved(const std::string& name) {
  std::vector<std::string> unlike;
  const fs::path expected = kScenarios / (name + ".saved");
  if (!fs::is_directory(expected)) return unlike;
  for (const auto& entry : fs::directory_iterator(expected)) {
    const std::string file = entry.path().filename().string();
    if (ReadText(entry.path()) != ReadText(fs::current_path() / file)) unlike.push_back(file);
  }
  return unlike;
}

InterfaceLanguage LanguageOf(const std::string& name) {
  return name.ends_with("_en") ? InterfaceLanguage::kEnglish : InterfaceLanguage::kJapanese;
}

Transcript PlayScenario(const std::string& name, InterfaceLanguage language) {
  const std::string script_name = name + ".scn";
  std::istringstream script(ReadText(kScenarios / script_name));
  std::ostringstream out, err;
  const ScenarioFolder folder(name);
  const int status = RunScenario(script, script_name, CanvasSize{}, "", language, out, err);
  return {status, out.str(), err.str(), FilesUnlikeSaved(name)};
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, TranscriptAndErrorsAreAsExpected) {
  const std::string& name = GetParam();
  const Transcript run = PlayScenario(name, LanguageOf(name));
  const std::string expected_out = ReadText(kScenarios / (name + ".out"));
  const std::string expected_err = ReadText(kScenarios / (name + ".err"));
  EXPECT_TRUE(run.out == expected_out) << FirstDifference(expected_out, run.out);
  EXPECT_TRUE(run.err == expected_err) << FirstDifference(expected_err, run.err);
  EXPECT_EQ(run.status, expected_err.empty() ? 0 : 1);
  EXPECT_TRUE(run.unlike_saved.empty()) << ::testing::PrintToString(run.unlike_saved);
}

// The folder as it stands when the tests run, so that a new scenario needs
// no new test; each is named after its file, for --gtest_filter='*/NAME'.
// A test name holds only letters, digits and underscores.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(ScenarioNames()), TestName);

TEST(Scenarios, TheFolderHoldsSome) { EXPECT_FALSE(ScenarioNames().empty()); }

// What is figure data and so the same in every language: the report, the
// report window's text and the numbers the canvas lists.
std::string FigureData(const std::string& transcript) {
  static const std::string kDataItems[] = {"print report", "print report-window", "print numlist"};
  std::string data;
  bool in_data = false;
  for (const std::string& line : Lines(transcript)) {
    if (line.starts_with("> ")) {
      in_data = std::ranges::find(kDataItems, line.substr(2)) != std::end(kDataItems);
    }
    if (in_data) data += line + "\n";
  }
  return data;
}

// The scenarios that show a figure's data or save it, and whose question
// boxes are not answered by a caption, which the English one does not have.
std::vector<std::string> FigureScenarios() {
  std::vector<std::string> names;
  for (const std::string& name : ScenarioNames()) {
    const std::string script = ReadText(kScenarios / (name + ".scn"));
    const bool shows_figure = script.find("print report") != std::string::npos ||
                              script.find("print numlist") != std::string::npos ||
                              fs::is_directory(kScenarios / (name + ".saved"));
    if (shows_figure && script.find("\nchoose ") == std::string::npos && !name.ends_with("_en")) {
      names.push_back(name);
    }
  }
  return names;
}

class InEnglish : public ::testing::TestWithParam<std::string> {};

TEST_P(InEnglish, BuildsTheSameFigureAsInJapanese) {
  const std::string& name = GetParam();
  const Transcript japanese = PlayScenario(name, InterfaceLanguage::kJapanese);
  const Transcript english = PlayScenario(name, InterfaceLanguage::kEnglish);
  const std::string data = FigureData(japanese.out);
  EXPECT_TRUE(FigureData(english.out) == data) << FirstDifference(data, FigureData(english.out));
  EXPECT_EQ(english.err, japanese.err);
  EXPECT_TRUE(english.unlike_saved.empty()) << ::testing::PrintToString(english.unlike_saved);
}

INSTANTIATE_TEST_SUITE_P(Files, InEnglish, ::testing::ValuesIn(FigureScenarios()), TestName);

}  // namespace
}  // namespace zuzever
