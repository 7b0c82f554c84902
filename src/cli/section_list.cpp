// The list is split at its commas; each piece at its colon into a diameter
// and a length, parsed as quantities of their own dimension, so that units
// and their messages are those of every other option.
#include "cli/section_list.h"

#include <vector>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/quantity.h"

namespace cli {
namespace {

// Reads a conductor typed as a list of sections into a model::SectionList and writes such a list
// back as text. parse_sections splits at commas, then each piece at its colon, and checks the
// shape of a piece before its numbers are parsed. The splitter keeps empty pieces, so "25:1,,16"
// yields an empty middle piece that is refused rather than skipped. Its views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string section_name(std::string_view what, std::size_t i) {
  return std::string(what) + " section " + std::to_string(i + 1);
}

}  // namespace

bool is_section_list(std::string_view text) {
  return text.find(',') != std::string_view::npos || text.find(':') != std::string_view::npos;
}

model::SectionList parse_sections(std::string_view text, std::string_view what) {
  const std::vector<std::string_view> pieces = split(text, ',');
  if (pieces.size() < 2) {
    throw base::Refusal(what, text,
                        "is one section: a list is DIA:LENGTH,...,DIA, the last section taking "
                        "the rest of the conductor (or give the diameter alone)");
  }
  // Checked before the loop below, which uses the piece's index to write into list.at.
  if (pieces.size() > static_cast<std::size_t>(model::kMaxSections)) {
    throw base::Refusal(what, text,
                        "has " + std::to_string(pieces.size()) + " sections: at most " +
                            std::to_string(model::kMaxSections));
  }
  model::SectionList list;
  list.count = static_cast<int>(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::vector<std::string_view> parts = split(pieces[i], ':');
    const bool last = i + 1 == pieces.size();
    const std::string name = section_name(what, i);
    // An empty front part catches both an empty piece and one without a diameter, such as ":1".
    if (parts.size() > 2 || parts.front().empty()) {
      throw base::Refusal(
          what, text, "has a section that is not DIA:LENGTH: '" + base::excerpt(pieces[i]) + "'");
    }
    // For "25:1,16:2" the second piece is the last and has two parts, so it is refused here;
    // "25,16" fails the opposite test below.
    if (last && parts.size() == 2) {
      throw base::Refusal(what, text,
                          "gives the last section a length: it takes the rest of the conductor, "
                          "so end the list with its diameter alone");
    }
    if (!last && parts.size() == 1) {
      throw base::Refusal(what, text,
                          "has no length for section " + std::to_string(i + 1) +
                              ": every section but the last is DIA:LENGTH");
    }
    model::Section& s = list.at[i];
    s.DIA = parse_quantity(parts[0], display::Dimension::kMillimetres, name + " diameter");
    // The last section's LEN keeps its default, as its length depends on the rest of the
    // conductor.
    if (!last) {
      s.LEN = parse_quantity(parts[1], display::Dimension::kMetres, name + " length");
      if (!(s.LEN > 0)) throw base::Refusal(name + " length", parts[1], "is not positive");
    }
  }
  return list;
}

// Units are written out and numbers in their shortest form, so parse_sections reads the text back
// to the same values: 1in comes out as "25.4mm".
std::string sections_text(const model::SectionList& list) {
  std::string text;
  for (int i = 0; i < list.count; ++i) {
    const model::Section& s = list.at[static_cast<std::size_t>(i)];
    if (i > 0) text += ",";
    text += base::shortest_text(s.DIA) + "mm";
    if (i + 1 < list.count) text += ":" + base::shortest_text(s.LEN) + "m";
  }
  return text;
}

// Sections run from bottom to top, so the coil meets the upper conductor at index 0 and the lower
// one at count - 1. The list must hold at least one section.
double coil_side_dia(const model::SectionList& list, bool upper) {
  return list.at[upper ? 0 : static_cast<std::size_t>(list.count - 1)].DIA;
}

}  // namespace cli
