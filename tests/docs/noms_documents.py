#!/usr/bin/python3
"""The names the documents give: README.md and docs/*.md name files, folders
and functions of the repository in backticks, and link to one another. A
name that no longer exists is a fault, so that a document cannot go on
describing a file that was renamed or a function that was removed.

What is checked, in each span between backticks:
- every word that looks like a path (it has a slash, or it ends with an
  extension that a file of the repository has): a path from the root (its
  first folder is one of the root's) must be a file or folder of the
  repository, or match one (a `*` pattern), or be named as it is in a file
  of the repository that is not a document (a file the build makes, such as
  a generated header); a path from elsewhere (`MotRecherches.cpp`,
  `donnees/*.messages`) must end the path of a file or folder, or be named
  as it is in a file of the repository (or, without a slash, its name
  without extension as a quoted string: a file a test writes). Paths of the build's folder
  (`build/...`), absolute paths and variables are the machine's, not the
  repository's, and are left alone;
- a span that is one name of code (letters, digits, `_` and `::`, with a
  capital after its first letter, a `_` or a `::`): every part of it must be
  a word of a file of the repository that is not a document, or the whole
  the name of a file (without extension, case and `_` aside: a file named
  after what it holds, a program after its source).
And every link of the form [text](target) to a file of the repository must
reach it, and its anchor, when it has one, a heading of that file.

    noms_documents.py [RACINE]   prints the faults, exit status 1 if any.
"""
import fnmatch
import os
import re
import sys
import unittest

# Folders that hold no file of the sources.
DOSSIERS_IGNORES = {".git", "build", "__pycache__"}

SPAN = re.compile(r"`([^`\n]+)`")
LIEN = re.compile(r"\[[^\]\n]*\]\(([^)\s]+)\)")
NOM_CODE = re.compile(r"~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*")
MOT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def documents(racine):
    """README.md and the documents of docs/, from the root."""
    noms = []
    if os.path.isfile(os.path.join(racine, "README.md")):
        noms.append("README.md")
    dossier = os.path.join(racine, "docs")
    if os.path.isdir(dossier):
        noms += sorted("docs/" + f for f in os.listdir(dossier) if f.endswith(".md"))
    return noms


class Depot:
    """The repository's files, folders, the text of its files that are not
    documents, and the words of that text."""

    def __init__(self, racine):
        self.racine = racine
        self.fichiers = []
        self.dossiers = set()
        docs = set(documents(racine))
        morceaux = []
        for dossier, sous, fichiers in os.walk(racine):
            rel = os.path.relpath(dossier, racine).replace(os.sep, "/")
            rel = "" if rel == "." else rel + "/"
            sous[:] = sorted(d for d in sous if not (d in DOSSIERS_IGNORES or (rel == "" and d.startswith("build"))))
            for d in sous:
                self.dossiers.add(rel + d)
            for f in sorted(fichiers):
                chemin = rel + f
                self.fichiers.append(chemin)
                if chemin in docs:
                    continue
                try:
                    with open(os.path.join(dossier, f), "rb") as flux:
                        morceaux.append(flux.read().decode("utf-8", "ignore"))
                except OSError:
                    pass
        self.texte = "\n".join(morceaux)
        self.mots = set(MOT.findall(self.texte))
        self.racines = {c.split("/")[0] for c in self.fichiers} | {d.split("/")[0] for d in self.dossiers}
        self.extensions = {os.path.splitext(c)[1] for c in self.fichiers if os.path.splitext(c)[1]}
        self.tous = self.fichiers + sorted(self.dossiers)
        # The files by their name without extension, lower case, without "_".
        self.souches = {os.path.splitext(c.split("/")[-1])[0].lower() for c in self.fichiers}

    def ressemble_a_un_chemin(self, mot):
        return "/" in mot or os.path.splitext(mot)[1] in self.extensions

    def chemin_existe(self, mot):
        nom = mot.rstrip("/")
        depuis_racine = nom.split("/")[0] in self.racines and "/" in mot
        if "*" in nom:
            motif = nom if depuis_racine else "*" + nom
            return any(fnmatch.fnmatchcase(c, motif) for c in self.tous)
        if depuis_racine:
            if nom in self.dossiers or os.path.isfile(os.path.join(self.racine, nom)):
                return True
        elif any(c == nom or c.endswith("/" + nom) for c in self.tous):
            return True
        # A file the build or a test makes is named by the code: whole, or
        # its name without extension as a string ("corrector" for
        # corrector.png).
        souche = os.path.splitext(nom.split("/")[-1])[0]
        return mot in self.texte or ("/" not in nom and '"%s"' % souche in self.texte)

    def nom_existe(self, nom):
        # A file named after what it holds (`ChoixAuxiliaire`), or a program
        # after its source (`bench_phrasesvitesse`), is named by its file.
        if nom.replace("_", "").lower() in self.souches:
            return True
        return all(p.lstrip("~") in self.mots for p in nom.split("::"))


