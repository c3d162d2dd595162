#!/usr/bin/python3
"""Measures the check program on correct French prose, next to two peers.

    corpus.py PROGRAMME DOSSIER_HTML TRAVAIL

Takes the French prose sentences of the Debian Reference's HTML pages in
DOSSIER_HTML (paragraph text only: a sentence holding code, a file name, a
command or any other markup but links and emphasis is left out, and so is a
sentence left in English), writes them one per paragraph to
TRAVAIL/phrases.txt, checks that file with PROGRAMME (the check program,
--tsv), and prints:
  - detections per 1,000 words and the share of sentences with a detection;
  - detections per 1,000 words of each message;
  - the 20 most frequent (message, flagged word) pairs, an example each;
  - the same sentences under Grammalecte's grammar checker (sentences with a
    grammar error) and Hunspell's word check (rejected words, sentences with
    one), and the share flagged by either of the two.
Words are counted as runs of letters (« l’interface » counts two).
Exit status: 0 on success, 2 on bad usage or a failed step.
"""

import bisect
import collections
import glob
import html
import os
import re
import subprocess
import sys

# Frequent words of each language, to leave out sentences left in English.
MOTS_FRANCAIS = set(
    "le la les des est une un du de et que qui pour dans sur par pas sont avec vous il elle ce cette au aux ne se en".split()
)
MOTS_ANGLAIS = set("the is to of and you with for this that are be can on it as by from".split())

MOT = re.compile(r"[^\W\d_]+")


def erreur(message):
    print(f"corpus : {message}", file=sys.stderr)
    sys.exit(2)


def phrases_du_document(dossier):
    """The French prose sentences of the HTML pages, in order, each once."""
    pages = sorted(glob.glob(os.path.join(dossier, "*.fr.html")))
    if not pages:
        erreur(f"aucune page *.fr.html dans {dossier}")
    vues = set()
    phrases = []
    for page in pages:
        with open(page, encoding="utf-8") as f:
            source = f.read()
        for paragraphe in re.findall(r"<p>(.*?)</p>", source, re.S):
            # Footnote calls go, links and emphasis keep their text.
            paragraphe = re.sub(r"<sup>\[<a[^>]*>[^<]*</a>\]</sup>", "", paragraphe)
            paragraphe = re.sub(r"</?(em|a|span)\b[^>]*>", "", paragraphe)
            # Line ends and runs of blanks become one space; a no-break space
            # stays what it is.
            paragraphe = re.sub(r"[ \t\r\n]+", " ", paragraphe).strip(" ")
            for phrase in re.split(r"(?<=[.!?]) (?=[A-ZÀ-Ý«])", paragraphe):
                if "<" in phrase or ">" in phrase:
                    continue  # code, file names, commands...
                phrase = html.unescape(phrase).strip(" ")
                if not re.match(r"[A-ZÀ-Ý]", phrase) or not re.search(r"[a-zà-ÿ»)][.!?]$", phrase):
                    continue
                if re.search(r"[/_=<>|${}\[\]\\#@*~^`\"]", phrase):
                    continue  # paths, options, shell text
                mots = re.findall(r"[\w’']+", phrase.lower())
                if len(mots) < 4:
                    continue
                francais = sum(m in MOTS_FRANCAIS for m in mots)
                anglais = sum(m in MOTS_ANGLAIS for m in mots)
                if francais == 0 or francais <= anglais:
                    continue
                if phrase not in vues:
                    vues.add(phrase)
                    phrases.append(phrase)
    return phrases


def nombre_de_mots(texte):
    return len(MOT.findall(texte))


def detections_du_programme(programme, fichier, debuts, texte):
    """The check program's detections: (sentence index, message numbers,
    message, flagged text) for each underlined word."""
    resultat = subprocess.run([programme, "--tsv", fichier], capture_output=True, text=True, encoding="utf-8")
    if resultat.returncode not in (0, 1):
        erreur(f"le programme de vérification a échoué ({resultat.returncode}) : {resultat.stderr.strip()}")
    detections = []
    for ligne in resultat.stdout.splitlines():
        if not ligne or ligne[0] in " \t":
            continue  # explanation lines
        champs = ligne.split("\t")
        if len(champs) < 6:
            continue
        debut, fin = (int(x) for x in champs[1].split("-"))
        phrase = bisect.bisect_right(debuts, debut) - 1
        detections.append((phrase, champs[3], champs[4], texte[debut:fin]))
    return detections


