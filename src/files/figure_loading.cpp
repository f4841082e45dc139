/*
 * Sets the current file, empties the figure, reads the file into it and redraws, returning the
 * read's result even on failure.
 */
#include "files/figure_loading.h"

#include "files/construction_file.h"
#include "geometry/pipeline.h"
#include "shell/app.h"

namespace zuzever {

LoadResult LoadFigure(App& app, const std::string& path) {
  app.CurrentFile = path;
  ResetFigure(app);
  const LoadResult result = ReadConstructionFile(app);
  RedrawAll(app);
  return result;
}

}  // namespace zuzever
