/*
 * Pulls streams and visible text out of PDF bytes with regular expressions. Objects finds each "N
 * 0 obj" header and splits it into dictionary and stream, and it inflates FlateDecode streams.
 * PdfStreams joins every stream in ascending object number. ReadPdfText works in two passes. First
 * it records the names of fonts whose dictionary also has /FontFile, and builds a glyph-to-text
 * map from each font table entry that has a ToUnicode CMap. Then it walks each page's content
 * stream, starting a run at BT, appending mapped glyphs from hex strings, and storing the run at
 * ET.
 */
#include "pdf_text.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>

namespace zuzever::testing_view {

namespace {

constexpr qsizetype kInflatedSizeHint = 1 << 16;

struct PdfObject {
  QByteArray dictionary;
  QByteArray stream;  // inflated
};

// qUncompress reads the first four bytes as a big-endian size. Only byte 1 is set here, so the
// bytes are 00 01 00 00, which is 65536.
QByteArray Inflate(const QByteArray& deflated) {
  QByteArray framed(4, '\0');  // qUncompress wants the size up front; it grows past a hint
  framed[1] = static_cast<char>(kInflatedSizeHint >> 16);
  return qUncompress(framed + deflated);
}

std::map<int, PdfObject> Objects(const QByteArray& pdf) {
  std::map<int, PdfObject> objects;
  // Only objects of generation 0 are found; \b keeps "obj" from matching the start of a longer
  // word.
  static const QRegularExpression header(R"((\d+) 0 obj\b)");
  auto match = header.globalMatch(QString::fromLatin1(pdf));
  while (match.hasNext()) {
    const QRegularExpressionMatch m = match.next();
    const qsizetype start = m.capturedEnd();
    const qsizetype end = pdf.indexOf("endobj", start);
    const qsizetype stream_word = pdf.indexOf("stream", start);
    PdfObject object;
    // A "stream" counts only when it lies before this object's "endobj", so an object without a
    // stream does not take the next object's stream.
    if (stream_word >= 0 && stream_word < end) {
      object.dictionary = pdf.mid(start, stream_word - start);
      // 6 is the length of "stream"; then an optional CR and one more byte are skipped, covering
      // both "stream\r\n" and "stream\n".
      qsizetype body = stream_word + 6;
      if (pdf.at(body) == '\r') ++body;
      ++body;  // the line end after "stream"
      const QByteArray raw = pdf.mid(body, pdf.indexOf("endstream", body) - body);
      object.stream = object.dictionary.contains("/FlateDecode") ? Inflate(raw) : raw;
    } else {
      object.dictionary = pdf.mid(start, end - start);
    }
    // If an object number appears twice, the later one wins.
    objects[m.captured(1).toInt()] = object;
  }
  return objects;
}

// Gives -1 when the key or its "N 0 R" is absent. Captured numbers are never negative, so a lookup
// with -1 finds nothing.
int Reference(const QByteArray& dictionary, const char* key) {
  const QRegularExpression pattern(QString(key) + R"(\s+(\d+) 0 R)");
  const auto m = pattern.match(QString::fromLatin1(dictionary));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Four hex digits make one UTF-16 unit; fewer than four left over at the end are ignored.
QString Utf16(const QString& hex) {
  QString text;
  for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
    text += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
  }
  return text;
}

// The bodies between "begin<name>" and "end<name>".
QStringList Sections(const QString& text, const QString& name) {
  QStringList sections;
  const QString begin = "begin" + name;
  // The search resumes at the end marker, so sections are taken in order and never overlap.
  for (qsizetype at = text.indexOf(begin); at >= 0; at = text.indexOf(begin, at)) {
    at += begin.size();
    const qsizetype end = text.indexOf("end" + name, at);
    // A section with no end marker, and any after it, is dropped.
    if (end < 0) break;
    sections << text.mid(at, end - at);
    at = end;
  }
  return sections;
}

// Glyph codes to text, from the "bfchar" and "bfrange" sections of a CMap.
std::map<unsigned, QString> ToUnicode(const QByteArray& cmap) {
  static const QRegularExpression pair(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)");
  static const QRegularExpression range(
      R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]+>|\[[^\]]*\]))");
  static const QRegularExpression hex("<([0-9A-Fa-f]+)>");
  const QString text = QString::fromLatin1(cmap);
  std::map<unsigned, QString> map;
  for (const QString& section : Sections(text, "bfchar")) {
    for (auto m = pair.globalMatch(section); m.hasNext();) {
      const auto p = m.next();
      map[p.captured(1).toUInt(nullptr, 16)] = Utf16(p.captured(2));
    }
  }
  for (const QString& section : Sections(text, "bfrange")) {
    for (auto m = range.globalMatch(section); m.hasNext();) {
      const auto r = m.next();
      const unsigned low = r.captured(1).toUInt(nullptr, 16);
      const unsigned high = r.captured(2).toUInt(nullptr, 16);
      std::vector<QString> targets;
      for (auto h = hex.globalMatch(r.captured(3)); h.hasNext();) {
        targets.push_back(Utf16(h.next().captured(1)));
      }
      // The array form maps codes to its entries in order; codes beyond the array's length stay
      // unmapped.
      const bool listed = r.captured(3).startsWith('[');
      for (unsigned code = low; code <= high; ++code) {
        if (listed) {
          if (code - low < targets.size()) map[code] = targets[code - low];
        } else if (!targets.empty() && !targets[0].isEmpty()) {
          // One target: the codes that follow count up from it.
          QString t = targets[0];
          // For example, <0003> <0005> <0041> maps code 3 to unit 0x41, 4 to 0x42 and 5 to 0x43,
          // by raising only the last unit.
          t.back() = QChar(t.back().unicode() + (code - low));
          map[code] = t;
        }
      }
    }
  }
  return map;
}

}  // namespace

