#!/usr/bin/env python3
"""The engine library as a program outside the source tree gets it.

Installs the build into a temporary prefix (cmake --install --prefix), asks
pkg-config for its version, compiles the installed header alone as C11 and
C++17 and the two programs beside this file (ClientC.c, ClientCpp.cpp)
through `pkg-config --cflags --libs elvorin`, runs them on real sentences
without ELVORIN_DATA (the lexicon found in the prefix's share/elvorin), and
compares each detection record's span, word, message numbers, messages and
first proposal with the check program's tab-separated report on the same
text, and each sentence's number of detections with the report's lines.
The prefix is then moved and the C program run again; with a folder
without lexicon in ELVORIN_DATA it must fail with the lexicon's code and a
reason naming the folder, writing nothing else. Under a sanitizer build the
programs are compiled with the same sanitizer.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

reussis = 0
echecs = 0


def verifie(condition, quoi, detail=""):
    global reussis, echecs
    if condition:
        reussis += 1
    else:
        echecs += 1
        print(f"échec : {quoi}" + (f"\n{detail}" if detail else ""), file=sys.stderr)


def lance(commande, env=None, attendu=0):
    r = subprocess.run(commande, env=env, capture_output=True, text=True)
    if attendu is not None and r.returncode != attendu:
        raise RuntimeError(f"{' '.join(commande)} : code {r.returncode}\n{r.stdout}\n{r.stderr}")
    return r


def rapport_verifie(programme, texte, donnees, maison):
    """The check program's detections: {sentence start: [(span, numbers, message, first proposal)]}."""
    env = dict(os.environ, ELVORIN_DATA=donnees, HOME=maison)
    r = lance([programme, "--tsv", texte], env=env, attendu=None)
    if r.returncode not in (0, 1):
        raise RuntimeError(f"elvorin-verifie : code {r.returncode}\n{r.stderr}")
    phrases = {}
    for ligne in r.stdout.splitlines():
        if not ligne or ligne.startswith(" "):
            continue
        debut, etendue, _sorte, numeros, message, remplacements = ligne.split("\t")[:6]
        premiere = remplacements.split(" | ")[0]
        phrases.setdefault(int(debut), []).append((etendue, numeros, message, premiere))
    return phrases


def sortie_client(texte):
    """A client's lines: [(sentence start, detections, [(span, word, numbers, message, proposal)])]."""
    phrases = []
    for ligne in texte.splitlines():
        champs = ligne.split("\t")
        if champs[0] == "phrase":
            phrases.append((int(champs[1]), int(champs[2]), []))
        elif champs[0] == "detection" and phrases:
            phrases[-1][2].append(tuple(champs[1:6]))
    return phrases


