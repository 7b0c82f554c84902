// A measurement off resonance: at zero reactance the coil found is the one
// that resonates the antenna there; an antenna built with a coil of n turns
// more, seen at any frequency near its resonance (through a feeder and back
// again, or at the feedpoint), gives back that coil, and with it the
// ground loss the measured resistance holds.
#include "model/measured_impedance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "model/coax_table.h"
#include "model/feeder_line.h"
#include "model/fixed_coil.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

const Design kD = design_for(testutil::kWorkedExample);

TEST(MeasuredImpedance, AtZeroReactanceItIsTheResonantCoil) {
  for (double f : {6.8, 7.0, 7.25}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(turns_with_reactance_at(kD, f, 0), turns_resonant_at(kD, f));
  }
}

TEST(MeasuredImpedance, AChangedCoilSeenThroughAFeederComesBack) {
  const FeederLine line{fitted_attenuation(coax_figures(Coax::kRg213)), 0.66, 50, 35};
  for (double n : {-1.5, -0.4, 0.3, 2.0}) {
    for (double f : {6.95, 7.0, 7.04}) {
      SCOPED_TRACE(testing::Message() << n << " turns at " << f << " MHz");
      const Design built = evaluate_at(kD, coil_with_turns(kD, kD.N + n), f);
      const std::complex<double> at_rig = line_input_impedance(line, feed_impedance(built), f);
      const std::complex<double> back = line_load_impedance(line, at_rig, f);
      EXPECT_NEAR(turns_with_reactance_at(kD, f, back.imag()), kD.N + n, 1e-9);
      const MeasuredAntenna m = antenna_with_reactance_at(kD, f, back.imag());
      ASSERT_EQ(m.fault, MeasuredFault::kNone);
      EXPECT_NEAR(back.real() - own_resistance(m.design), kD.RG, 1e-9);
    }
  }
}

TEST(MeasuredImpedance, AboveAQuarterWaveThereIsNoModel) {
  EXPECT_EQ(antenna_with_reactance_at(kD, 30, 0).fault, MeasuredFault::kAboveQuarterWave);
}

}  // namespace
}  // namespace model
