#!/usr/bin/env bash
# CI stage: every fuzz target for 60 seconds, two at a time (about 2.5 minutes with the
# build, which scripts/fuzz.sh makes in build-fuzz/). Fails on any crash or broken
# invariant. Needs the base and hardening package lists (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
exec scripts/fuzz.sh 60
