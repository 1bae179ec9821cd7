#pragma once
// A profile file parsed once: its lines as views into the bytes read (a changed or added line holds
// its own text), each with the line break it had. Lookups and edits follow the Windows profile rules;
// untouched lines, a leading UTF-8 byte-order mark and every line's own break ("\n", "\r\n" or a lone
// "\r") are written back byte for byte. Memory is the file's bytes and about 24 bytes a line.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Leading and trailing blanks (space, tab) removed.
std::string_view trimProfileBlanks(std::string_view text);

class ProfileDocument {
 public:
  explicit ProfileDocument(std::string bytes);
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  // The key's value, blanks trimmed: the first key of the name in the first section of the name.
  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Each returns whether anything changed.
  bool removeKey(std::string_view section, std::string_view key);
  bool removeSection(std::string_view section);

  bool changed() const { return m_changed; }
  // Hands the file's text, in pieces in order, to the sink until it returns false; returns whether
  // every piece was taken.
  template <typename Sink>
  bool write(Sink&& sink) const {
    if (m_byteOrderMark && !sink(std::string_view(kByteOrderMark))) return false;
    for (const Line& line : m_lines)
      if (!sink(line.text) || !sink(endingText(line.ending))) return false;
    return true;
  }
  std::string bytes() const;

  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

 private:
  enum class Ending : uint8_t { None, Lf, CrLf, Cr };
  enum class Kind : uint8_t { Other, Section, Key };
  struct Line {
    std::string_view text;
    Ending ending;
    Kind kind;
  };
  struct Range {
    size_t header;  // the "[name]" line
    size_t end;     // the next section's header, or the end of the file
  };

  static std::string_view endingText(Ending ending);
  static Kind kindOf(std::string_view text);
  static std::string_view sectionName(std::string_view text);
  static std::optional<std::string_view> keyName(std::string_view text);
  static std::string_view keyValue(std::string_view text);

  std::optional<Range> sectionRange(std::string_view section) const;
  std::optional<size_t> keyLine(const Range& range, std::string_view key) const;
  Ending newline() const;
  std::string_view own(std::string text);
  void insertLine(size_t at, std::string text, Ending ending);
  void eraseLines(size_t from, size_t to);

  std::string m_bytes;
  std::deque<std::string> m_owned;  // texts of changed and added lines; a deque keeps them in place
  std::vector<Line> m_lines;
  bool m_byteOrderMark = false;
  bool m_changed = false;
};

}  // namespace qv
