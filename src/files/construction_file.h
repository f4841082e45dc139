#pragma once
// The construction file of a figure: written in the current layout, read in
// either layout, Shift_JIS with CR LF line ends. DataType is the layout
// being read: 1, or 0 while a file is read again in the old layout.
#include <string>

#include "files/file_result.h"
#include "model/figure_store.h"

namespace zuzever {

// Names the measured objects, then gives the bytes of the figure's file.
FileResult ConstructionFileBytes(FigureStore& store, std::string& bytes, Int16& DataType);
// Names the measured objects, then writes the figure to `path`.
FileResult WriteConstructionFile(FigureStore& store, const std::string& path, Int16& DataType);
// Reads `path` into the figure, then names the measured objects. A file
// that fails in the current layout is read again in the old one. On failure
// the figure is left as it was and the result says why, with the line where
// one applies (of the attempt that came further).
FileResult ReadConstructionFile(FigureStore& store, const std::string& path, Int16& DataType);

}  // namespace zuzever
