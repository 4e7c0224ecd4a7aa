#!/usr/bin/env bash
# The desktop entry hands a document to the program and claims the MIME type
# that the shared MIME file gives to *.adp.
# Usage: desktop_entry_test.sh DESKTOP_ENTRY MIME_XML
set -euo pipefail
entry=$1 mime=$2
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
grep -qx 'Exec=kestrum %f' "$entry" || { echo "$entry: Exec does not take %f" >&2; exit 1; }
grep -qx "MimeType=$type;" "$entry" || { echo "$entry: MimeType is not $type;" >&2; exit 1; }
