// The figure fuzzer's inputs replayed: the example figures with every
// switch on. The sanitizer build catches what a plain run would not.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "figure_input.h"

namespace zuzever {
namespace {

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

TEST(FigureInputs, ExamplesRunWithEverySwitch) {
  for (const auto& file : FilesIn(std::filesystem::path(ZUZEVER_FIXTURES) / ".." / ".." / "examples")) {
    SCOPED_TRACE(file.string());
    const std::vector<std::uint8_t> figure = BytesOf(file);
    for (std::uint8_t switches = 0; switches < 8; ++switches) {
      std::vector<std::uint8_t> input = {switches, 3};
      input.insert(input.end(), figure.begin(), figure.end());
      RunFigureInput(input.data(), input.size());
    }
  }
}

}  // namespace
}  // namespace zuzever
