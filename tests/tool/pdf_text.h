#pragma once
// What a PDF written by QPdfWriter shows as text: the strings of its text
// objects, decoded through the ToUnicode maps of their fonts, so a test
// reads the text as a reader copying it from the page would.
#include <string>
#include <vector>

namespace zuzever::testing_view {

struct PdfText {
  std::vector<std::string> runs;        // one per text object, in drawing order, UTF-8
  std::vector<std::string> font_names;  // of the embedded font files
};

PdfText ReadPdfText(const std::string& bytes);

// Every stream of the file, inflated, one after another: the page's
// drawing operators among them.
std::string PdfStreams(const std::string& bytes);

// The PDF operator that fills in white.
constexpr const char* kPdfWhiteFill = " 1 1 1 scn";

}  // namespace zuzever::testing_view
