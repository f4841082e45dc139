// While an edit's dialog asks about an object, the canvas shows the whole
// figure with that object marked, not what the choice of it left behind.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "interaction/events.h"
#include "interaction/keys.h"
#include "interaction/object_edit.h"
#include "shell/file_commands.h"
#include "support/drawing_fixture.h"

namespace zuzever::testing_view {
namespace {

struct DialogCase {
  ObjectEdit edit;
  Int16 kind;
  const char* dialog;  // the start of the platform's event for its dialog
  const char* name;
};

class EditDialogs : public DrawingTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  EditDialogs() : DrawingTest(401, 301) {}
};

std::vector<PixelPos> Drawn(const PixelCanvas& canvas) {
  std::vector<PixelPos> drawn = PixelsOtherThan(canvas, kBackground);
  std::sort(drawn.begin(), drawn.end());
  return drawn;
}

TEST_P(EditDialogs, ShowTheWholeFigureWithTheObjectMarked) {
  const DialogCase& c = GetParam();
  ASSERT_TRUE(LoadFigure(app, std::string(ZUZEVER_EXAMPLES) + "/triangle-centres.dat").ok);
  RedrawAll(app);
  const std::vector<PixelPos> figure = Drawn(canvas);
  const std::vector<std::uint32_t> plain(canvas.Pixels().begin(), canvas.Pixels().end());

  std::vector<PixelPos> drawn_while_asked;
  std::vector<std::uint32_t> while_asked;
  platform.SetListener([&](const std::string& event) {
    if (!event.starts_with(c.dialog)) return;
    drawn_while_asked = Drawn(canvas);
    while_asked.assign(canvas.Pixels().begin(), canvas.Pixels().end());
  });
  StartObjectEdit(app, c.edit, c.kind);
  CanvasKey(app, kKeyEnter);

  ASSERT_FALSE(while_asked.empty()) << "no dialog asked";
  std::vector<PixelPos> vanished;
  std::set_difference(figure.begin(), figure.end(), drawn_while_asked.begin(), drawn_while_asked.end(),
                      std::back_inserter(vanished));
  EXPECT_TRUE(vanished.empty()) << vanished.size() << " pixels of the figure are gone";
  EXPECT_NE(while_asked, plain) << "the object is not marked";
}

// Deleting point A takes what is built on it, so the question comes.
INSTANTIATE_TEST_SUITE_P(Edits, EditDialogs,
                         ::testing::Values(DialogCase{ObjectEdit::kColour, kCircleKind, "colour:", "Colour"},
                                           DialogCase{ObjectEdit::kDelete, kPointKind, "question:", "Delete"},
                                           DialogCase{ObjectEdit::kRename, kPointKind, "input:", "Rename"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuzever::testing_view
