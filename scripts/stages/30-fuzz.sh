#!/usr/bin/env bash
# CI stage: every fuzz target for 60 seconds, two at a time (about 2.5 minutes with the
# build). Fails on any crash or broken invariant.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
exec scripts/fuzz.sh 60
