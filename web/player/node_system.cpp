/*
 * Saves the whole pixel canvas, as PNG or PPM by the path's ending.
 */
#include "node_system.h"

#include "image_file.h"

namespace zuzever {

bool NodeSystem::SaveCanvasImage(const std::string& path, std::string& reason) {
  return SaveCanvasFile(canvas_, path, reason);
}

}  // namespace zuzever
