#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signing as the build signs, on copies of the Windows folder, with a certificate of a
# throw-away authority: the program and the installer carry signatures that verify against
# that authority (and not against another), and so do the program and the uninstaller the
# installer puts in place, under Wine. A wrong password, a key of another certificate or a
# time-stamping server that does not answer fails with osslsigncode's reason and leaves the
# program as it was, unsigned, and no installer.
# Usage: signed-build.sh CMAKE PACKAGING FOLDER INSTALLER_SETTINGS WINE
#   PACKAGING is packaging/windows (SignFile.cmake, MakeInstaller.cmake), FOLDER the build's
#   Windows folder, INSTALLER_SETTINGS what the build makes its installer with.
set -euo pipefail
cmake=$1
packaging=$2
folder=$3
settings=$4
wine=$5

work=$(mktemp -d /tmp/quillect-signing.XXXXXX)
trap 'rm -rf "${work}"' EXIT
status=0
fail() {
    echo "signed-build.sh: $*" >&2
    status=1
}

# The authority, the certificate it issued for code signing, whose key has a password, and a
# second authority that issued nothing here.
cd "${work}"
authority() {
    openssl req -x509 -newkey rsa:2048 -noenc -days 2 -subj "/CN=$1" -keyout "$2.key" \
        -out "$2.pem" -addext basicConstraints=critical,CA:TRUE \
        -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
authority "Quillect test authority" authority
authority "Another authority" other
echo "a password of the test's" >password
echo "not the password" >wrong-password
openssl req -newkey rsa:2048 -subj "/CN=Quillect test signer" -passout file:password \
    -keyout signer.key -out signer.csr 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >signer.ext
openssl x509 -req -in signer.csr -CA authority.pem -CAkey authority.key -CAcreateserial -days 2 \
    -extfile signer.ext -out signer.pem 2>/dev/null

osslsigncode=$(command -v osslsigncode)
signing=(-DOSSLSIGNCODE="${osslsigncode}" -DCERTIFICATE="${work}/signer.pem"
    -DKEY="${work}/signer.key" -DPASSWORD_FILE="${work}/password")
# verifies FILE AUTHORITY: FILE's signature holds, by a certificate AUTHORITY issued.
verifies() {
    osslsigncode verify -CAfile "$2" -in "$1" >"${work}/verify.log" 2>&1
}
sign() {
    "${cmake}" -DFILE="$1" -DDESCRIPTION=Quillect "${@:2}" -P "${packaging}/SignFile.cmake"
}
make_installer() {
    "${cmake}" -DSETTINGS="${settings}" -DFOLDER="$1" -DOUTPUT="$2" "${@:3}" \
        -P "${packaging}/MakeInstaller.cmake"
}

# The program and the installer, signed.
cp -R "${folder}" signed
if ! sign signed/quillect.exe "${signing[@]}" >sign.log 2>&1; then
    fail "signing quillect.exe failed: $(cat sign.log)"
elif ! verifies signed/quillect.exe authority.pem; then
    fail "quillect.exe's signature does not verify: $(cat verify.log)"
elif verifies signed/quillect.exe other.pem; then
    fail "quillect.exe's signature verifies against an authority that did not issue it"
fi
mkdir installers
if ! make_installer signed installers/setup.exe "${signing[@]}" >installer.log 2>&1; then
    fail "making the signed installer failed: $(cat installer.log)"
elif ! verifies installers/setup.exe authority.pem; then
    fail "the installer's signature does not verify: $(cat verify.log)"
fi

# What the installer puts in place: the signed program, and its uninstaller, signed too.
if [[ -f installers/setup.exe ]]; then
    installed=${work}/installed
    if ! "${wine}" installers/setup.exe /S "/D=Z:${installed//\//\\}" </dev/null; then
        fail "the signed installer failed"
    else
        verifies "${installed}/quillect.exe" authority.pem ||
            fail "the installed quillect.exe's signature does not verify: $(cat verify.log)"
        verifies "${installed}/uninstall.exe" authority.pem ||
            fail "the uninstaller's signature does not verify: $(cat verify.log)"
        "${wine}" "${installed}/uninstall.exe" /S </dev/null || fail "the uninstaller failed"
        # It goes on from a copy of itself in the temporary folder.
        for _ in $(seq 100); do
            [[ -e ${installed} ]] || break
            sleep 0.2
        done
        [[ ! -e ${installed} ]] || fail "the uninstaller left ${installed}"
    fi
fi

# refused CASE REASON SETTINGS...: signing with these settings fails, says REASON (an
# extended regular expression, without case), and leaves a copy of the unsigned folder as it
# was, and no installer.
refused() {
    local case=$1 reason=$2
    shift 2
    rm -rf unsigned installers
    cp -R "${folder}" unsigned
    mkdir installers
    if sign unsigned/quillect.exe "$@" >sign.log 2>&1; then
        fail "${case}: signing quillect.exe did not fail"
    elif ! grep -qiE "${reason}" sign.log; then
        fail "${case}: signing quillect.exe failed without osslsigncode's reason: $(cat sign.log)"
    fi
    if ! diff -r "${folder}" unsigned >diff.log; then
        fail "${case}: the failed signing changed the folder: $(cat diff.log)"
    fi
    if make_installer unsigned installers/setup.exe "$@" >installer.log 2>&1; then
        fail "${case}: making the installer did not fail"
    elif ! grep -qiE "${reason}" installer.log; then
        fail "${case}: the installer failed without osslsigncode's reason: $(cat installer.log)"
    fi
    if [[ -n $(ls -A installers) ]]; then
        fail "${case}: the failed installer left $(ls -A installers)"
    fi
}
refused "a wrong password" "password" "${signing[@]:0:3}" -DPASSWORD_FILE="${work}/wrong-password"
refused "a key of another certificate" "private key" "${signing[@]:0:2}" -DKEY="${work}/other.key"
# Nothing listens on the discard port of this machine's loopback.
refused "a time-stamping server that does not answer" "timestamping failed" "${signing[@]}" \
    -DTIMESTAMP=http://127.0.0.1:9/

if ((status == 0)); then
    echo "signed-build.sh: the program, the installer and the uninstaller verify as signed;" \
        "a wrong password, key or time-stamping server fails and leaves them unsigned"
fi
exit "${status}"
