#!/usr/bin/env bash
# Installs the Debian 12 packages Tessera needs to build, run and test.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-tools-dev-tools qt6-qpa-plugins
    libzip-dev zlib1g-dev libsqlite3-dev libreadstat-dev libxlsxwriter-dev libuemf-dev libfreexl-dev libgif-dev python3-pil
    libexiv2-dev
    libhunspell-dev hunspell-en-us hunspell-fr hunspell-es hunspell-pl
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    python3 python3-dbfread python3-dbf unzip zip unrtf poppler-utils bibutils
    libreoffice-writer-nogui libreoffice-impress-nogui libreoffice-calc-nogui qpdf
    python3-openpyxl python3-xlrd python3-xlsxwriter mdbtools-dev mdbtools libxml2-utils libwmf-bin gsfonts emf2svg
    xvfb xauth
    desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
    sqlite3 readstat pspp python3-pandas python3-pil
    clang libclang-rt-14-dev llvm lld
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
