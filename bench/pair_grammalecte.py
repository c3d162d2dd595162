#!/usr/bin/python3
"""The peer of bench_verifie: Grammalecte (Debian's python3-grammalecte)
checks the paragraphs of a UTF-8 file, one per line, on one core, grammar and
spelling without suggestions. Prints the seconds spent checking (the start-up
of the checker excluded) and the number of paragraphs:

    secondes 1.234567 paragraphes 210

Exit status 2 on bad usage or when Grammalecte is missing."""

import sys
import time


def main():
    if len(sys.argv) != 2:
        print("usage: pair_grammalecte.py FICHIER", file=sys.stderr)
        return 2
    try:
        import grammalecte
    except ImportError:
        print("pair_grammalecte.py: Grammalecte is missing (apt-get install python3-grammalecte)", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        paragraphes = [ligne.rstrip("\n") for ligne in f if ligne.strip()]
    verificateur = grammalecte.GrammarChecker("fr")
    # The rules and the dictionary are loaded by the first check.
    verificateur.getParagraphErrors("Une phrase pour charger les règles.")
    debut = time.perf_counter()
    for p in paragraphes:
        verificateur.getParagraphErrors(p, bSpellSugg=False)
    duree = time.perf_counter() - debut
    print(f"secondes {duree:.6f} paragraphes {len(paragraphes)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
