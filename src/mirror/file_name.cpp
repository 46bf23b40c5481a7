// The transformed design's file name, whole and cut to fit.
#include "mirror/file_name.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace flipwright {

// The extension is taken as the tail of FileName, so cutting off its length leaves the stem:
// "Coaster.TD4" with "Mirror" gives "CoasterMirror.TD4". Without an extension the word simply ends
// the name.
std::string MadeFileName(const std::string& FileName, std::string_view word) {
  const std::string extension = platform::ExtensionOf(FileName);
  return FileName.substr(0, FileName.size() - extension.size()) + std::string(word) + extension;
}

std::string MadeNameThatFits(const std::string& fileName, std::string_view word) {
  const std::string mirrored = MadeFileName(fileName, word);
  const std::string name = platform::FileName(mirrored);
  if (platform::FileNameLength(name) <= platform::kLongestFileName) {
    return mirrored;
  }
  // word went in front of the extension, which starts with "." or is empty, so the two
  // names part exactly there.
  const auto parted = std::mismatch(fileName.begin(), fileName.end(), mirrored.begin()).first;
  // The same offset serves both strings, since they agree up to here: 7 for "Coaster.TD4". With no
  // extension it is fileName's whole length.
  const size_t stemEnd = static_cast<size_t>(parted - fileName.begin());
  // name is the end of mirrored, and the folder part before it is the same in fileName, so this
  // offset also marks where fileName's name part begins.
  const size_t nameStart = mirrored.size() - name.size();
  const std::string tail = std::string(word) + fileName.substr(stemEnd);
  // Only the name part is measured; the folder before nameStart does not count towards the limit.
  auto fits = [&](size_t cut) {
    return platform::FileNameLength(fileName.substr(nameStart, cut - nameStart) + tail) <=
           platform::kLongestFileName;
  };
  size_t cut = stemEnd;
  while (cut > nameStart && !fits(cut)) {
    // At least one byte goes each round, then any continuation bytes (10xxxxxx), so cut stops on a
    // character's first byte: behind C3 A9 it steps over A9 and rests on C3.
    do {
      --cut;
    } while (cut > nameStart && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80);
  }
  // The loop also ends when the stem is used up, so the last cut has to be tested again.
  if (!fits(cut)) {
    return mirrored;  // nothing left to cut: what uses it says what the system says
  }
  return fileName.substr(0, cut) + tail;
}

std::string_view WordOf(Transform transform) {
  return transform == Transform::Mirror ? kMirrorWord : kReverseWord;
}

std::string MadeName(const std::string& FileName, const std::vector<Transform>& done) {
  std::string name = FileName;
  for (const Transform transform : done) {
    // Each word is fitted in turn, so a later cut shortens the stem including the word added
    // before it. Reverse then Mirror turns "Coaster.TD4" into "CoasterReverseMirror.TD4".
    name = MadeNameThatFits(name, WordOf(transform));
  }
  return name;
}

std::string_view MadeWords(const std::vector<Transform>& done) {
  // Order does not matter here, unlike in DoneWords: only whether each transform occurs.
  const bool reversed = std::find(done.begin(), done.end(), Transform::Reverse) != done.end();
  const bool mirrored = std::find(done.begin(), done.end(), Transform::Mirror) != done.end();
  if (!reversed) {
    return "mirror image";
  }
  return mirrored ? "reversed mirror image" : "reverse";
}

std::string DoneWords(const std::vector<Transform>& done) {
  std::string words;
  for (const Transform transform : done) {
    words += words.empty() ? "" : " and ";
    words += transform == Transform::Mirror ? "mirrored" : "reversed";
  }
  return words;
}

std::string_view DoneStatusText(Transform transform) {
  return transform == Transform::Mirror ? "Mirror version done" : "Reverse version done";
}

std::string NumberedName(const std::string& name, int n) {
  const std::string extension = platform::ExtensionOf(name);
  return name.substr(0, name.size() - extension.size()) + " (" + std::to_string(n) + ")" +
         extension;
}

namespace {

// The length of the direction control that starts at text[at], else 0.
size_t DirectionControlAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (at + 1 < text.size() && byte(at) == 0xD8 && byte(at + 1) == 0x9C) {
    return 2;  // U+061C
  }
  // A sequence cut off by the end of text counts as no control, so the bytes read below exist.
  if (at + 2 >= text.size() || byte(at) != 0xE2) {
    return 0;
  }
  const unsigned second = byte(at + 1);
  const unsigned third = byte(at + 2);
  // In UTF-8, E2 80 8E is U+200E, E2 80 AA is U+202A and E2 81 A6 is U+2066.
  const bool marks = second == 0x80 && (third == 0x8E || third == 0x8F);
  const bool embeddings = second == 0x80 && third >= 0xAA && third <= 0xAE;
  const bool isolates = second == 0x81 && third >= 0xA6 && third <= 0xA9;
  return marks || embeddings || isolates ? 3 : 0;
}

// Takes an unsigned byte: as a signed char, the bytes of a multi-byte character would be negative
// and pass for controls.
bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

}  // namespace

std::string VisibleName(const std::string& text, std::string_view before, std::string_view after) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t control = IsControl(c) ? 1 : DirectionControlAt(text, i);
    if (control == 0) {
      shown += text[i++];
      continue;
    }
    // The code point of a one-, two- or three-byte UTF-8 sequence.
    uint32_t code = control == 1 ? c : control == 2 ? c & 0x1Fu : c & 0x0Fu;
    for (size_t k = 1; k < control; ++k) {
      // Each further byte adds six bits: E2 80 AE goes 0x2, 0x80, 0x202E.
      code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    shown += before;
    // Four digits with leading zeros hold every code that gets here, the highest being U+2069; a
    // tab gives 0009.
    for (int shift = 12; shift >= 0; shift -= 4) {
      shown += kDigits[(code >> shift) & 0xF];
    }
    shown += after;
    i += control;
  }
  return shown;
}

std::string NameWindowsTakes(const std::string& name) {
  std::string taken;
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (const size_t control = DirectionControlAt(name, i); control != 0) {
      taken += '_';
      // The whole sequence is skipped, so a three-byte control leaves one "_", not three.
      i += control;
      continue;
    }
    // Testing single bytes cannot split a character, as UTF-8 uses no ASCII byte inside a longer
    // sequence.
    const bool forbidden =
        IsControl(c) ||
        std::string_view(R"(<>:"/\|?*)").find(static_cast<char>(c)) != std::string_view::npos;
    taken += forbidden ? '_' : static_cast<char>(c);
    ++i;
  }
  return taken;
}

std::string SameNameKey(const std::string& name) {
  return platform::CaseFolded(name);
}

}  // namespace flipwright
