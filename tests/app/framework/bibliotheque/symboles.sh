#!/bin/sh
# The dynamic symbol table of the library defines exactly its functions
# and the type information of tErrAnalyse.
set -eu
attendus="ADecoupeEtCorrige
AContientLangueTraitee
AEcritEchecs
ALiberePhrases
ARaisonEchec
ALibereStats
ASupprimePhrase
ATermine
_Z21DonnePtrOpaqueLibTexov
_Z9InitDicosv
_ZTI11tErrAnalyse
_ZTS11tErrAnalyse"
trouves=$(nm -D --defined-only "$1" | awk '{print $3}' | LC_ALL=C sort)
if [ "$trouves" = "$(printf '%s\n' "$attendus" | LC_ALL=C sort)" ]; then
  echo "1 passed, 0 failed"
else
  echo "symboles exportés :"
  echo "$trouves"
  echo "0 passed, 1 failed"
  exit 1
fi
