#include <gtest/gtest.h>

#include "model/construction_list.h"
#include "model/figure_store.h"

namespace zuzever {
namespace {

TEST(FigureStore, ResetGivesEmptyFigureWithDefaultNames) {
  FigureStore store;
  EXPECT_EQ(store.LMCT, 0);
  for (Int16 count : store.NumOfObj) EXPECT_EQ(count, 0);
  EXPECT_EQ(ObjName(store, {kPointKind, 1}), "A");
  EXPECT_EQ(ObjName(store, {kPointKind, 27}), "[");
  EXPECT_EQ(ObjName(store, {kPointKind, 30}), "^");
  EXPECT_EQ(ObjName(store, {kLineKind, 5}), "5");
  EXPECT_EQ(ObjName(store, {kCircleKind, 12}), "12");
  EXPECT_EQ(ObjName(store, {kNumberKind, 3}), "");
}

}  // namespace
}  // namespace zuzever
