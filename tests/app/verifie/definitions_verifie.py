#!/usr/bin/python3
"""The check program on the definitions of our own: every definition and
every example of donnees/definitions/lot-*.txt, one a line, checked by
elvorin-verifie --tsv. Passes when each finding (the text and the message
number) is listed in definitions/verifie-revue.txt with the reviewer's
reason, and that file lists nothing the program no longer finds.
  definitions_verifie.py PROGRAM DEFINITIONS-FOLDER"""

import bisect
import glob
import os
import re
import subprocess
import sys
import tempfile

programme, dossier = sys.argv[1], sys.argv[2]


def textes():
    resultat = []
    for chemin in sorted(glob.glob(os.path.join(dossier, "lot-*.txt"))):
        with open(chemin, encoding="utf-8") as f:
            for ligne in f:
                ligne = ligne.split("#", 1)[0].strip()
                m = re.match(r"^\d+(?:\.\d+)? +((?:\{\d+\} *)*)(.*)$", ligne)
                if m:
                    resultat.append(m.group(2).strip())
                elif ligne.startswith(">"):
                    resultat.append(ligne[1:].strip())
    return resultat


def revues():
    """(text, message number) -> reason, from verifie-revue.txt: lines
    "text<TAB>number<TAB>reason", "#" comments."""
    resultat = {}
    chemin = os.path.join(dossier, "verifie-revue.txt")
    if not os.path.exists(chemin):
        return resultat
    with open(chemin, encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne.strip() or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) != 3 or not champs[1].isdigit() or not champs[2].strip():
                print(f"verifie-revue.txt:{numero}: a line is \"text<TAB>message number<TAB>reason\"")
                sys.exit(1)
            resultat[(champs[0], int(champs[1]))] = champs[2]
    return resultat


lignes = textes()
if not lignes:
    print("no definitions")
    sys.exit(0)
with tempfile.TemporaryDirectory() as d:
    entree = os.path.join(d, "definitions.txt")
    with open(entree, "w", encoding="utf-8") as f:
        f.write("\n".join(lignes) + "\n")
    r = subprocess.run([programme, "--tsv", "--sans-dico-perso", entree], capture_output=True, text=True,
                       encoding="utf-8")
if r.returncode not in (0, 1):
    print(f"the program failed ({r.returncode}): {r.stderr.strip()}")
    sys.exit(1)
# A finding's second field is the range it underlines in the text
# ("20-26", characters): the text of the line holding its start.
debuts = []
position = 0
for texte in lignes:
    debuts.append(position)
    position += len(texte) + 1
trouvees = set()
for ligne in r.stdout.splitlines():
    champs = ligne.split("\t")
    if len(champs) < 4 or not champs[0].isdigit() or not champs[1].split("-")[0].isdigit():
        continue
    debut = int(champs[1].split("-")[0])
    indice = bisect.bisect_right(debuts, debut) - 1
    texte = lignes[indice] if 0 <= indice < len(lignes) else "?"
    for message in champs[3].split(","):
        if message.isdigit():
            trouvees.add((texte, int(message)))
revue = revues()
echec = False
for texte, message in sorted(trouvees - set(revue)):
    print(f"not reviewed: {texte}\t{message}")
    echec = True
for texte, message in sorted(set(revue) - trouvees):
    print(f"no longer found: {texte}\t{message}")
    echec = True
print(f"{len(lignes)} texts, {len(trouvees)} findings, {len(revue)} reviewed")
sys.exit(1 if echec else 0)
