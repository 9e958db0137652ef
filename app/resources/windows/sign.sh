#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Signs a Windows program file in place (Authenticode, SHA-256) with the
# release's certificate, which the environment names and the repository
# never holds:
#   VENTAR_SIGNING_PKCS12    the certificate and its key, a PKCS#12 file
#   VENTAR_SIGNING_PASSWORD  its password (handed to osslsigncode in a
#                            file of its own, never on a command line)
#   VENTAR_SIGNING_TIMESTAMP optional: a time-stamping server's address
# A signed build carries the time it was signed, so only unsigned builds are
# byte for byte the same; the commit's time would predate a new certificate.
# Usage: sign.sh FILE [DESCRIPTION URL]
set -euo pipefail
file=$1 description=${2:-Вентар} url=${3:-}
: "${VENTAR_SIGNING_PKCS12:?names no certificate}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(umask 077 && printf '%s' "${VENTAR_SIGNING_PASSWORD:-}" >"$work/password")
options=(-pkcs12 "$VENTAR_SIGNING_PKCS12" -readpass "$work/password" -h sha256 -n "$description")
[[ -z $url ]] || options+=(-i "$url")
[[ -z ${VENTAR_SIGNING_TIMESTAMP:-} ]] || options+=(-ts "$VENTAR_SIGNING_TIMESTAMP")
osslsigncode sign "${options[@]}" -in "$file" -out "$work/signed" >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; echo "$0: signing $file failed" >&2; exit 1; }
cat "$work/signed" >"$file"
