#include "raster/retained_frames.h"

#include <algorithm>
#include <utility>

namespace zuzever {

namespace {

// Shapes drawn outside frames beyond this many are not kept: the next
// frame is drawn whole.
constexpr std::size_t kMostShown = 1 << 14;
// A frame in which more than one shape in this many differs (changed,
// added or gone) is drawn whole: measured against one in two and one in
// eight, it gives the quickest drag steps.
constexpr std::size_t kMostChangedShare = 4;

}  // namespace

void RetainedFrames::Resize(int width, int height) {
  layer_damage_.Resize(width, height);
  damage_.Resize(width, height);
  shown_.clear();
  shown_known_ = false;
  pending_.clear();
  recording_ = false;
  layers_reset_ = true;
}

void RetainedFrames::Begin(RecordedShape clear) {
  pending_.clear();
  pending_.push_back(std::move(clear));
  recording_ = true;
}

void RetainedFrames::Shown(RecordedShape shape) {
  if (shape.kind == RecordedShape::Kind::kClear) {
    shown_.clear();
    shown_known_ = true;
  }
  if (shown_.size() >= kMostShown) shown_known_ = false;
  if (shown_known_) shown_.push_back(std::move(shape));
}

void RetainedFrames::LayerDrawn(const RecordedShape& shape, const PixelMask* mask) {
  if (TracksLayers()) layer_damage_.Mark(shape, mask);
}

bool RetainedFrames::MarkDamage(const MaskOf& mask_of) {
  if (!shown_known_ || layers_reset_ || shown_.empty() || shown_[0] != pending_[0]) return false;
  // A pixel that no differing shape touches is set by the same shapes in
  // the same order in both, and so keeps its colour.
  const std::size_t common = std::min(shown_.size(), pending_.size());
  std::vector<const RecordedShape*> differing;
  std::size_t changed_places = 0;
  for (std::size_t i = 0; i < common; ++i) {
    if (shown_[i] == pending_[i]) continue;
    ++changed_places;
    differing.push_back(&shown_[i]);
    differing.push_back(&pending_[i]);
  }
  for (std::size_t i = common; i < shown_.size(); ++i) differing.push_back(&shown_[i]);
  for (std::size_t i = common; i < pending_.size(); ++i) differing.push_back(&pending_[i]);
  changed_places += std::max(shown_.size(), pending_.size()) - common;
  // Where much of a frame changed, drawing it whole costs less than
  // working out where.
  if (changed_places > pending_.size() / kMostChangedShare) return false;
  damage_.UnmarkAll();
  damage_.Add(layer_damage_);
  for (const RecordedShape* shape : differing) damage_.Mark(*shape, mask_of(*shape));
  return true;
}

const TileMarks* RetainedFrames::Finish(const MaskOf& mask_of) {
  recording_ = false;
  const bool in_part = MarkDamage(mask_of);
  std::swap(shown_, pending_);
  shown_known_ = true;
  layer_damage_.UnmarkAll();
  layers_reset_ = false;
  return in_part ? &damage_ : nullptr;
}

}  // namespace zuzever
