// Every member of the Design state by its name, for the tests that compare
// two designs member by member.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "model/design.h"

namespace testutil {

// Pairs each name with a pointer to member, so a test can loop over the table, read `d.*member`
// from two designs and name the one that differs. The table is checked against the size of Design
// at compile time, and same_bits decides whether two values read through it agree.
struct DesignMember {
  const char* name;
  double model::Design::*member;
};

inline constexpr DesignMember kDesignMembers[] = {
    {"HA", &model::Design::HA},           {"HC", &model::Design::HC},
    {"RG", &model::Design::RG},           {"RR", &model::Design::RR},
    {"RCOIL", &model::Design::RCOIL},     {"RT", &model::Design::RT},
    {"RW", &model::Design::RW},           {"F", &model::Design::F},
    {"UHC", &model::Design::UHC},         {"EFF1", &model::Design::EFF1},
    {"EFF2", &model::Design::EFF2},       {"AWG", &model::Design::AWG},
    {"DB", &model::Design::DB},           {"ZO1", &model::Design::ZO1},
    {"ZO2", &model::Design::ZO2},         {"A1", &model::Design::A1},
    {"A2", &model::Design::A2},           {"N", &model::Design::N},
    {"WIREDIA", &model::Design::WIREDIA}, {"Q3", &model::Design::Q3},
    {"QC", &model::Design::QC},           {"K", &model::Design::K},
    {"CD", &model::Design::CD},           {"CL", &model::Design::CL},
    {"WIRELEN", &model::Design::WIRELEN}, {"DIA1", &model::Design::DIA1},
    {"DIA2", &model::Design::DIA2},       {"L1", &model::Design::L1},
    {"L2", &model::Design::L2},           {"R1", &model::Design::R1},
    {"R2", &model::Design::R2},           {"R3", &model::Design::R3},
    {"RIN", &model::Design::RIN},         {"XIN", &model::Design::XIN},
    {"LAMBDA", &model::Design::LAMBDA},   {"OMEGA", &model::Design::OMEGA},
    {"XL", &model::Design::XL},           {"XSELF", &model::Design::XSELF},
    {"PF", &model::Design::PF},           {"FSELF", &model::Design::FSELF},
    {"X3", &model::Design::X3},
};
// A member added to Design without an entry above makes the two sizes differ and stops the build.
// The sum works because Design holds only doubles: 41 entries of 8 bytes make 328.
static_assert(std::size(kDesignMembers) * sizeof(double) == sizeof(model::Design),
              "every member is listed");

// Whether two members hold the same bits, any NaN counting as any other.
inline bool same_bits(double a, double b) {
  // Comparing bits tells 0.0 from -0.0, which == would call equal. NaNs need the second test,
  // since two of them may differ in sign or payload.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

}  // namespace testutil
