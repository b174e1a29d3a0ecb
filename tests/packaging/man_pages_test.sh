#!/bin/sh
# Every command that `ktx37ctl --help` lists and every option that the help of ktx37ctl, of each
# of its commands and of ktx37sim lists must be documented in the program's man page: a command
# as a ".B NAME" line under COMMANDS, an option as \-\-NAME (roff's spelling of --NAME).
# Usage: man_pages_test.sh KTX37CTL KTX37SIM MAN_DIR
set -u
ctl=$1 sim=$2 man=$3
missing=0

# check_options PAGE HELP: each long option named in the help text is in the page.
check_options() {
  for option in $(printf '%s\n' "$2" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    if ! sed 's/\\-/-/g' "$1" | grep -qE -- "$option([^a-z0-9-]|\$)"; then
      echo "$1 does not document the option $option"
      missing=1
    fi
  done
}

usage=$("$ctl" --help)
commands=$(printf '%s\n' "$usage" | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
[ -n "$commands" ] || { echo "ktx37ctl --help lists no commands"; exit 1; }
check_options "$man/ktx37ctl.1.in" "$usage"
for command in $commands; do
  if ! grep -q "^\\.B $command\\( \\|\$\\)" "$man/ktx37ctl.1.in"; then
    echo "$man/ktx37ctl.1.in does not document the command $command"
    missing=1
  fi
  check_options "$man/ktx37ctl.1.in" "$("$ctl" "$command" --help)"
done
check_options "$man/ktx37sim.1.in" "$("$sim" --help)"

exit "$missing"
