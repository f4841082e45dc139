#pragma once
// Shared by the file, shell and tool tests: a scratch folder, whole-file
// access, fixtures, and a figure with its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/construction_file.h"
#include "geometry/evaluation.h"
#include "geometry/pipeline.h"
#include "model/figure_store.h"
#include "model/fixed_text.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"
#include "support/figure_builder.h"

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

// A figure with the file it is read from or written to, as the load and
// save commands hold them; notices recorded.
struct FileFigure {
  FileResult Write() { return WriteConstructionFile(store, CurrentFile, DataType); }
  FileResult Read() { return ReadConstructionFile(store, CurrentFile, DataType); }
  // What the load command does with a chosen name: an empty figure, the
  // file read into it, every step evaluated.
  FileResult Load(const std::string& path) {
    CurrentFile = path;
    ResetFigure(store, kObjCapacity);
    const FileResult result = Read();
    EvaluateFigure(ev);
    return result;
  }

  FigureStore store;
  std::string CurrentFile = "untitled";
  Int16 DataType = 1;
  EvalState state;
  NullCanvas canvas{401, 301};
  HeadlessPlatform platform{canvas};
  Evaluation ev{store, state, platform};
};

// The figure as its file holds it, to compare two figures whole.
inline std::string FigureText(FigureStore store) {
  std::string bytes;
  Int16 data_type = 1;
  EXPECT_TRUE(ConstructionFileBytes(store, bytes, data_type).ok);
  return bytes;
}

inline bool IsEmptyFigure(const FigureStore& store) {
  for (Int16 count : store.NumOfObj) {
    if (count != 0) return false;
  }
  return store.LMCT == 0 && TrimRight(store.Step(1).Code).empty() && store.Step(1).SwapFlag == 0 &&
         ObjName(store, {kPointKind, 1}) == "A" && store.objects.Point(1).chk == 0;
}

}  // namespace zuzever::testing_files
