// Each section is the model's figures put into the sheet's rows: the rig's
// view of the bare antenna and the two ways of feeding it, the retune plan
// of the coil's turns, and the workshop's taps.
#include "cli/build_extras.h"

#include <cmath>

#include "base/number_text.h"
#include "display/real_format.h"
#include "model/bandwidth.h"
#include "model/feeder_match.h"
#include "model/feeder_response.h"
#include "model/fixed_coil.h"
#include "model/matching.h"
#include "model/response.h"
#include "model/retune.h"
#include "model/retune_adjustments.h"
#include "workshop/band_taps.h"

namespace cli {
namespace {

using model::kUndefined;

std::string text(double v) {
  return base::note_text(v);
}

// Keeps the coil and antenna impedance of the separate match but puts in a default LNetwork, so
// figures computed from it describe the antenna joined straight to the line.
model::MatchOption bare(const model::Match& m) {
  return {m.separate.coil, 0, m.separate.Z_ant, model::LNetwork{}};
}

}  // namespace

// Two kinds of figures share this table. The "antenna alone" rows come from bare(m), with no
// matching anywhere; the two efficiency rows each include an L-network, at the antenna or in the
// shack. The match is made for the feeder's impedance, line.z0, while SWR at the rig refers to
// z0_rig, and the two may differ.
BuildSection feeder_section(const model::BuiltDesign& d, const Feeder& feeder, double z0_rig) {
  const model::FeederLine& line = feeder.line;
  const model::Match m = model::match_design(d, line.z0);
  const model::RigRow alone = model::rig_row(d, bare(m), line, z0_rig, d.F);
  // The response at the antenna comes first because rig_summary takes one of its bands as an
  // argument.
  const model::ResponseSummary s = model::response_summary(d, bare(m), line.z0);
  const model::RigSummary rig = model::rig_summary(d, bare(m), line, z0_rig, s.bands[2]);
  // One set of component Qs serves both ways of feeding, so the two efficiencies differ by where
  // the network sits and not by the quality of its parts.
  const model::ComponentQ q;
  const model::NetworkAtAntenna at_antenna =
      model::network_at_antenna(d, m.separate, line, q, 100, z0_rig);
  const model::TunerInShack shack = model::tuner_in_shack(d, line, q, 100, z0_rig);
  BuildSection b;
  b.key = "feeder";
  b.title = "Through " + feeder_heading(feeder, d.F);
  const std::string at = "ohms at " + text(d.F) + " MHz, the antenna alone";
  // efficiency_from_rig is a fraction, hence the factor of 100: 0.85 is shown as 85.00 percent.
  // The "alone" rows hold at d.F only, while the two frequency rows come from the search over
  // frequency in `rig`.
  b.rows = {
      {"feeder-matched-db", "Feeder's matched loss", "dB", 2, alone.matched_db},
      {"feeder-loss-db", "Feeder's loss, the antenna alone", "dB, at its SWR", 2, alone.loss_db},
      {"rig-r", "Resistance at the rig", at, 2, alone.R},
      {"rig-x", "Reactance at the rig", at, 2, alone.X},
      {"rig-swr", "SWR at the rig", "on " + text(z0_rig) + " ohms, the antenna alone", 2,
       alone.swr},
      {"rig-lowest-swr-freq", "Lowest SWR at the rig", "MHz, the antenna alone", 4,
       rig.lowest_swr_f},
      {"rig-zero-reactance", "Rig reactance zero", "MHz, nearest the design frequency", 4,
       rig.zero_reactance},
      {"rig-efficiency-network", "From the rig, network at antenna", "percent, the L-network there",
       2, at_antenna.efficiency_from_rig * 100},
      {"rig-efficiency-tuner", "From the rig, tuner in the shack", "percent, an L-network there", 2,
       shack.efficiency_from_rig * 100},
  };
  b.lines = {
      "An analyser in the shack reads the feedpoint through the feeder: the SWR dip and the "
      "reactance's zero at the rig are not the antenna's resonance.",
      "Read R,X there at any frequency near it, then: quendral-calc trim --measured-at rig "
      "--measured-z R,X --measured-freq MHZ with the same feeder options.",
  };
  return b;
}

BuildSection band_section(const model::BuiltDesign& d, const ChosenBand& band,
                          const std::optional<Feeder>& feeder, double z0_rig) {
  model::RetuneSetup setup;
  setup.d = d;
  setup.z0 = feeder ? feeder->line.z0 : model::kDefaultZ0;
  setup.z0_rig = z0_rig;
  // Unlike feeder_section, this uses the separate match with its network, because the question is
  // how wide the matched antenna is.
  setup.option = model::match_design(d, setup.z0).separate;
  if (feeder) setup.line = feeder->line;
  // The final 2 is the SWR limit, the same 2:1 that the rows below name.
  const model::RetunePlan plan = model::plan_retune(model::adjustment_of(setup), band.edges, 2);
  // A plan can fail or come back empty, and front() and back() on an empty vector are undefined
  // behaviour. Each row that reads the settings tests this flag and shows an undefined value
  // instead.
  const bool planned = plan.fault == model::RetuneFault::kNone && !plan.settings.empty();
  // The 2:1 band is entry 1 of either summary. With a feeder it is taken from the rig's summary,
  // so that the width, the coverage and the wording of `where` all refer to the same place.
  model::Band two;
  if (feeder) {
    const model::ResponseSummary s = model::response_summary(d, setup.option, setup.z0);
    two = model::rig_summary(d, setup.option, feeder->line, z0_rig, s.bands[2]).bands[1];
  } else {
    two = model::response_summary(d, setup.option, setup.z0).bands[1];
  }
  // Coverage concerns the antenna as built, without retuning, and does not depend on `planned`:
  // the row says 0 or 1 even when no retune plan was found.
  const bool covered = model::covers(two, band.edges);
  const std::string where = feeder ? "at the rig" : "at the antenna";
  BuildSection b;
  b.key = "band";
  b.title = "Across the band " + band.title;
  b.rows = {
      {"band-low", "Band's lower edge", "MHz", 4, band.edges.low},
      {"band-high", "Band's upper edge", "MHz", 4, band.edges.high},
      {"band-2to1-khz", "Matched 2:1 bandwidth", "kHz, " + where, 1, model::width_khz(two)},
      {"band-covered", "The 2:1 band covers it", "1 yes, 0 no", 0, covered ? 1.0 : 0.0},
      {"band-settings", "Settings of the turns to cover it", "at SWR 2:1 " + where, 0,
       planned ? static_cast<double>(plan.settings.size()) : kUndefined},
      {"band-turns-low", "Turns for its lowest part", "turns of the design's wire", 2,
       planned ? plan.settings.front().p : kUndefined},
      {"band-turns-high", "Turns for its highest part", "turns of the design's wire", 2,
       planned ? plan.settings.back().p : kUndefined},
  };
  // The command is rebuilt from the parsed band, not from the typed text. An empty name means
  // FROM:TO, printed in MHz, so 7000 to 7200 kHz becomes 7.0000:7.2000. A named band gets --region
  // only where its edges depend on it, as in "40m --region 2".
  b.lines = {
      "quendral-calc retune --band " +
      (band.name.empty()
           ? display::format_real(band.edges.low, 0, 4) + ":" +
                 display::format_real(band.edges.high, 0, 4)
           : band.name + (band.region != 0 ? " --region " + std::to_string(band.region) : "")) +
      " gives each setting, and --by tap or --by top the other adjustments."};
  return b;
}

BuildSection taps_section(const model::BuiltDesign& d, std::span<const double> others) {
  const std::vector<workshop::BandTap> taps = workshop::plan_band_taps(d, others);
  BuildSection b;
  b.key = "taps";
  // The title begins with the design frequency, which `others` leaves out because the whole coil
  // serves it.
  std::string list = text(d.F);
  for (double f : others) list += ", " + text(f);
  b.title = "One coil for " + list + " MHz: taps from the coil's bottom end";
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const workshop::BandTap& t = taps[i];
    // Keys are numbered from 1 and not named after the frequency, so they depend only on how many
    // taps there are: two taps give tap-1-freq and tap-2-freq whatever the bands.
    const std::string k = "tap-" + std::to_string(i + 1) + "-";
    // The efficiencies here are used as they come, with no factor of 100 as in feeder_section,
    // because plan_band_taps already gives percent.
    const std::vector<Figure> rows = {
        {k + "freq", "Frequency", "MHz", 3, t.f},
        {k + "turns", "Tap, turns from the bottom end", "turns shorted by the jumper", 1, t.tap},
        {k + "active", "Turns left in circuit", "turns", 1, t.active},
        {k + "inductance", "Inductance in circuit", "micro-Henrys, shorted turns coupled", 2,
         t.inductance},
        {k + "resonance", "Resonance with this tap", "MHz, in the fixed-coil model", 4,
         t.resonance},
        {k + "khz-per-turn", "Resonance shift per turn", "kHz per turn more shorted", 1,
         t.khz_per_turn},
        {k + "shorted-loss", "Loss of the shorted turns", "ohms in the coil's series loss", 3,
         t.shorted_loss},
        {k + "feed-r", "Feedpoint resistance there", "ohms", 2, t.feed_r},
        {k + "efficiency", "Radiating efficiency there", "percent, with the tap", 2, t.efficiency},
        {k + "own-efficiency", "With a coil wound for this band", "percent, the same former", 2,
         t.own_efficiency},
    };
    b.rows.insert(b.rows.end(), rows.begin(), rows.end());
  }
  // Assignment replaces whatever the list holds, so it must stay ahead of the loop below, which
  // appends to it.
  b.lines = {
      "The coil above is wound for " + text(d.F) +
          " MHz; for each other band a jumper from its bottom end (the feedpoint's side) to "
          "the tap shorts the turns below it.",
      "The shorted turns stay in circuit as a closed winding: they lower the inductance more "
      "than their own share and add their loss; a tenth of a turn moves the resonance by a "
      "tenth of the shift per turn.",
  };
  for (const workshop::BandTap& t : taps) {
    // A NaN tap marks a band that no tap reaches. Its rows stay in the table, which keeps the set
    // of keys the same, and a line is added to say why.
    if (!std::isnan(t.tap)) continue;
    b.lines.push_back("No tap resonates the antenna at " + text(t.f) + " MHz: " +
                      (d.HA * t.f > model::kQuarterWaveHeightFrequency
                           ? "it is taller than a quarter wave there, beyond the model."
                           : "the fewest turns the coil leaves do not reach it."));
  }
  return b;
}

}  // namespace cli