def compare(nom, sortie, attendu, caracteres):
    phrases = sortie_client(sortie)
    verifie(len(phrases) > 0, f"{nom} : des phrases", sortie)
    vues = set()
    for debut, nombre, detections in phrases:
        rapport = attendu.get(debut, [])
        vues.add(debut)
        verifie(nombre == len(rapport), f"{nom} : détections de la phrase {debut}", f"{nombre} contre {rapport}")
        for etendue, mot, numeros, message, proposition in detections:
            a, b = (int(x) for x in etendue.split("-"))
            verifie(mot == caracteres[a:b], f"{nom} : mot de {etendue}", f"« {mot} » contre « {caracteres[a:b]} »")
            ligne = [r for r in rapport if r[0] == etendue]
            verifie(len(ligne) == 1, f"{nom} : {etendue} dans le rapport", str(rapport))
            if ligne:
                # The library follows the typography of the user's settings
                # (by default a non-breaking space between a number and its
                # unit); the check program reads none: a space there.
                proposition = proposition.replace("\u00a0", " ")
                verifie((numeros, message, proposition) == ligne[0][1:], f"{nom} : détection {etendue}",
                        f"{(numeros, message, proposition)}\ncontre {ligne[0][1:]}")
        # Each detection of the report has its record here (these sentences
        # have no detection without a proposal).
        for etendue, _numeros, _message, _premiere in rapport:
            verifie(any(d[0] == etendue for d in detections), f"{nom} : enregistrement de {etendue}")
    verifie(set(attendu) <= vues, f"{nom} : les phrases du rapport", f"{sorted(attendu)} / {sorted(vues)}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cmake", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--verifie", required=True)
    p.add_argument("--cc", required=True)
    p.add_argument("--cxx", required=True)
    p.add_argument("--sanitize", default="")
    p.add_argument("--version", required=True)
    p.add_argument("--texte", required=True)
    a = p.parse_args()
    ici = os.path.dirname(os.path.abspath(__file__))
    sanitizer = {"address": ["-fsanitize=address,undefined", "-fno-omit-frame-pointer"],
                 "thread": ["-fsanitize=thread"]}.get(a.sanitize, [])
    with open(a.texte, encoding="utf-8") as f:
        caracteres = f.read()

    with tempfile.TemporaryDirectory(prefix="elvorin-installe-") as tmp:
        prefixe = os.path.join(tmp, "prefixe")
        maison = os.path.join(tmp, "maison")
        os.makedirs(maison)
        lance([a.cmake, "--install", a.build, "--prefix", prefixe])

        pcs = glob.glob(os.path.join(prefixe, "**", "pkgconfig", "elvorin.pc"), recursive=True)
        verifie(len(pcs) == 1, "elvorin.pc installé", str(pcs))
        if not pcs:
            return 1
        pkgconfig = os.path.dirname(pcs[0])
        libdir = os.path.dirname(pkgconfig)
        env = dict(os.environ, PKG_CONFIG_PATH=pkgconfig)
        env.pop("PKG_CONFIG_LIBDIR", None)
        version = lance(["pkg-config", "--modversion", "elvorin"], env=env).stdout.strip()
        verifie(version == a.version, "pkg-config --modversion", version)
        drapeaux = lance(["pkg-config", "--cflags", "--libs", "elvorin"], env=env).stdout.split()
        soname = lance(["objdump", "-p", os.path.join(libdir, "libelvorin.so")]).stdout
        verifie(f"SONAME               libelvorin.so.{a.version.split('.')[0]}" in soname, "soname versionné")
        verifie(os.path.islink(os.path.join(libdir, "libelvorin.so")), "lien de développement")
        verifie(os.path.isfile(os.path.join(prefixe, "share", "elvorin", "Zaduzodu.psi")), "lexique installé")
        entete = glob.glob(os.path.join(prefixe, "include", "elvorin.h"))
        verifie(len(entete) == 1, "en-tête installé")

        # The header alone, as C11 and as C++17, from the installed folder
        # only.
        seul = os.path.join(tmp, "seul.c")
        with open(seul, "w") as f:
            f.write("#include <elvorin.h>\nint main(void) { return ELVORIN_OK; }\n")
        options = ["-Wall", "-Wextra", "-Werror", "-pedantic"]
        r = lance([a.cc, "-std=c11", *options, "-fsyntax-only", seul, *drapeaux], attendu=None)
        verifie(r.returncode == 0, "en-tête en C11", r.stderr)
        r = lance([a.cxx, "-std=c++17", *options, "-fsyntax-only", "-x", "c++", seul, *drapeaux], attendu=None)
        verifie(r.returncode == 0, "en-tête en C++17", r.stderr)

        # The programs, and beside an unsanitized build their copies under
        # AddressSanitizer: its allocator then serves the library's
        # allocations too, so a leak or a release by the wrong function
        # (the array given to free()) is reported.
        programmes = []
        variantes = [("", sanitizer)]
        if not a.sanitize:
            variantes.append((" ASan", ["-fsanitize=address,undefined", "-fno-omit-frame-pointer"]))
        for suffixe, drapeaux_variante in variantes:
            for nom, compilateur, norme, source in (("C", a.cc, "-std=c11", "ClientC.c"),
                                                    ("C++", a.cxx, "-std=c++17", "ClientCpp.cpp")):
                sortie = os.path.join(tmp, f"client-{len(programmes)}")
                r = lance([compilateur, norme, *options, *drapeaux_variante, "-I", ici, os.path.join(ici, source),
                           "-o", sortie, *drapeaux], attendu=None)
                verifie(r.returncode == 0, f"programme {nom}{suffixe} compilé", r.stderr)
                programmes.append((nom + suffixe, sortie))
        if echecs:
            return 1
        client_c = programmes[0][1]

        attendu = rapport_verifie(a.verifie, a.texte, os.path.join(prefixe, "share", "elvorin"), maison)
        verifie(len(attendu) >= 3, "le rapport du programme de vérification", str(attendu))
        execution = dict(os.environ, LD_LIBRARY_PATH=libdir, HOME=maison,
                         ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
                         UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        execution.pop("ELVORIN_DATA", None)
        for nom, programme in programmes:
            r = lance([programme, a.texte], env=execution, attendu=None)
            verifie(r.returncode == 0, f"{nom} : exécuté", r.stderr)
            verifie(r.stderr == "", f"{nom} : rien sur la sortie d'erreur", r.stderr)
            compare(nom, r.stdout, attendu, caracteres)

        # The prefix moved: the lexicon is found beside the library still.
        ailleurs = os.path.join(tmp, "ailleurs")
        shutil.move(prefixe, ailleurs)
        deplace = dict(execution, LD_LIBRARY_PATH=libdir.replace(prefixe, ailleurs, 1))
        r = lance([client_c, a.texte], env=deplace, attendu=None)
        verifie(r.returncode == 0 and r.stderr == "", "préfixe déplacé", r.stderr)
        if r.returncode == 0:
            compare("C déplacé", r.stdout, attendu, caracteres)

        # No lexicon where ELVORIN_DATA points: the code and the reason, and
        # nothing written by the library.
        sans = dict(deplace, ELVORIN_DATA=os.path.join(tmp, "vide"))
        r = lance([client_c, a.texte], env=sans, attendu=None)
        verifie(r.returncode == 2 and r.stdout == "", "sans lexique : échec", r.stdout + r.stderr)
        verifie(r.stderr.startswith("code 2 : ") and os.path.join(tmp, "vide") in r.stderr and
                r.stderr.count("\n") == 1, "sans lexique : le code et la raison seuls", r.stderr)

    print(f"{reussis} passed, {echecs} failed")
    return 0 if echecs == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
