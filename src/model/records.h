#pragma once
// Object records of a figure. Field names and widths follow the file format;
// fixed-width texts are kept padded to their width.
#include <cstdint>
#include <string>

namespace zuzever {

using Int16 = std::int16_t;

// Object kinds; 100 and 200 appear only in the input slots of a step.
enum ObjKindCode : Int16 {
  kNumberKind = 0,
  kPointKind = 1,
  kLineKind = 2,
  kCircleKind = 3,
  kDialogNumberKind = 100,
  kExpansionKind = 200,
};

// Truth values of records and switches.
constexpr Int16 kTrue = -1;
constexpr Int16 kFalse = 0;
// The mark the step analysis gives an object, and the State a step, that
// nothing moving changes.
constexpr Int16 kFixed = 2;

constexpr int kNumberNameWidth = 40;
constexpr int kObjectNameWidth = 10;  // points, lines, circles
constexpr int kFormulaWidth = 70;
constexpr Int16 kDefaultColor = 7;
// A Color of 0 is not drawn: the object is hidden.
constexpr Int16 kHiddenColor = 0;

struct ObjRef {
  Int16 kind = 0;
  Int16 index = 0;
  friend bool operator==(const ObjRef&, const ObjRef&) = default;
};

struct GeoNumber {
  double Value = 0;
  Int16 chk = 0;
  std::string Name = std::string(kNumberNameWidth, ' ');
  Int16 Independent = 0;
  std::string Formula = std::string(kFormulaWidth, ' ');
};

struct GeoPoint {
  double X = 0;
  double Y = 0;
  Int16 Color = kDefaultColor;
  Int16 LocusColor = 0;
  Int16 chk = 0;
  Int16 Marker = 0;
  Int16 Independent = 0;
  Int16 BoundKind = 0;
  Int16 BoundIndex = 0;
  double Parameter = 0;
  std::string Name = std::string(kObjectNameWidth, ' ');
  Int16 ShownColor = 0;  // the Color before hiding; no file holds it
};

enum LineTypeCode : Int16 { kWholeLine = 0, kSegment = 1, kRay = 2 };
// Point marks. Commands give the first three; the others come from files,
// except the double ring of a point that a key step moves.
enum MarkerCode : Int16 {
  kDotMarker = 0,
  kCrossMarker = 1,
  kCircleMarker = 2,
  kSquareMarker = 3,
  kFilledSquareMarker = 4,
  kTriangleMarker = 5,
  kFirstPixelMarker = 10,  // 10..17: a pixel in a colour the code picks
  kLastPixelMarker = 17,
  kDoubleRingMarker = 20,
  kSmallRingMarker = 21,
  kCrossedRingMarker = 22,
  kBarredRingMarker = 23,
};

struct GeoLine {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  Int16 chk = 0;
  Int16 LineType = kWholeLine;
  double DirX = 0;
  double DirY = 0;
  Int16 Color = kDefaultColor;
  Int16 LocusColor = 0;
  std::string Name = std::string(kObjectNameWidth, ' ');
  Int16 ShownColor = 0;  // the Color before hiding; no file holds it
};

struct GeoCircle {
  double CX = 0;
  double CY = 0;
  double Radius = 0;
  Int16 chk = 0;
  Int16 Color = kDefaultColor;
  Int16 LocusColor = 0;
  std::string Name = std::string(kObjectNameWidth, ' ');
  Int16 ShownColor = 0;  // the Color before hiding; no file holds it
};

}  // namespace zuzever
