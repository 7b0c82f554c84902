// The words of the introduction and notes pages: the title banner, the
// headings, the ground-loss table and every paragraph, each paragraph a
// static table of the lines exactly as they appear on screen. Keeping the
// prose apart from the drawing code lets the layout be read at a glance and
// the text be revised without touching it.
//
// Every paragraph line is at most 79 characters, so it never reaches the
// 80th column and wraps; it begins with one blank. A numbered note begins
// " (n)  " and its continuation lines are indented six blanks to align under
// its text.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace screens::page_text {

// The lines of one paragraph or numbered note, top to bottom.
using Lines = std::span<const std::string_view>;

// Introduction page: the title line, the title band's text, and the three
// paragraphs of 5, 6 and 5 lines.
extern const std::string_view kBanner;
extern const std::string_view kTitleBand;
extern const std::array<Lines, 3> kIntroduction;

// Notes page 1: heading, then notes (1) to (5) of 2, 3, 3, 5 and 4 lines.
extern const std::string_view kFactorsHeading;
extern const std::array<Lines, 5> kFactorNotes;

// Notes page 2: notes (6) and (7) of 5 and 7 lines, the heading of the
// operating notes and their two paragraphs of 3 lines each.
extern const std::array<Lines, 2> kGroundAndMatchingNotes;
extern const std::string_view kOperatingHeading;
extern const std::array<Lines, 2> kOperatingNotes;

// Notes page 3: the limits of the model, paragraphs of 4, 3, 4, 3 and 5 lines.
extern const std::array<Lines, 5> kLimitations;

// Notes page 4: heading, three paragraphs of 4, 2 and 4 lines, and the
// table of ground resistance by number and length of radials (two heading
// lines, six rows).
extern const std::string_view kGroundLossHeading;
extern const std::array<Lines, 3> kGroundLoss;
extern const std::array<std::string_view, 2> kGroundTableHeading;
extern const std::array<std::string_view, 6> kGroundTableRows;

}  // namespace screens::page_text
