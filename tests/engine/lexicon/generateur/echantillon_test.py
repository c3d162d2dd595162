#!/usr/bin/python3
"""The review sample of a definitions batch (scripts/definitions-echantillon):
the same bytes draw the same 25 distinct entries, in file order; other bytes
draw again; a batch of fewer than 25 entries gives them all; a missing file
or a batch without entries is a fault (exit code 2).
  echantillon_test.py SCRIPT"""

import os
import subprocess
import sys
import tempfile

script = sys.argv[1]


def tire(chemin):
    r = subprocess.run([sys.executable, script, chemin], capture_output=True, text=True)
    lignes = r.stdout.split("\n")
    tirees = []
    for l in lignes[1:]:
        if not l:
            break
        tirees.append(l)
    return r.returncode, lignes[0], tirees


def lot(n, variante=""):
    return "# batch\n" + "".join(f"= mot{i} 45\n1 Une définition de six mots {variante}.\n> Un exemple.\n"
                                 for i in range(n))


echecs = []


def verifie(condition, message):
    if not condition:
        echecs.append(message)


with tempfile.TemporaryDirectory() as d:
    a = os.path.join(d, "lot-01.txt")
    with open(a, "w", encoding="utf-8") as f:
        f.write(lot(60))
    rc, tete, t1 = tire(a)
    verifie(rc == 0, f"exit code {rc}")
    verifie(tete.startswith("lot-01.txt sha256 ") and tete.endswith(": 25 of 60 entries"), tete)
    verifie(len(t1) == 25 and len(set(t1)) == 25, f"{len(t1)} drawn")
    numeros = [int(l.split(":")[0]) for l in t1]
    verifie(numeros == sorted(numeros), "not in file order")
    verifie(tire(a)[2] == t1, "another draw from the same bytes")
    with open(a, "w", encoding="utf-8") as f:
        f.write(lot(60, "autre"))
    verifie(tire(a)[2] != t1, "the same draw from other bytes")
    with open(a, "w", encoding="utf-8") as f:
        f.write(lot(7))
    verifie(len(tire(a)[2]) == 7, "a short batch is not drawn whole")
    with open(a, "w", encoding="utf-8") as f:
        f.write("# nothing yet\n")
    verifie(tire(a)[0] == 2, "a batch without entries is accepted")
    verifie(tire(os.path.join(d, "absent.txt"))[0] == 2, "a missing file is accepted")

for e in echecs:
    print("FAILED:", e)
sys.exit(1 if echecs else 0)
