# Reads a gold link map and prints each function whose copy was kept from an object of the
# tests' own code (below tests/, outside the engine libraries) while an engine library's copy of
# it was discarded and none kept: a copy the engines call instead of their own.
/^Discarded input sections/ { part = "discarded"; next }
/^Memory map/ { part = "kept"; next }
part == "" { next }
# An input section is named on a line of its own, or on the line of its address, size and
# object where the name is short.
/^ \.text\./ {
  if (NF >= 4) { note($1, $4) } else { pending = $1 }
  next
}
pending != "" && /^ +0x/ { note(pending, $3) }
{ pending = "" }
function note(section, object) {
  pending = ""
  engine = object ~ /libkx_[a-z]+\.a\(/ && object !~ /libkx_(ui)?testsupport/
  if (part == "discarded" && engine) dropped[section] = object
  if (part == "kept" && engine) own[section] = object
  if (part == "kept" && !engine && object ~ /(^|\/)tests\//) kept[section] = object
}
# A section of the same name kept from an engine too is the engines' own copy, which they call
# (met first): the test object's is of another group (an unoptimised build emits a constructor
# alone where another object emits it with its alias), kept beside it and called by nothing.
END { for (s in kept) if (s in dropped && !(s in own)) print s " from " kept[s] " over " dropped[s] }
