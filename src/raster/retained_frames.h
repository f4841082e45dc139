#pragma once
// What a kept surface shows, as the shapes drawn on it since its last
// clear, and the frame being drawn anew: where the two differ, and where
// the layers were drawn on since, is all that the new frame changes.
#include <functional>
#include <vector>

#include "raster/recorded_shape.h"
#include "raster/tile_marks.h"

namespace zuzever {

class RetainedFrames {
 public:
  // The mask of a text shape, or none.
  using MaskOf = std::function<const PixelMask*(const RecordedShape&)>;

  // A surface of this size, what it shows unknown.
  void Resize(int width, int height);
  bool Recording() const { return recording_; }
  void Begin(RecordedShape clear);
  // A shape of the frame being recorded.
  void Record(RecordedShape shape) { pending_.push_back(std::move(shape)); }
  // A shape drawn on the surface at once, outside a frame.
  void Shown(RecordedShape shape);
  // A shape drawn into a layer, or a layer emptied or made anew.
  void LayerDrawn(const RecordedShape& shape, const PixelMask* mask);
  void LayerReset() { layers_reset_ = true; }
  // Whether drawing into the layers now changes the next frame only where
  // it draws: not after a layer was reset, when the frame is drawn whole.
  bool TracksLayers() const { return !layers_reset_; }

  // Ends the frame: the tiles where it differs from what the surface
  // shows, or none when it is to be drawn whole. Frame() is then the
  // frame's shapes, the clear first.
  const TileMarks* Finish(const MaskOf& mask_of);
  const std::vector<RecordedShape>& Frame() const { return shown_; }

 private:
  // Marks the tiles where the recorded frame differs from the one shown;
  // false when it is to be drawn whole instead.
  bool MarkDamage(const MaskOf& mask_of);

  std::vector<RecordedShape> shown_;
  bool shown_known_ = false;
  std::vector<RecordedShape> pending_;
  bool recording_ = false;
  TileMarks layer_damage_;
  bool layers_reset_ = true;
  TileMarks damage_;
};

}  // namespace zuzever
