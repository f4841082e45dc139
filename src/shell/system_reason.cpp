/*
 * Turns an errno value into message text. A fixed set of common file errors gets a translated
 * phrase, and any other code gets the text of strerror.
 */
#include "shell/system_reason.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "model/interface_text.h"

namespace zuzever {

namespace {

// The lookup stops at the first matching code; EACCES and EPERM share one phrase.
constexpr std::pair<int, const char*> kReasons[] = {
    {ENOSPC, TEXT_NOOP("SystemReason", "ディスクの空きがありません")},
    {EDQUOT, TEXT_NOOP("SystemReason", "ディスクの使用量の上限を超えます")},
    {EFBIG, TEXT_NOOP("SystemReason", "ファイルの大きさの上限を超えます")},
    {EACCES, TEXT_NOOP("SystemReason", "アクセスが許可されていません")},
    {EPERM, TEXT_NOOP("SystemReason", "アクセスが許可されていません")},
    {EROFS, TEXT_NOOP("SystemReason", "読み取り専用のファイルシステムです")},
    {ENOENT, TEXT_NOOP("SystemReason", "ファイルかフォルダがありません")},
    {ENOTDIR, TEXT_NOOP("SystemReason", "途中の名前がフォルダではありません")},
    {EISDIR, TEXT_NOOP("SystemReason", "フォルダです")},
    {ENAMETOOLONG, TEXT_NOOP("SystemReason", "名前が長すぎます")},
    {EIO, TEXT_NOOP("SystemReason", "入出力エラーです")},
};

}  // namespace

std::string SystemReasonText(int error) {
  for (const auto& [code, text] : kReasons) {
    if (code == error) return TranslateMarked("SystemReason", text);
  }
  // The C locale's text, so that it reads the same on every machine.
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  // When newlocale fails it returns a zero locale_t, and std::strerror in the current locale is
  // used instead.
  std::string text = c_locale != locale_t{} ? ::strerror_l(error, c_locale) : std::strerror(error);
  // The text is already copied into the std::string, so the locale can be freed.
  if (c_locale != locale_t{}) ::freelocale(c_locale);
  return text;
}

}  // namespace zuzever
