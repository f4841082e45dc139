#!/usr/bin/env python3
"""Writes the English texts of translations/zuzever_en.ts as a C++ table,
for the programs built without Qt's translator: english_text_table.py TS OUT."""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the UTF-8 bytes of `text`."""
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C) or byte < 0x20 or byte >= 0x7F:
            out.append(f"\\{byte:03o}")
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def main(ts_path, out_path):
    texts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            if translation.text:
                texts[(name, message.findtext("source", ""))] = translation.text
    rows = "\n".join(f"    {{{literal(c)}, {literal(s)}, {literal(t)}}},"
                     for (c, s), t in sorted(texts.items(), key=lambda item: (
                         item[0][0].encode(), item[0][1].encode())))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(f"""// Generated from translations/zuzever_en.ts by web/player/english_text_table.py.
#include "english_texts.h"

namespace zuzever {{

const EnglishText kEnglishTexts[] = {{
{rows}
}};
const std::size_t kEnglishTextCount = {len(texts)};

}}  // namespace zuzever
""")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
