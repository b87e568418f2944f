#!/usr/bin/env bash
# The core holds its text as cp932, so a non-ASCII string literal in core code or core tests must be
# written "..."_cp932; a plain one would be UTF-8 bytes. u8"..." says UTF-8 on purpose and is allowed.
# Comments may hold any text.
set -u
root="$1"
mapfile -d '' files < <(
    find "$root/src/platform" "$root/src/document" "$root/src/datamode" "$root/src/addressbook" \
        "$root/src/editing" "$root/tests/platform" "$root/tests/document" "$root/tests/datamode" \
        "$root/tests/addressbook" "$root/tests/editing" "$root/tests/support" \
        -path '*/ui' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0
)
[ "${#files[@]}" -gt 0 ] || { echo "no core sources under $root"; exit 1; }
LC_ALL=C perl -e '
    my $bad = 0;
    for my $file (@ARGV) {
        open my $fh, "<", $file or die "$file: $!\n";
        local $/;
        my $src = <$fh>;
        # Comments, character and string literals (with any prefix, raw or not, and any suffix).
        while ($src =~ m{
                  (?<comment> //[^\n]* | /\*.*?\*/ )
                | (?<prefix> (?:u8|u|U|L)?R ) "(?<delim>[^(\s]*)\( .*? \)\g{delim}" (?<suffix>\w*)
                | (?<prefix> (?:u8|u|U|L)? ) (?<quote>["\x27]) (?:[^"\x27\\\n]|\\.|(?!\g{quote})["\x27])* \g{quote} (?<suffix>\w*)
              }gsx) {
            next if defined $+{comment};
            my ($text, $prefix, $suffix, $start) = ($&, $+{prefix}, $+{suffix}, $-[0]);
            next unless $text =~ /[^\x00-\x7F]/;
            next if $prefix eq "u8" || ($suffix eq "_cp932" && $prefix eq "");
            my $line = 1 + (substr($src, 0, $start) =~ tr/\n//);
            print "$file:$line: non-ASCII literal without _cp932: $text\n";
            $bad = 1;
        }
    }
    exit $bad;
' "${files[@]}"