def verification_hunspell(phrases):
    """Per sentence, the words Hunspell's word check rejects."""
    entree = "".join("^" + p + "\n" for p in phrases)
    try:
        resultat = subprocess.run(
            ["hunspell", "-d", "fr_FR", "-a"], input=entree, capture_output=True, text=True, encoding="utf-8"
        )
    except FileNotFoundError:
        erreur("hunspell est introuvable")
    if resultat.returncode != 0:
        erreur(f"hunspell a échoué : {resultat.stderr.strip()}")
    lignes = resultat.stdout.splitlines()[1:]  # the banner
    rejets = [[]]
    for ligne in lignes:
        if ligne == "":
            rejets.append([])
        elif ligne[0] in "&#?":
            rejets[-1].append(ligne.split(" ")[1])
    return rejets[: len(phrases)]


def verification_grammalecte(phrases):
    """Per sentence, the number of Grammalecte's grammar errors (its default
    options, spelling apart)."""
    try:
        import grammalecte
    except ImportError:
        erreur("le module grammalecte (paquet python3-grammalecte) est introuvable")
    correcteur = grammalecte.GrammarChecker("fr")
    nombres = []
    for phrase in phrases:
        grammaire, _ = correcteur.getParagraphErrors(phrase)
        nombres.append(len(list(grammaire)))
    return nombres


def pourcentage(n, total):
    return 100.0 * n / total if total else 0.0


def main():
    if len(sys.argv) != 4:
        erreur("usage : corpus.py PROGRAMME DOSSIER_HTML TRAVAIL")
    programme, dossier, travail = sys.argv[1:]
    os.makedirs(travail, exist_ok=True)
    phrases = phrases_du_document(dossier)

    # One sentence per paragraph; each one's start in characters.
    debuts = []
    texte = ""
    for phrase in phrases:
        debuts.append(len(texte))
        texte += phrase + "\n\n"
    fichier = os.path.join(travail, "phrases.txt")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write(texte)

    mots = sum(nombre_de_mots(p) for p in phrases)
    detections = detections_du_programme(programme, fichier, debuts, texte)
    signalees = {d[0] for d in detections}
    par_message = collections.Counter()
    libelles = {}
    paires = collections.Counter()
    exemples = {}
    libelles_paires = {}
    for phrase, numeros, libelle, mot in detections:
        par_message[numeros] += 1
        libelles.setdefault(numeros, libelle)
        cle = (numeros, mot)
        paires[cle] += 1
        exemples.setdefault(cle, phrases[phrase])
        libelles_paires.setdefault(cle, libelle)

    print(f"Corpus : {len(phrases)} phrases, {mots} mots ({fichier})")
    print()
    print("Elvorin")
    print(f"  détections : {len(detections)}, {1000.0 * len(detections) / mots:.1f} pour 1 000 mots")
    print(f"  phrases signalées : {len(signalees)} ({pourcentage(len(signalees), len(phrases)):.1f} %)")
    print("  détections pour 1 000 mots, par message :")
    for numeros, n in par_message.most_common():
        print(f"    {1000.0 * n / mots:6.2f}  {numeros or '-'}  {libelles[numeros]}")
    print("  les 20 paires (message, mot signalé) les plus fréquentes :")
    for (numeros, mot), n in paires.most_common(20):
        print(f"    {n:4d}  {numeros or '-'}  « {mot} »  {libelles_paires[(numeros, mot)]}")
        print(f"          ex. : {exemples[(numeros, mot)]}")

    rejets = verification_hunspell(phrases)
    mots_rejetes = sum(len(r) for r in rejets)
    hunspell = {i for i, r in enumerate(rejets) if r}
    erreurs = verification_grammalecte(phrases)
    grammalecte = {i for i, n in enumerate(erreurs) if n}
    print()
    print("Grammalecte (correcteur grammatical, options par défaut)")
    print(f"  détections : {sum(erreurs)}, {1000.0 * sum(erreurs) / mots:.1f} pour 1 000 mots")
    print(f"  phrases signalées : {len(grammalecte)} ({pourcentage(len(grammalecte), len(phrases)):.1f} %)")
    print("Hunspell (vérification des mots, fr_FR)")
    print(f"  mots refusés : {mots_rejetes} ({pourcentage(mots_rejetes, mots):.1f} % des mots)")
    print(f"  phrases signalées : {len(hunspell)} ({pourcentage(len(hunspell), len(phrases)):.1f} %)")
    union = grammalecte | hunspell
    print(
        f"Grammalecte ou Hunspell : {len(union)} phrases signalées ({pourcentage(len(union), len(phrases)):.1f} %)"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
