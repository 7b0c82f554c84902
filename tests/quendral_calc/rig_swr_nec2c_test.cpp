// The SWR at the rig across a band, from NEC-2 and the model. Where Debian's
// nec2c is installed: the worked example with uniform 10 mm conductors, its
// coil the one `check` tunes to resonate in NEC-2 at 7 MHz, made a series
// R-L load so that its reactance follows the frequency, is swept by nec2c
// from 6.98 to 7.02 MHz; the ground loss is added to its feedpoint
// resistance, and 20 m of RG-58 (vf 0.66, the attenuation fitted here from
// the cable's published points) is worked here as a line of its own (its
// ABCD matrix). The same line on the model's feedpoint gives quendral-calc's
// SWR at the rig exactly; on NEC-2's feedpoint it gives an SWR within 5 % of
// it at every frequency (4.3 % at most when measured: 2.304 against 2.394 at
// 7 MHz). NEC-2's feed resistance is 5 % higher (it sees 18 % more radiation
// resistance than the model) and its reactance changes 8 % more slowly
// with the frequency; the feeder's loss softens both.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/rg58_loss.h"

namespace testutil {
namespace {

using cplx = std::complex<double>;

constexpr int kPoints = 9;
constexpr double kFirst = 6.98, kStep = 0.005;  // MHz
constexpr double kLength = 20;                  // m of RG-58

double rig_swr_of(cplx z, double f) {
  return swr_of(through_rg58(z, f, kLength).z, 50);
}

// The `nec` deck of `args` with its coil a series R-L load of r + jx at
// 7 MHz and the frequency card a sweep.
std::string swept_deck(const Args& args, double r, double x) {
  const std::string deck = run_calc(with_command("nec", args)).out;
  std::string out;
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = fields_of(line);
    std::ostringstream card;
    card.precision(17);
    if (f.size() == 7 && f[0] == "LD" && f[1] == "4") {
      const double n = std::stod(f[4]);
      card << "LD 0 2 1 " << f[4] << " " << r / n << " " << x / (2 * M_PI * 7e6) / n << " 0";
      line = card.str();
    } else if (!f.empty() && f[0] == "FR") {
      card << "FR 0 " << kPoints << " 0 0 " << kFirst << " " << kStep;
      line = card.str();
    }
    out += line + "\n";
  }
  return out;
}

// The feedpoint impedance of each frequency of nec2c's report.
std::vector<cplx> feedpoints(const std::string& report) {
  std::vector<cplx> z;
  const std::vector<std::string> l = lines_of(report);
  for (std::size_t i = 0; i + 3 < l.size(); ++i) {
    if (l[i].find("ANTENNA INPUT PARAMETERS") == std::string::npos) continue;
    const std::vector<std::string> f = fields_of(l[i + 3]);
    if (f.size() >= 8) z.emplace_back(std::stod(f[6]), std::stod(f[7]));
  }
  return z;
}

Args plus_json(Args a) {
  a.push_back("--json");
  return a;
}

TEST(CalcRigSwrWithNec2c, AgreesAcrossTheBandThroughTheSameLine) {
  const std::string nec2c = find_in_path("nec2c");
  if (nec2c.empty()) GTEST_SKIP() << "nec2c not installed";
  const Args uniform = worked_args({"--lower-dia", "10", "--upper-dia", "10"});
  const nlohmann::json check = json_of(with_command("check", plus_json(uniform)));
  const nlohmann::json& tuned = check["check"]["nec2"];
  const Nec2cRun run = run_nec2c(nec2c, swept_deck(uniform, tuned["coil-load-r"].get<double>(),
                                                   tuned["coil-load-x"].get<double>()));
  ASSERT_EQ(run.run.exit_code, 0) << run.run.err;
  const std::vector<cplx> nec = feedpoints(run.report);
  ASSERT_EQ(nec.size(), static_cast<std::size_t>(kPoints));

  Args response = uniform;
  for (const char* a : {"--network", "none", "--feeder", "rg-58", "--feeder-length", "20",
                        "--points", "9", "--span", "40", "--json"}) {
    response.push_back(a);
  }
  const nlohmann::json doc = json_of(with_command("response", response));
  const nlohmann::json& rows = doc["response"]["rows"];
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPoints));
  const double ground = doc["inputs"]["ground"].get<double>();
  double worst = 0;
  for (int i = 0; i < kPoints; ++i) {
    const double f = kFirst + i * kStep;
    SCOPED_TRACE(f);
    ASSERT_NEAR(rows[i]["freq"].get<double>(), f, 1e-12);
    const double model = rows[i]["rig-swr"].get<double>();
    // The same line on the model's own feedpoint: quendral-calc's figure.
    const cplx feed(rows[i]["feed-r"].get<double>(), rows[i]["feed-x"].get<double>());
    EXPECT_NEAR(rig_swr_of(feed, f), model, 1e-9);
    // On NEC-2's, with the ground loss added.
    const double from_nec = rig_swr_of(nec[i] + ground, f);
    worst = std::max(worst, std::fabs(from_nec / model - 1));
    EXPECT_NEAR(from_nec, model, 0.05 * model) << "NEC-2 feedpoint " << nec[i];
  }
  RecordProperty("worst_rig_swr_difference_percent", std::to_string(100 * worst));
}

}  // namespace
}  // namespace testutil