std::string PdfStreams(const std::string& bytes) {
  std::string streams;
  // The map iterates in ascending object number; objects without a stream add nothing.
  for (const auto& [number, object] : Objects(QByteArray::fromStdString(bytes))) {
    streams += object.stream.toStdString();
  }
  return streams;
}

PdfText ReadPdfText(const std::string& bytes) {
  const QByteArray pdf = QByteArray::fromStdString(bytes);
  const std::map<int, PdfObject> objects = Objects(pdf);
  PdfText result;
  std::map<QString, std::map<unsigned, QString>> fonts;  // by resource name
  static const QRegularExpression font_entry(R"(/(\w+)\s+(\d+) 0 R)");
  static const QRegularExpression font_name(R"(/FontName\s*/(\S+))");
  // The body of the font table is taken up to its first '>', and each "/Name N 0 R" in it is one
  // font resource.
  static const QRegularExpression font_table(R"(/Font\s*<<([^>]*)>>)");
  for (const auto& [number, object] : objects) {
    const QString dictionary = QString::fromLatin1(object.dictionary);
    if (const auto name = font_name.match(dictionary);
        name.hasMatch() && dictionary.contains("/FontFile")) {
      result.font_names.push_back(name.captured(1).toStdString());
    }
    const auto table = font_table.match(dictionary);
    if (!table.hasMatch()) continue;
    for (auto m = font_entry.globalMatch(table.captured(1)); m.hasNext();) {
      const auto e = m.next();
      const auto font = objects.find(e.captured(2).toInt());
      if (font == objects.end()) continue;
      // A font without a ToUnicode reference gets no map, so text shown in it is skipped.
      const auto cmap = objects.find(Reference(font->second.dictionary, "/ToUnicode"));
      if (cmap != objects.end()) fonts[e.captured(1)] = ToUnicode(cmap->second.stream);
    }
  }
  // Each match is one of three things: a font selection (Tf), a hex string, or BT or ET.
  static const QRegularExpression token(R"(/(\w+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>|\b(BT|ET)\b)");
  for (const auto& [number, object] : objects) {
    // "/Type /Page" is also the start of "/Type /Pages", so the page tree node is ruled out
    // separately.
    const bool page =
        object.dictionary.contains("/Type /Page") && !object.dictionary.contains("/Type /Pages");
    if (!page) continue;
    const auto contents = objects.find(Reference(object.dictionary, "/Contents"));
    if (contents == objects.end()) continue;
    // The font resets on each page, so hex strings before the page's first Tf add nothing.
    const std::map<unsigned, QString>* font = nullptr;
    QString run;
    for (auto m = token.globalMatch(QString::fromLatin1(contents->second.stream)); m.hasNext();) {
      const auto t = m.next();
      if (t.captured(3) == "BT") {
        run.clear();
      } else if (t.captured(3) == "ET") {
        // Each ET stores the run, even when it is empty.
        result.runs.push_back(run.toStdString());
      } else if (!t.captured(1).isEmpty()) {
        const auto found = fonts.find(t.captured(1));
        // An unknown resource name clears the font, so the strings that follow are skipped until
        // the next known Tf.
        font = found == fonts.end() ? nullptr : &found->second;
      } else if (font != nullptr) {
        const QString hex = t.captured(2);
        // Glyph codes are two bytes, four hex digits each; a code missing from the map becomes
        // U+FFFD.
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
          const auto glyph = font->find(hex.mid(i, 4).toUInt(nullptr, 16));
          run += glyph == font->end() ? QString(QChar::ReplacementCharacter) : glyph->second;
        }
      }
    }
  }
  return result;
}

}  // namespace zuzever::testing_view
