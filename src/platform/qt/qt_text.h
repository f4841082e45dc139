#pragma once
// Our texts are UTF-8 held in std::string or std::string_view.
#include <QString>
#include <string_view>

namespace zuzever {

inline QString QtText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zuzever
