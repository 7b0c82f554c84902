// The prose of the introduction and notes pages, one static table of screen
// lines per paragraph. The line breaks are part of the text: each table
// holds exactly the lines its page gives that paragraph.
#include "screens/page_text.h"

namespace screens::page_text {
namespace {

// Introduction.

constexpr std::string_view kShortVertical[] = {
    " A vertical antenna much shorter than a quarter wavelength shows at its",
    " feedpoint a small resistance in series with a large capacitive reactance.",
    " An inductance somewhere in the system must cancel that reactance to bring the",
    " antenna to resonance, and every real coil has loss resistance. The question",
    " is where a large coil can be placed to give the greatest radiating efficiency.",
};

// Follows one empty row after the first paragraph, on rows 8-13 of the 20-row introduction window.
constexpr std::string_view kCoilSizeAndHeight[] = {
    " The larger the coil, the lower its loss, but indoors or on a vehicle there may",
    " be no room for a large coil. A coil part-way up the antenna is harder to build",
    " and to weatherproof than one at the base, yet for any given coil there is",
    " always one coil height that gives the best efficiency. At a given frequency",
    " that height also depends on the overall height of the antenna and on the loss",
    " resistance of the ground system.",
};

// With the wavelength taken as 300/F metres, a fifth of a wavelength at 7 MHz is about 8.6 m. That
// lies below the 0.24 wavelength limit stated in kHeightLimit, so such antennas can still be
// entered.
constexpr std::string_view kTallerAntennas[] = {
    " The taller the antenna, the lower the best coil height. At a height of about",
    " a fifth of a wavelength a high coil and a low one give so nearly the same",
    " efficiency that the coil may as well sit at the base. This program helps you",
    " design the coil and computes its efficiency at any height, so that you can",
    " find the coil height above the feedpoint that radiates the most power.",
};

// Notes page 1: factors affecting radiating efficiency.

constexpr std::string_view kNote1[] = {
    " (1)  The aim is the highest ratio of radiation resistance to the sum of all",
    "      loss resistances, and several factors pull against each other here.",
};

constexpr std::string_view kNote2[] = {
    " (2)  Raising the coil makes the current along the antenna more uniform and",
    "      so raises the radiation resistance, until near the top, where it falls",
    "      quickly back to about the value it has with no coil at all.",
};

// The other half of the trade-off begun in kNote2: raising the coil gains radiation resistance but
// costs coil loss. kNote5 draws its conclusion from both, so it has to come after them.
constexpr std::string_view kNote3[] = {
    " (3)  A higher coil leaves less antenna above it, so resonance needs more",
    "      inductance: more turns of thinner wire, and so more coil loss, even when",
    "      the coil's Q stays the same.",
};

// The last two lines explain the fall near the top that kNote2 only states: a triangular current
// gives back the radiation resistance of an antenna without a coil.
constexpr std::string_view kNote4[] = {
    " (4)  Coil Q grows with the size of the coil and, apart from the effect of its",
    "      self-capacitance, does not depend on the coil's height. At the very top",
    "      nothing is left above the coil, so only its self-capacitance tunes it;",
    "      the large circulating current then causes a large series loss, and the",
    "      current along the antenna becomes triangular again, as with no coil.",
};

constexpr std::string_view kNote5[] = {
    " (5)  So, as the coil goes up, the radiation resistance at first rises faster",
    "      than the coil loss, but the coil loss wins well before the coil's own",
    "      self-resonant frequency comes near the operating frequency. Efficiency",
    "      therefore peaks at some coil height in between.",
};

// Notes page 2: ground loss and matching, then operating notes.

constexpr std::string_view kNote6[] = {
    " (6)  The best coil height also depends on the ground loss. Where the ground",
    "      loss is the largest loss, the coil can go higher to raise the radiation",
    "      resistance, because the extra coil loss adds little to the total.",
    "      Efficiency is radiation resistance divided by the sum of all resistances,",
    "      each transformed to the same point in the antenna, such as the feedpoint.",
};

// A worked case of the matching described: a feedpoint of 25 ohms left 25 ohms inductive has an
// admittance of 0.02 - j0.02 siemens. A shunt capacitor of 50 ohms reactance cancels the second
// part and leaves 50 ohms resistive.
constexpr std::string_view kNote7[] = {
    " (7)  A matching network, usually an L-network, may still be needed to give",
    "      50 ohms for the coaxial feeder, and it adds a small loss of its own.",
    "      When the feedpoint resistance is below 50 ohms, the network's coil is in",
    "      series with the antenna, so it can be made by adding a few turns to the",
    "      loading coil. The feedpoint is then left a little inductive, and the",
    "      network's fixed capacitor goes straight across the feedpoint, in shunt",
    "      with the coaxial feeder, turning what is left into 50 ohms resistive.",
};

constexpr std::string_view kStepKeys[] = {
    " On the data screen, pairs of neighbouring digit keys step the coil height,",
    " the overall height, the coil's length and diameter and the frequency down and",
    " up in small amounts, while you watch the efficiency and the other results.",
};

constexpr std::string_view kCoilHeightPercent[] = {
    " The ends of the coil may not reach beyond the top or bottom of the antenna, so",
    " coil height is entered as a percentage of the range between the lowest and",
    " highest possible positions of its midpoint, and the actual height is computed.",
};

// Notes page 3: limits of the model.

constexpr std::string_view kHeightLimit[] = {
    " Overall heights above 0.24 wavelength are not accepted: close to a quarter",
    " wave the coil needed becomes so small that the computed turns and wire size",
    " would be impossible to build. The model is also inaccurate for a self-resonant",
    " coil at the top of an antenna that is already nearly resonant.",
};

// The third is also the limit in model::coil_longer_than_a_third, so the two must change together.
// On a 3 m antenna a coil of 1000 mm gives no warning and one of 1000.1 mm does.
constexpr std::string_view kLongCoils[] = {
    " Coils longer than a third of the overall height are allowed, but they make",
    " the computed efficiency and number of turns less accurate. Helically wound",
    " antennas are not a good use of this program.",
};

// A gain of 1 dB is a power ratio of about 1.26, for example an efficiency raised from 40 to about
// 50 percent.
constexpr std::string_view kSmallGain[] = {
    " Where a coil at a moderate height gains less than 1 dB over a coil at the",
    " base, a raised coil may not be worth its inconvenience, cost and fragility.",
    " A coil in a tuning unit right at the feedpoint will then serve, and it is",
    " easy to reach and adjust.",
};

constexpr std::string_view kWirePitch[] = {
    " The wire diameter shown assumes a ratio of wire diameter to winding pitch of",
    " 0.66. The ratio is not critical: 0.6 to 0.72, or the nearest wire gauge, will",
    " do. Close-wound enamelled wire is not recommended.",
};

constexpr std::string_view kVehicles[] = {
    " On a road vehicle the vehicle body is part of the radiating system and is",
    " coupled to ground by its capacitance. The ground loss may then be small, but",
    " this capacitance adds reactance at the feedpoint, so a few more turns than",
    " computed may be needed; or the length of the section above the coil can be",
    " trimmed to bring the antenna to resonance in the wanted band.",
};

// Notes page 4: ground loss resistance.

constexpr std::string_view kMeasuringGroundLoss[] = {
    " Ground loss is the least certain input. It is best found by putting up a",
    " resonant quarter-wave vertical over the same ground, measuring its feedpoint",
    " resistance, and then varying the ground loss in this program until the",
    " computed feedpoint resistance agrees with the measured one.",
};

constexpr std::string_view kVehicleGroundLoss[] = {
    " Antennas on a vehicle roof see 2 to 12 ohms of ground loss, more on a small",
    " vehicle; the resistivity of the soil beneath also has an effect.",
};

// Has to stay last in kGroundLoss, since it explains the columns of the table drawn straight after
// it. For the mat formula, soil of 100 ohm-metres and a mat 10 m across give at least 5 ohms.
constexpr std::string_view kMatsAndRadials[] = {
    " A shallow-buried circular mat of close mesh has a loss of at least 0.5 times",
    " the soil resistivity divided by the mat diameter in metres, in ohms. The table",
    " is for soil of 100 ohm-metres (10 mS/m). N: number of shallow-buried 12-gauge",
    " radials; Length: in metres; Ohms: resistance to ground at the centre.",
};

}  // namespace

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this file. The banner is written directly into a
// one-row window, without PageWriter's check on line length, so it must stay under 80 characters
// or it would wrap and scroll away.
const std::string_view kBanner =
    " Program Name: QUENDRAL.exe      Loading-coil height for short verticals";
// Written on the middle row of a three-row band. Its 8 leading blanks centre the 65 characters of
// text in 80 columns.
const std::string_view kTitleBand =
    "        SHORT, COIL-LOADED, GROUND-MOUNTED, VERTICAL OR SLANTING ANTENNAS";
// Each element is a view that takes its length from its table and owns nothing; the tables have
// static storage, so the views stay valid for the whole run. The array size is repeated in the
// header and must match. Listing too few tables would still compile, leaving an empty paragraph
// that draws only an extra gap.
const std::array<Lines, 3> kIntroduction = {kShortVertical, kCoilSizeAndHeight, kTallerAntennas};

const std::string_view kFactorsHeading =
    "                     Factors affecting radiating efficiency.";
// The note numbers are typed into the text, so reordering or inserting a note means renumbering by
// hand, on into kGroundAndMatchingNotes. With the heading and gaps, the notes end on row 23 of the
// 24-row window.
const std::array<Lines, 5> kFactorNotes = {kNote1, kNote2, kNote3, kNote4, kNote5};

const std::array<Lines, 2> kGroundAndMatchingNotes = {kNote6, kNote7};
// Stands in mid-page: the notes above end on row 13, the gap takes row 14, and the heading goes on
// row 15 with an empty row below it.
const std::string_view kOperatingHeading = "                               Operating Notes";
const std::array<Lines, 2> kOperatingNotes = {kStepKeys, kCoilHeightPercent};

// These 19 lines and four gaps fill rows 1-23, and draw_notes_page_3 then ends the last line,
// moving to row 24. One more line of text would put that line end on the window's last row, which
// PageWriter asserts against.
const std::array<Lines, 5> kLimitations = {kHeightLimit, kLongCoils, kSmallGain, kWirePitch,
                                           kVehicles};

const std::string_view kGroundLossHeading =
    "                   Ground Loss Resistance - Crude Guestimates";
const std::array<Lines, 3> kGroundLoss = {kMeasuringGroundLoss, kVehicleGroundLoss,
                                          kMatsAndRadials};
// Drawn in yellow, with the rows following directly below. PageWriter writes the table lines as
// they stand, so the blanks alone keep the columns aligned, here and in kGroundTableRows.
const std::array<std::string_view, 2> kGroundTableHeading = {
    "   N   Length Ohms    Length Ohms    Length Ohms    Length Ohms    Length Ohms",
    "  ---  ------ ----    ------ ----    ------ ----    ------ ----    ------ ----",
};
// A ".." repeats the length at the top of its column. For example, 16 radials of 4 m are found in
// the third pair of the third row: 9 ohms. The first row must therefore keep its lengths written
// out.
const std::array<std::string_view, 6> kGroundTableRows = {
    "   4      2    28        3    20        4    15        6    11       12     6",
    "   8     ..    20       ..    14       ..    11       ..     8       ..     4",
    "  16     ..    17       ..    11       ..     9       ..     6       ..     3",
    "  32     ..    14       ..    10       ..     8       ..     5       ..     3",
    "  64     ..    14       ..     9       ..     7       ..     5       ..     2",
    " 128     ..    13       ..     9       ..     7       ..     4       ..     2",
};

}  // namespace screens::page_text
