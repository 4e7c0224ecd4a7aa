# The interface of a program as sorted lines, one per subcommand and one per
# option with its names and its allowed values:
#   subcommand<TAB>fit
#   fit<TAB>--move<TAB>accelerated,auto,constant,frictioned
# The top level is "-". A subcommand's -h,--help is left out: the man page
# describes it once for all.

# From the --help texts of the program $1.
interface_from_help() {
  local cli=$1 sub subcommands
  subcommands=$("$cli" --help | awk '/^Subcommands:/ {s = 1; next} s && /^  [a-z]/ {print $1}')
  {
    printf 'subcommand\t%s\n' $subcommands
    "$cli" --help | options_from_help -
    for sub in $subcommands; do
      "$cli" "$sub" --help | options_from_help "$sub"
    done | grep -v $'\t-h,--help\t'
  } | LC_ALL=C sort
}

# CLI11's "Options:" block: "  --axis TEXT:{X,Y}=X   text" gives --axis and X,Y.
options_from_help() {
  awk -v sub_name="$1" '
    /^[A-Z][a-z]*:/ { in_options = ($0 ~ /^Options:/); next }
    in_options && /^  -/ {
      values = ""
      if (match($2, /:\{[^}]*\}/)) values = substr($2, RSTART + 2, RLENGTH - 3)
      print sub_name "\t" $1 "\t" sorted(values)
    }
    function sorted(list,   n, parts, i, j, t, out) {
      n = split(list, parts, ",")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
        if (parts[j] < parts[i]) { t = parts[i]; parts[i] = parts[j]; parts[j] = t }
      for (i = 1; i <= n; i++) out = out (i > 1 ? "," : "") parts[i]
      return out
    }'
}

# From the Qt --help text of the window program $1: "  -h, --help   text".
interface_from_qt_help() {
  "$1" --help | awk '
    /^[A-Z][a-z]*:/ { in_options = ($0 ~ /^Options:/); next }
    in_options && /^  -/ { line = $0; sub(/^ +/, "", line); sub(/  .*/, "", line)
                           gsub(/, /, ",", line); print "-\t" line "\t" }' | LC_ALL=C sort
}

# From the man page $1: subcommands are its ".SS" headings under COMMANDS, the
# options the ".TP" items that begin with a bold dash, values joined by "|".
interface_from_man_page() {
  awk '
    /^\.SH OPTIONS/ { level = "-"; next }
    /^\.SH COMMANDS/ { level = ""; next }
    /^\.SH/ { level = ""; next }
    /^\.SS/ { line = $0; gsub(/^\.SS "?/, "", line); split(line, words, " ")
              level = words[1]; print "subcommand\t" level; next }
    /^\.TP/ { item = 1; next }
    item && level != "" && /^\\fB\\-/ {
      line = $0
      gsub(/\\f[BIRP]/, "", line); gsub(/\\-/, "-", line); gsub(/, /, ",", line)
      n = split(line, words, " ")
      values = (n > 1 && words[2] ~ /\|/) ? words[2] : ""
      gsub(/\|/, ",", values)
      print level "\t" words[1] "\t" sorted(values)
    }
    { item = 0 }
    function sorted(list,   n, parts, i, j, t, out) {
      n = split(list, parts, ",")
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
        if (parts[j] < parts[i]) { t = parts[i]; parts[i] = parts[j]; parts[j] = t }
      for (i = 1; i <= n; i++) out = out (i > 1 ? "," : "") parts[i]
      return out
    }' "$1" | LC_ALL=C sort
}
