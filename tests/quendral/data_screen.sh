#!/usr/bin/env bash
# The worked example typed into the real program: the 16 results read back
# from the terminal, then Q with exit code 0.
source "$(dirname "$0")/lib.sh"
bin=$1

e2e_start "$bin"
e2e_enter_design
field() { e2e_row "$1" | cut -c"$2"-"$3"; }
check "wavelengths" "   0.070" "$(field 6 38 45)"
check "coil midpoint" "    1.50" "$(field 7 38 45)"
check "inductance" "   27.64" "$(field 8 38 45)"
check "turns" "      37" "$(field 9 38 45)"
check "wire diameter" "    1.78" "$(field 10 38 45)"
check "gauge" " 13" "$(field 10 62 64)"
check "self-resonance" "   17.94" "$(field 11 38 45)"
check "coil Q" "     421" "$(field 12 38 45)"
check "radiation resistance" "    3.87" "$(field 14 38 45)"
check "coil loss" "    3.26" "$(field 15 38 45)"
check "conductor loss" "    0.03" "$(field 16 38 45)"
check "feedpoint resistance" "   17.15" "$(field 17 38 45)"
check "feedpoint reactance" "     0.0" "$(field 18 38 45)"
check "efficiency" "   22.55" "$(field 20 38 45)"
check "loss against quarter wave" "     5.4" "$(field 21 38 45)"
check "quarter-wave efficiency" "    78.5" "$(field 22 38 45)"
e2e_type "Q"
check "exit code after Q" "0" "$(e2e_exit_code)"
e2e_end
