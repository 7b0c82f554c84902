// The table of commands, in the order of the tool's --help; the first is
// the one that runs when none is named.
#include "cli/commands.h"

namespace cli {

extern const Command kDesignCommand, kSweepCommand, kOptimizeCommand, kNecCommand, kGroundCommand,
    kPowerCommand, kCheckCommand, kBuildCommand, kTrimCommand, kResponseCommand, kMatchCommand,
    kRetuneCommand;

namespace {

constexpr const Command* kCommands[] = {
    &kDesignCommand, &kSweepCommand,    &kOptimizeCommand, &kNecCommand,
    &kGroundCommand, &kPowerCommand,    &kCheckCommand,    &kBuildCommand,
    &kTrimCommand,   &kResponseCommand, &kMatchCommand,    &kRetuneCommand,
};

}  // namespace

std::span<const Command* const> commands() {
  return kCommands;
}

}  // namespace cli
