# The environment of every Wine process the tests, the end-to-end cases and
# the demo start, in one place. Sourced; exports only.
#   WINEDEBUG         no debug channels: Wine's chatter would mix with what
#                     the programs print and what ctest reads
#   WINEDLLOVERRIDES  no Mono or Gecko install prompts, and no menu entries or
#                     file associations written into the home directory
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
