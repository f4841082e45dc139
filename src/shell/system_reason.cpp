#include "shell/system_reason.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zuzever {

namespace {

constexpr std::pair<int, const char*> kReasons[] = {
    {ENOSPC, "ディスクの空きがありません"},
    {EDQUOT, "ディスクの使用量の上限を超えます"},
    {EFBIG, "ファイルの大きさの上限を超えます"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "アクセスが許可されていません"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {ENOENT, "ファイルかフォルダがありません"},
    {ENOTDIR, "途中の名前がフォルダではありません"},
    {EISDIR, "フォルダです"},
    {ENAMETOOLONG, "名前が長すぎます"},
    {EIO, "入出力エラーです"},
};

}  // namespace

std::string SystemReasonText(int error) {
  for (const auto& [code, text] : kReasons) {
    if (code == error) return text;
  }
  // The C locale's text, so that it reads the same on every machine.
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  std::string text = c_locale != locale_t{} ? ::strerror_l(error, c_locale) : std::strerror(error);
  if (c_locale != locale_t{}) ::freelocale(c_locale);
  return text;
}

}  // namespace zuzever
