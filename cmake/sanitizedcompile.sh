#!/bin/sh
# The compiler launcher of the tests' units in a sanitizer build: runs the
# compile it is given (its arguments: the next launcher or the compiler, and
# that one's arguments) only when the command line leaves both
# AddressSanitizer and UndefinedBehaviorSanitizer on, so that a unit compiled
# without them fails the build. The command line is the compiler's whole
# view, whatever target, folder or source file property it came from; GCC
# defines no macro for UndefinedBehaviorSanitizer that a header could test.
address=off
undefined=off
unit=
previous=
for argument; do
  [ "$previous" = -o ] && unit=$argument
  previous=$argument
  case $argument in
    -fsanitize=*) switch=on; list=${argument#-fsanitize=} ;;
    -fno-sanitize=*) switch=off; list=${argument#-fno-sanitize=} ;;
    *) continue ;;
  esac
  # The later of two options wins, sanitizer by sanitizer.
  old_ifs=$IFS
  IFS=,
  for sanitizer in $list; do
    case $sanitizer in
      address) address=$switch ;;
      undefined) undefined=$switch ;;
      all) [ "$switch" = off ] && address=off && undefined=off ;;
    esac
  done
  IFS=$old_ifs
done
missing=
[ "$address" = on ] || missing="-fsanitize=address"
[ "$undefined" = on ] || missing="${missing:+$missing and }-fsanitize=undefined"
if [ -n "$missing" ]; then
  echo "sanitizer build: ${unit:-a test unit} is compiled without $missing;" \
    "every unit of the tests carries the sanitizers, as the product's code does" >&2
  exit 1
fi
exec "$@"
