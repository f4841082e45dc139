#pragma once
// Picking: offering the objects of one kind that qualify, moving the
// highlight with presses and arrow keys, and confirming with a second press
// on the highlighted object or Enter. No tolerance: a press always
// designates the nearest offered object.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/kernels.h"
#include "model/figure_store.h"

namespace zuzever {

struct App;

constexpr int kMaxCandidates = kObjCapacity;

// What pressed the canvas: a touch is coarser than the mouse.
enum class Pointer { kMouse, kTouch };
// With direct manipulation a press this near an offered object (in canvas
// pixels) takes it at once.
constexpr double kMouseReachPixels = 8;
constexpr double kTouchReachPixels = 20;

struct PickState {
  std::array<ObjRef, kMaxCandidates + 1> Candidates{};  // entries 1..count
  Int16 count = 0;
  ObjRef CurrentCandidate{};
  // -1 for an object index that may not be taken, 0 otherwise.
  std::vector<Int16> excluded;
  // Where the press that confirmed the last choice was; none after Enter.
  std::optional<Vec2> confirmed_at;
};

// Construction inputs; a number kind opens the number dialog instead.
void RequestPick(App& app, Int16 kind);
// The next polygon vertex: every point not taken yet.
void RequestVertex(App& app);
// The point to drag: every free point.
void RequestDragPoint(App& app);

// The offered object nearest to (x, y) that is valid and not excluded, and
// its position; position 0 when there is none.
struct Nearest {
  ObjRef ref{};
  Int16 position = 0;
};
Nearest NearestCandidate(const App& app, double x, double y);
// Where CurrentCandidate stands in Candidates; 0 when it is none of them.
Int16 CandidatePosition(const PickState& pick);

void PickAt(App& app, double x, double y);
// A press while picking: with direct manipulation an offered object within
// reach of the pointer is highlighted and confirmed at once; otherwise, or
// when none is that near, PickAt.
void PressToPick(App& app, double x, double y);
// The world distance a press of the current pointer reaches.
double PointerReach(const App& app);
// The visible point nearest to (x, y) within the pointer's reach among the
// draggable ones (free or bound), or among those built from others; index 0
// when none is.
ObjRef VisiblePointAt(const App& app, double x, double y, bool draggable);
void PickKey(App& app, int key);

// Marks of the offered, chosen and pending objects (colour 0 erases).
void Highlight(App& app, ObjRef ref);
void Unhighlight(App& app, ObjRef ref);
void MarkChosen(App& app, ObjRef ref);
void MarkCandidates(App& app, Int16 colour);

// Status panel 4: the kind and the name of the object, or empty.
std::string CandidateText(const FigureStore& store, ObjRef ref);
void ClearCandidateText(App& app);

}  // namespace zuzever
