// Inputs on which a fuzzer once found a fault, replayed through the same
// entry points. The sanitizer build catches what a plain run would not.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "figure_input.h"
#include "play_input.h"

namespace zuzever {
namespace {

const std::filesystem::path kFound = std::filesystem::path(ZUZEVER_FIXTURES) / "fuzz";

template <typename Run>
void ReplayEach(const std::filesystem::path& folder, Run run) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    run(bytes.data(), bytes.size());
  }
}

TEST(FoundInputs, FigureInputsRunCleanly) { ReplayEach(kFound / "figure", RunFigureInput); }

TEST(FoundInputs, ScenarioInputsRunCleanly) { ReplayEach(kFound / "play", RunPlayInput); }

}  // namespace
}  // namespace zuzever
