#!/usr/bin/env bash
# Runs one generated corpus through two builds of kestrum-cli, the Linux one
# and the Windows one under wine, and compares every output byte for byte.
# Usage: same_outputs_test.sh LINUX_CLI_SAME_OUTPUTS WINDOWS_RUNNER...
set -euo pipefail
linux=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$linux" generate "$folder/corpus"
ms() { echo $(($(date +%s%N) / 1000000)); }
start=$(ms)
"$linux" run "$folder/corpus" "$folder/linux.results"
middle=$(ms)
"$@" run "$folder/corpus" "$folder/windows.results"
end=$(ms)
echo "runs took $((middle - start)) ms on Linux, $((end - middle)) ms on Windows under wine"
"$linux" compare "$folder/linux.results" "$folder/windows.results"
