#!/bin/sh
# Registers our "Excel.Application" server in a build's Wine prefix, and
# makes the prefix open .xls workbooks in the host's own spreadsheet program
# where the host has one: Wine's winebrowser hands the file to xdg-open.
# Argument: the build folder.
set -eu
build=$1
server="$build/dist/excel-standin.exe"
if [ ! -f "$server" ]; then
  echo "register.sh: $server is not built" >&2
  exit 1
fi
"$build/wine-run" "$server" /RegServer </dev/null
kind='korvo.HostWorkbook'
if command -v xdg-mime >/dev/null 2>&1 && [ -n "$(xdg-mime query default application/vnd.ms-excel 2>/dev/null)" ]; then
  "$build/wine-run" reg add 'HKCR\.xls' /ve /d "$kind" /f </dev/null
  "$build/wine-run" reg add "HKCR\\$kind\\shell\\open\\command" /ve /d 'winebrowser.exe "%1"' /f </dev/null
else
  "$build/wine-run" reg delete "HKCR\\$kind" /f </dev/null >/dev/null 2>&1 || true
fi
