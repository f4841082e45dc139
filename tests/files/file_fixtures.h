#pragma once
// Shared by the file and tool tests: a scratch folder, whole-file access,
// fixtures, and small figures built directly in the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "shell/app.h"

namespace zuzever::testing_files {

inline std::string Fixture(const std::string& name) {
  return std::string(ZUZEVER_FIXTURES) + "/files/" + name;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() /
            ("zuzever-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// An application on a headless canvas of the default size.
struct TestApp {
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  App app{platform};
};

// A free point placed as the free-point command leaves it.
inline Int16 AddFreePoint(FigureStore& store, double x, double y) {
  const Int16 p = ++store.NumOfObj[kPointKind];
  ConstStep& step = store.Step(++store.LMCT);
  step.Code = FixedText("PNEW", kCodeWidth);
  step.Outputs[1] = {kPointKind, p};
  GeoPoint& point = store.Objects.Point(p);
  point.X = x;
  point.Y = y;
  point.chk = kTrue;
  point.Independent = kTrue;
  return p;
}

inline bool IsEmptyFigure(const FigureStore& store) {
  for (Int16 count : store.NumOfObj) {
    if (count != 0) return false;
  }
  return store.LMCT == 0 && TrimRight(store.Step(1).Code).empty() && store.Step(1).SwapFlag == 0 &&
         ObjName(store, {kPointKind, 1}) == "A" && store.Objects.Point(1).chk == 0;
}

}  // namespace zuzever::testing_files