def est_nom_de_code(span):
    if not NOM_CODE.fullmatch(span):
        return False
    return "::" in span or "_" in span or any(c.isupper() for c in span[1:])


def ancre(titre):
    """The anchor of a heading, as the repository's host writes it."""
    t = titre.strip().lower()
    t = re.sub(r"[^\w\- ]", "", t)
    return t.replace(" ", "-")


def ancres(chemin):
    with open(chemin, encoding="utf-8") as f:
        return {ancre(l.lstrip("#")) for l in f if l.startswith("#")}


def fautes(racine, depot=None):
    """The faults of the documents under `racine`, one text each."""
    depot = depot or Depot(racine)
    sortie = []
    for doc in documents(racine):
        with open(os.path.join(racine, doc), encoding="utf-8") as f:
            lignes = f.read().split("\n")
        dans_bloc = False
        for n, ligne in enumerate(lignes, 1):
            if ligne.startswith("```"):
                dans_bloc = not dans_bloc
                continue
            if dans_bloc or ligne.startswith("    "):
                continue
            ou = "%s:%d" % (doc, n)
            for span in SPAN.findall(ligne):
                if est_nom_de_code(span):
                    if not depot.nom_existe(span):
                        sortie.append("%s: « %s » n’est plus nommé dans les sources" % (ou, span))
                    continue
                for mot in span.split():
                    mot = mot.strip("'\"(),;")
                    if (not mot or mot[0] in "/$-.~<" or mot.startswith("build/") or "://" in mot
                            or not depot.ressemble_a_un_chemin(mot)):
                        continue
                    if not depot.chemin_existe(mot):
                        sortie.append("%s: « %s » n’existe pas dans le dépôt" % (ou, mot))
            for cible in LIEN.findall(ligne):
                if "://" in cible or cible.startswith("mailto:"):
                    continue
                fichier, _, a = cible.partition("#")
                chemin = os.path.normpath(os.path.join(racine, os.path.dirname(doc), fichier)) if fichier else \
                    os.path.join(racine, doc)
                if not os.path.exists(chemin):
                    sortie.append("%s: le lien « %s » ne mène à aucun fichier" % (ou, cible))
                elif a and os.path.isfile(chemin) and chemin.endswith(".md") and a not in ancres(chemin):
                    sortie.append("%s: le lien « %s » ne mène à aucun titre" % (ou, cible))
    return sortie


RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ESSAI = os.path.join(RACINE, "tests", "data", "documents")


class NomsDesDocuments(unittest.TestCase):
    def test_the_repository_documents_name_what_exists(self):
        self.assertIn("docs/architecture.md", documents(RACINE))
        trouvees = fautes(RACINE)
        self.assertEqual(trouvees, [], "\n" + "\n".join(trouvees))

    def test_a_fixture_naming_what_exists_passes(self):
        self.assertEqual(fautes(os.path.join(ESSAI, "juste")), [])

    def test_a_renamed_file_a_removed_function_and_a_broken_link_fail(self):
        trouvees = fautes(os.path.join(ESSAI, "renomme"))
        self.assertEqual(trouvees, [
            "README.md:3: « src/Ancien.cpp » n’existe pas dans le dépôt",
            "docs/plan.md:3: « Ancien.h » n’existe pas dans le dépôt",
            "docs/plan.md:4: « Parseur::Disparue » n’est plus nommé dans les sources",
            "docs/plan.md:5: « src/*Vieux*.cpp » n’existe pas dans le dépôt",
            "docs/plan.md:6: le lien « ailleurs.md » ne mène à aucun fichier",
            "docs/plan.md:7: le lien « #nulle-part » ne mène à aucun titre",
        ])

    def test_machine_paths_words_and_options_are_left_alone(self):
        # The fixture that passes names each of them, and a missing file in a
        # command and in a block.
        with open(os.path.join(ESSAI, "juste", "README.md"), encoding="utf-8") as f:
            texte = f.read()
        for mot in ["`build/release/bin/programme`", "`/tmp/avant`", "`$XDG_RUNTIME_DIR/x/`", "`-DOPTION=ON`",
                    "    `src/Absent.cpp`", "\n`src/Absent.cpp`"]:
            self.assertIn(mot, texte)
        self.assertFalse(est_nom_de_code("main"))
        self.assertFalse(est_nom_de_code("ctest -L gtk"))
        self.assertTrue(est_nom_de_code("Parseur::Lis"))
        self.assertTrue(est_nom_de_code("kConstante"))
        self.assertTrue(est_nom_de_code("ELVORIN_DATA"))
        self.assertEqual(ancre("The corrector's window"), "the-correctors-window")
        self.assertEqual(ancre("Set-up and tests"), "set-up-and-tests")


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        trouvees = fautes(sys.argv[1])
        print("\n".join(trouvees))
        sys.exit(1 if trouvees else 0)
    unittest.main()
