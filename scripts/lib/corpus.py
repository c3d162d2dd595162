#!/usr/bin/python3
"""Measures the check program on French prose, next to its peers.

    corpus.py [--json FICHIER] VERIFIE CORPUS REFERENCE AIDE FAQ TRAVAIL

VERIFIE is the check program, CORPUS the corpus program (elvorin-corpus).
Measures two sources of French prose, each on its own and side by side:
  - "debian-reference-fr", the sentences the rules were fitted to: the
    French prose sentences of the Debian Reference's HTML pages in REFERENCE
    (paragraph text only: a sentence holding code, a file name, a command
    or any other markup but links and emphasis is left out, and so is a
    sentence left in English), written one per paragraph to
    TRAVAIL/phrases.txt;
  - "libreoffice-help-fr+debian-faq-fr", held out: the sentences taken the
    same way from the HTML pages of LibreOffice's help in AIDE and of the
    Debian FAQ in FAQ (a paragraph holding a text that differs by platform
    left out), each once, of which PHRASES_RESERVE are drawn with the seed
    GRAINE_RESERVE (kept in their pages' order), in TRAVAIL/reserve/.
No rule, guard, exception or data row is ever written from the held-out
sentences: a fault they show is reproduced in a sentence of our own.
For each source, with the small built-in rule table
(--petite-table) and with the rule base (--base-regles), each named
whatever the check program's default:
  - false alarms on those correct sentences: detections per 1,000 words,
    the share of sentences with a detection, per message, the 20 most
    frequent (message, flagged word) pairs with an example each;
  - the parse's reach: the share of sentences with a complete analysis and
    the median number of pieces of the cover of the others;
  - on the error corpus that CORPUS makes from the same sentences (each
    erroneous sentence holds one injected error, TRAVAIL/erreurs.tsv):
    per family, the recall (a detection whose span overlaps the error's),
    the share of errors whose first proposal, put in place of the detected
    span, gives back the correct sentence, and the detections elsewhere in
    the erroneous sentences;
  - the same false alarms and error figures for Grammalecte's grammar
    checker (default options), Hunspell's word check on the correct
    sentences;
  - the speed on one core (taskset -c 0) of the check program and of
    Grammalecte on the same sentences, start-up excluded, and their ratio
    (the programs take turns, three rounds, each its best).
  - where the partial analyses break (`elvorin-corpus coupures`, rule
    base): the boundaries between the pieces of each cover grouped by pair
    of categories and by the first refusal of the rules of that pair.
Typography advice (spaces before «;», «!», «?», quotes, apostrophes, the
peer's spacing rules) is counted apart from the other detections. The
detections on the correct sentences are also given per 1,000 words in three
classes: grammar (neither typography nor an unknown word), unknown words
(the check program's spelling underlines; Hunspell's rejected words beside
Grammalecte) and typography. Words are
counted as runs of letters (« l’interface » counts two). With --json every
figure is also written to FICHIER. Each run of the check program is on one
whole file (the program uses every processor; the marks it pairs across
sentences see the whole text); Grammalecte runs in parallel processes (one
a processor, at most 8).
Exit status: 0 on success, 2 on bad usage or a failed step.
"""

import bisect
import collections
import concurrent.futures
import glob
import html
import json
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

# Frequent words of each language, to leave out sentences left in English.
MOTS_FRANCAIS = set(
    "le la les des est une un du de et que qui pour dans sur par pas sont avec vous il elle ce cette au aux ne se en".split()
)
MOTS_ANGLAIS = set("the is to of and you with for this that are be can on it as by from".split())

MOT = re.compile(r"[^\W\d_]+")

# The check program's typography advice: its underline kind 5, and the
# messages of punctuation, brackets, quotes and spaces (numbers 338 and 388
# to 470, the spacing the settings ask for among them), which it underlines
# with other kinds. Its unknown words: the lexical stage's messages of a
# word none of its dictionaries knows (314-318, read with a guessed
# category; 319-320, «Ce mot semble mal écrit»; 323, «Ce mot semble mal
# accentué»). A detection goes by its first message number.
SORTE_TYPOGRAPHIE = "5"
MESSAGES_TYPOGRAPHIE = {338} | set(range(388, 471))
MESSAGES_MOT_INCONNU = set(range(314, 321)) | {323}
# Grammalecte's kinds of typography advice.
TYPES_TYPOGRAPHIE_GRAMMALECTE = {"typo", "apos", "esp", "tab", "nbsp", "tu", "num", "unit", "nf", "liga", "mapos"}

# The families of the error corpus, in the corpus program's order.
FAMILLES = (
    "accord-nom-adjectif",
    "accord-determinant-nom",
    "accord-sujet-verbe",
    "participe-infinitif",
    "accord-participe-etre",
    "homophones",
    "mot-double",
    "contraction",
    "forme-inexistante",
    "mode",
)

# The seed and size of the error corpus.
GRAINE = 124
PAR_FAMILLE = 400

TABLES = (("petite", ["--petite-table"]), ("base", ["--base-regles"]))

# The sources: the name each goes under, then the held-out source's draw.
SOURCE_REFERENCE = "debian-reference-fr"
SOURCE_RESERVE = "libreoffice-help-fr+debian-faq-fr"
GRAINE_RESERVE = 249
PHRASES_RESERVE = 2000

# Sentences timed on one core, and the rounds of the timing.
PHRASES_VITESSE = 400
TOURS_VITESSE = 3


def erreur(message):
    print(f"corpus : {message}", file=sys.stderr)
    sys.exit(2)


def phrases_des_pages(pages, paragraphe_ouvrant=r"<p>"):
    """The French prose sentences of the HTML pages, in order, each once:
    the text of the paragraphs that `paragraphe_ouvrant` opens."""
    vues = set()
    phrases = []
    for page in pages:
        with open(page, encoding="utf-8") as f:
            source = f.read()
        for paragraphe in re.findall(paragraphe_ouvrant + r"(.*?)</p>", source, re.S):
            # A text that differs by platform (hidden variants) is left out.
            if 'hidden="true"' in paragraphe:
                continue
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


def phrases_du_document(dossier):
    """The French prose sentences of the Debian Reference's pages."""
    pages = sorted(glob.glob(os.path.join(dossier, "*.fr.html")))
    if not pages:
        erreur(f"aucune page *.fr.html dans {dossier}")
    return phrases_des_pages(pages)


def phrases_reservees(aide, faq):
    """The held-out sentences: those of LibreOffice's help pages and of the
    Debian FAQ's (their paragraphs may carry attributes), each once, of
    which PHRASES_RESERVE drawn with GRAINE_RESERVE, in their pages' order;
    and how many come from each package."""
    pages_aide = sorted(glob.glob(os.path.join(aide, "**", "*.html"), recursive=True))
    pages_faq = sorted(glob.glob(os.path.join(faq, "*.fr.html")))
    if not pages_aide:
        erreur(f"aucune page *.html dans {aide}")
    if not pages_faq:
        erreur(f"aucune page *.fr.html dans {faq}")
    de_l_aide = phrases_des_pages(pages_aide, r"<p(?:\s[^>]*)?>")
    de_la_faq = [p for p in phrases_des_pages(pages_faq, r"<p(?:\s[^>]*)?>") if p not in set(de_l_aide)]
    toutes = de_l_aide + de_la_faq
    if len(toutes) < PHRASES_RESERVE:
        erreur(f"la source réservée ne compte que {len(toutes)} phrases")
    tirees = sorted(random.Random(GRAINE_RESERVE).sample(range(len(toutes)), PHRASES_RESERVE))
    phrases = [toutes[i] for i in tirees]
    origine = {
        "phrases_disponibles": len(toutes),
        "libreoffice-help-fr": sum(1 for i in tirees if i < len(de_l_aide)),
        "debian-faq-fr": sum(1 for i in tirees if i >= len(de_l_aide)),
    }
    return phrases, origine


def nombre_de_mots(texte):
    return len(MOT.findall(texte))


def pourcentage(n, total):
    return 100.0 * n / total if total else 0.0


def morceaux(elements, nombre):
    """`elements` in `nombre` consecutive runs (the last ones may be empty)."""
    taille = (len(elements) + nombre - 1) // nombre if elements else 0
    return [elements[i * taille : (i + 1) * taille] for i in range(nombre)]


def nombre_de_taches():
    return max(1, min(8, os.cpu_count() or 1))


# --- The check program ------------------------------------------------------


def texte_des_phrases(phrases):
    """One sentence per paragraph, and each one's start in characters."""
    debuts = []
    parties = []
    position = 0
    for phrase in phrases:
        debuts.append(position)
        parties.append(phrase + "\n\n")
        position += len(phrase) + 2
    return "".join(parties), debuts


def lance_verifie(programme, options, fichier):
    resultat = subprocess.run(
        [programme, "--tsv", *options, fichier], capture_output=True, text=True, encoding="utf-8"
    )
    if resultat.returncode not in (0, 1):
        erreur(f"le programme de vérification a échoué ({resultat.returncode}) : {resultat.stderr.strip()}")
    return resultat.stdout, resultat.stderr


def budget_atteint(sortie_erreurs):
    """The number of sentences that spent the analysis budget, from the
    check program's closing line on its error output."""
    m = re.search(r"(\d[\d ]*) phrases? (?:a|ont) atteint le budget d’analyse", sortie_erreurs)
    return int(m.group(1).replace(" ", "")) if m else 0


def detections_du_programme(programme, options, phrases, travail, nom):
    """The check program's detections on the sentences, one per paragraph
    of one file (the marks it pairs across sentences, quotes and brackets,
    see the whole text): per sentence, a list of (start, end, kind, message
    numbers, message, proposals, applied), offsets in characters of the
    sentence, `applied` what the first proposal writes as the corrector
    applies it (see application_de_la_premiere), left out of a report that
    does not give it; and the number of sentences that spent their analysis
    budget."""
    texte, debuts = texte_des_phrases(phrases)
    fichier = os.path.join(travail, f"{nom}.txt")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write(texte)
    sortie, erreurs = lance_verifie(programme, options, fichier)
    par_phrase = [[] for _ in phrases]
    for ligne in sortie.splitlines():
        if not ligne or ligne[0] in " \t":
            continue  # explanation lines
        champs = ligne.split("\t")
        if len(champs) < 6:
            continue
        debut, fin = (int(x) for x in champs[1].split("-"))
        j = bisect.bisect_right(debuts, debut) - 1
        if j < 0:
            continue
        propositions = [] if champs[5] == "-" else champs[5].split(" | ")
        d = (debut - debuts[j], fin - debuts[j], champs[2].split("/")[0], champs[3], champs[4], propositions)
        if len(champs) > 6:
            d += (application_de_la_premiere(champs[6], debuts[j]),)
        par_phrase[j].append(d)
    return par_phrase, budget_atteint(erreurs)


def application_de_la_premiere(champ, decalage=0):
    """The report's last field, what the first proposal writes when the
    corrector applies it: «start-end:text» (characters of the file, end
    excluded; an empty text removes them) as (start, end, text) with the
    offsets less `decalage`, None for «-» (nothing is written)."""
    if champ == "-":
        return None
    etendue, _, texte = champ.partition(":")
    debut, fin = (int(x) - decalage for x in etendue.split("-"))
    return (debut, fin, texte)


def premiere_proposition_juste(e, d, phrases):
    """Whether the first proposal of detection `d` gives back the correct
    sentence of error `e`: the detection's application when the report
    gives it (what the corrector writes, over the characters it replaces:
    a contraction over its article, a removal with its blank), else its
    first label put in place of its span."""
    if len(d) > 6:
        if d[6] is None:
            return False
        debut, fin, texte = d[6]
        return e["texte"][:debut] + texte + e["texte"][fin:] == phrases[e["phrase"]]
    return bool(d[5]) and e["texte"][: d[0]] + d[5][0] + e["texte"][d[1] :] == phrases[e["phrase"]]


def portee_de_l_analyse(corpus, options, phrases, travail, nom):
    """Per sentence, (complete, pieces of the cover) from the corpus
    program, and the detections it held back for what they rest on, by
    reason."""
    fichier = os.path.join(travail, f"{nom}.txt")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write("".join(p + "\n" for p in phrases))
    r = subprocess.run([corpus, "portee", *options, "--retenues", fichier], capture_output=True, text=True, encoding="utf-8")
    if r.returncode != 0:
        erreur(f"le programme du corpus a échoué ({r.returncode}) : {r.stderr.strip()}")
    resultats = [(False, 0)] * len(phrases)
    retenues = {}
    homophones = {}
    for ligne in r.stdout.splitlines():
        champs = ligne.split("\t")
        if champs[0] == "retenues":
            retenues[champs[1]] = int(champs[2])
            continue
        if champs[0] == "homophones":
            homophones[champs[1]] = float(champs[2]) if champs[1] == "marge" else int(champs[2])
            continue
        numero, etat, pieces = champs[:3]
        resultats[int(numero)] = (etat == "complete", int(pieces))
    return resultats, retenues, homophones


def classes_des_detections(corpus, options, phrases, travail, nom):
    """The corpus program's count of the corrector's detections over the
    sentences: all, those of prism 0 and those whose category is no rule
    number of the guide-entry table, with those categories."""
    fichier = os.path.join(travail, f"{nom}.txt")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write("".join(p + "\n" for p in phrases))
    r = subprocess.run([corpus, "classes", *options, fichier], capture_output=True, text=True, encoding="utf-8")
    if r.returncode != 0:
        erreur(f"le programme du corpus a échoué ({r.returncode}) : {r.stderr.strip()}")
    bilan = {"detections": 0, "prisme_0": 0, "hors_table": 0, "categories_prisme_0": {}, "categories_hors_table": {}}
    for ligne in r.stdout.splitlines():
        champs = ligne.split("\t")
        if champs[0] == "detections":
            bilan["detections"] = int(champs[1])
        elif champs[0] == "prisme-0":
            bilan["prisme_0"] = int(champs[1])
        elif champs[0] == "hors-table":
            bilan["hors_table"] = int(champs[1])
        elif champs[0] == "categorie-prisme-0":
            bilan["categories_prisme_0"][champs[1]] = int(champs[2])
        elif champs[0] == "categorie-hors-table":
            bilan["categories_hors_table"][champs[1]] = int(champs[2])
    bilan["part_prisme_0"] = round(pourcentage(bilan["prisme_0"], bilan["detections"]), 2)
    return bilan


def coupures_des_analyses(corpus, phrases, travail, nom, nombre=50):
    """Where the partial analyses break, from the corpus program with the
    rule base: the sentences without a complete analysis, their boundaries,
    and the `nombre` largest groups (pair of categories, refusal, count, two
    examples)."""
    fichier = os.path.join(travail, f"{nom}.txt")
    with open(fichier, "w", encoding="utf-8") as f:
        f.write("".join(p + "\n" for p in phrases))
    r = subprocess.run(
        [corpus, "coupures", "--base-regles", fichier], capture_output=True, text=True, encoding="utf-8"
    )
    if r.returncode != 0:
        erreur(f"le programme du corpus a échoué ({r.returncode}) : {r.stderr.strip()}")
    with open(os.path.join(travail, f"{nom}.tsv"), "w", encoding="utf-8") as f:
        f.write(r.stdout)
    lignes = r.stdout.splitlines()
    m = re.match(r"# (\d+) phrases sans analyse complète, (\d+) coupures", lignes[0] if lignes else "")
    if not m:
        erreur("le programme du corpus n’a pas donné ses coupures")
    groupes = []
    for ligne in lignes[1:]:
        champs = ligne.split("\t")
        gauche, droite = champs[1].split(" ")
        groupes.append(
            {
                "nombre": int(champs[0]),
                "categories": [int(gauche), int(droite)],
                "refus": champs[2],
                "exemples": champs[3:5],
            }
        )
    return {
        "phrases_partielles": int(m.group(1)),
        "coupures": int(m.group(2)),
        "groupes": len(groupes),
        "plus_grands_groupes": groupes[:nombre],
    }


# --- Grammalecte --------------------------------------------------------------

_correcteur = None


def _grammalecte():
    global _correcteur
    if _correcteur is None:
        try:
            import grammalecte
        except ImportError:
            erreur("le module grammalecte (paquet python3-grammalecte) est introuvable")
        _correcteur = grammalecte.GrammarChecker("fr")
    return _correcteur


def _grammalecte_lot(phrases):
    correcteur = _grammalecte()
    resultats = []
    for phrase in phrases:
        grammaire, _ = correcteur.getParagraphErrors(phrase)
        resultats.append(
            [
                (
                    e["nStart"],
                    e["nEnd"],
                    "typo" if e["sType"] in TYPES_TYPOGRAPHIE_GRAMMALECTE else e["sType"],
                    e["sRuleId"],
                    e["sMessage"],
                    list(e["aSuggestions"]),
                )
                for e in sorted(grammaire, key=lambda e: (e["nStart"], e["nEnd"]))
            ]
        )
    return resultats


def detections_grammalecte(phrases):
    """Per sentence, Grammalecte's grammar detections (its default options,
    spelling apart), in the same form as the check program's, the kind
    "typo" for its typography advice; in parallel processes."""
    taches = nombre_de_taches()
    lots = morceaux(phrases, taches)
    # A fresh process for each run of sentences: the checker's caches carry
    # over from one sentence to the next, so that a process that took two
    # runs could answer otherwise; and a fixed hash seed, the order of its
    # proposals following Python's string hashes.
    os.environ["PYTHONHASHSEED"] = "0"
    with concurrent.futures.ProcessPoolExecutor(max_workers=taches, max_tasks_per_child=1) as executeur:
        resultats = list(executeur.map(_grammalecte_lot, lots))
    return [d for lot in resultats for d in lot]


def premier_message(detection):
    """The first message number of a check program's detection (-1: none)."""
    premier = detection[3].split(",")[0]
    return int(premier) if premier.isdigit() else -1


def est_typographie(detection):
    if detection[2] == "typo":
        return True
    return detection[2] == SORTE_TYPOGRAPHIE or premier_message(detection) in MESSAGES_TYPOGRAPHIE


def est_mot_inconnu(detection):
    """A check program's detection of an unknown word (never a peer's)."""
    return not est_typographie(detection) and premier_message(detection) in MESSAGES_MOT_INCONNU


def trois_classes(detections, mots, mots_inconnus=None):
    """The detections on correct sentences per 1,000 words in three classes:
    grammar (neither typography nor an unknown word), unknown words (the
    check program's spelling underlines, or the `mots_inconnus` a word check
    rejected for a peer without one) and typography."""
    typo = sum(1 for dets in detections for d in dets if est_typographie(d))
    inconnus = sum(1 for dets in detections for d in dets if est_mot_inconnu(d))
    grammaire = sum(len(dets) for dets in detections) - typo - inconnus
    if mots_inconnus is not None:
        inconnus = mots_inconnus

    def pour_mille(n):
        return round(1000.0 * n / mots, 2) if mots else 0.0

    return {
        "grammaire": grammaire,
        "grammaire_pour_1000_mots": pour_mille(grammaire),
        "mots_inconnus": inconnus,
        "mots_inconnus_pour_1000_mots": pour_mille(inconnus),
        "typographie": typo,
        "typographie_pour_1000_mots": pour_mille(typo),
    }


def phrases_grammaire_sans_le_pair(detections, detections_pair, seuil=2):
    """The correct sentences where the check program makes at least `seuil`
    grammar detections (neither typography nor an unknown word) and the peer
    none of grammar (its typography aside): the sentences a writer would see
    flagged by us alone."""
    n = 0
    for dets, pair in zip(detections, detections_pair):
        grammaire = sum(1 for d in dets if not est_typographie(d) and not est_mot_inconnu(d))
        if grammaire >= seuil and not any(not est_typographie(d) for d in pair):
            n += 1
    return n


# --- Speed ---------------------------------------------------------------------


def _fichier_des_phrases(phrases, travail, texte_du_programme):
    """A temporary file of the sentences: the check program's text, or one
    sentence a line for Grammalecte."""
    if texte_du_programme:
        texte, _ = texte_des_phrases(phrases)
    else:
        texte = "".join(p + "\n" for p in phrases)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", dir=travail, delete=False) as f:
        f.write(texte)
    return f.name


def _duree_verifie(programme, options, fichier):
    """The wall time of one CPU-bound run of the check program on one core."""
    debut = time.perf_counter()
    r = subprocess.run(
        ["taskset", "-c", "0", programme, "--tsv", *options, fichier],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    duree = time.perf_counter() - debut
    if r.returncode not in (0, 1):
        erreur(f"le programme de vérification a échoué ({r.returncode}) sur un cœur")
    return duree


_SCRIPT_GRAMMALECTE = r"""
import sys, time, grammalecte
phrases = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8") if l.strip()]
correcteur = grammalecte.GrammarChecker("fr")
correcteur.getParagraphErrors(phrases[0])
meilleur = None
for _ in range(2):
    debut = time.perf_counter()
    for p in phrases:
        correcteur.getParagraphErrors(p)
    duree = time.perf_counter() - debut
    meilleur = duree if meilleur is None else min(meilleur, duree)
print(meilleur)
"""


def _duree_grammalecte(fichier):
    """Grammalecte's time on one core for the sentences of the file, its
    checking loop timed inside its process (its start-up apart); the best
    of two loops."""
    r = subprocess.run(
        ["taskset", "-c", "0", "/usr/bin/python3", "-c", _SCRIPT_GRAMMALECTE, fichier],
        capture_output=True,
        text=True,
    )
    if r.returncode != 0:
        erreur(f"Grammalecte a échoué sur un cœur : {r.stderr.strip()}")
    return float(r.stdout.strip())


def temps_un_coeur(programme, phrases, travail):
    """Grammalecte's time and the check program's with each table on one
    core for the sentences, start-up excluded: the program's time on the
    sentences less its time on the first sentence alone. The programs take
    turns, round after round on the same core, so that a change of the
    machine's speed during the measure weighs on each alike; each keeps its
    best round. Returns Grammalecte's time and a time per table."""
    tout = _fichier_des_phrases(phrases, travail, True)
    premiere = _fichier_des_phrases(phrases[:1], travail, True)
    lignes = _fichier_des_phrases(phrases, travail, False)
    try:
        grammalecte = []
        durees = {nom: ([], []) for nom, _ in TABLES}
        for _ in range(TOURS_VITESSE):
            grammalecte.append(_duree_grammalecte(lignes))
            for nom, options in TABLES:
                durees[nom][0].append(_duree_verifie(programme, options, tout))
                durees[nom][1].append(_duree_verifie(programme, options, premiere))
    finally:
        for f in (tout, premiere, lignes):
            os.remove(f)
    return min(grammalecte), {nom: max(min(t) - min(d), 1e-9) for nom, (t, d) in durees.items()}


# --- Hunspell --------------------------------------------------------------------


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


# --- The error corpus ------------------------------------------------------------


def corpus_d_erreurs(corpus, phrases, travail):
    """The error records the corpus program makes from the sentences."""
    source = os.path.join(travail, "phrases-lignes.txt")
    with open(source, "w", encoding="utf-8") as f:
        f.write("".join(p + "\n" for p in phrases))
    r = subprocess.run(
        [corpus, "erreurs", "--graine", str(GRAINE), "--par-famille", str(PAR_FAMILLE), source],
        capture_output=True,
        text=True,
        encoding="utf-8",
    )
    if r.returncode != 0:
        erreur(f"le programme du corpus a échoué ({r.returncode}) : {r.stderr.strip()}")
    with open(os.path.join(travail, "erreurs.tsv"), "w", encoding="utf-8") as f:
        f.write(r.stdout)
    erreurs = []
    for ligne in r.stdout.splitlines():
        famille, numero, debut, fin, fautif, correction, texte = ligne.split("\t")
        erreurs.append(
            {
                "famille": famille,
                "phrase": int(numero),
                "debut": int(debut),
                "fin": int(fin),
                "fautif": fautif,
                "correction": correction,
                "texte": texte,
            }
        )
    return erreurs


def sous_famille(e):
    """The pair of words of a homophone error («homophones a/à»: the
    written word and the right one, in lower case, in alphabetical order),
    counted beside its family; none for the other families."""
    if e["famille"] != "homophones":
        return ()
    paire = sorted({e["fautif"].lower(), e["correction"].lower()})
    return ("homophones " + "/".join(paire),)


def mesure_des_erreurs(erreurs, detections, phrases):
    """Per family and in all: errors, found (a detection other than
    typography whose span overlaps the error's), first proposal right (the
    first proposal of the first such detection, applied as the corrector
    applies it, gives back the correct sentence: premiere_proposition_juste),
    detections elsewhere in the sentence, typography advice."""
    familles = collections.OrderedDict((f, None) for f in FAMILLES)
    for e in erreurs:
        familles.setdefault(e["famille"], None)
    compte = {f: collections.Counter() for f in list(familles) + ["total"]}
    for e, dets in zip(erreurs, detections):
        recouvrent = []
        ailleurs = 0
        typo = 0
        for d in dets:
            if est_typographie(d):
                typo += 1
            elif d[0] < e["fin"] and e["debut"] < d[1]:
                recouvrent.append(d)
            else:
                ailleurs += 1
        juste = bool(recouvrent) and premiere_proposition_juste(e, recouvrent[0], phrases)
        for f in (e["famille"], "total") + sous_famille(e):
            c = compte.setdefault(f, collections.Counter())
            c["erreurs"] += 1
            c["trouvees"] += 1 if recouvrent else 0
            c["premiere_juste"] += 1 if juste else 0
            c["ailleurs"] += ailleurs
            c["typographie"] += typo
    figures = collections.OrderedDict()
    for f, c in compte.items():
        n = c["erreurs"]
        figures[f] = {
            "erreurs": n,
            "trouvees": c["trouvees"],
            "rappel": round(pourcentage(c["trouvees"], n), 1),
            "premiere_proposition_juste": c["premiere_juste"],
            "premiere_proposition": round(pourcentage(c["premiere_juste"], n), 1),
            "detections_ailleurs": c["ailleurs"],
            "detections_ailleurs_par_phrase": round(c["ailleurs"] / n, 3) if n else 0.0,
            "typographie": c["typographie"],
        }
    return figures


def erreurs_manquees(erreurs, detections):
    """The errors no detection finds (none other than typography overlaps
    the error's span, as mesure_des_erreurs counts them), in the corpus's
    order: what to read, family by family, to see why a rule stays
    silent."""
    manquees = []
    for e, dets in zip(erreurs, detections):
        if not any(not est_typographie(d) and d[0] < e["fin"] and e["debut"] < d[1] for d in dets):
            manquees.append(e)
    return manquees


def ecris_erreurs_manquees(erreurs, detections, phrases, fichier):
    """Writes to `fichier`, sorted by family, one line per error that no
    detection finds (erreurs_manquees) or whose first proposal is wrong, so
    that they can be sorted by why: its family (with the pair of words of a
    homophone), «manquee» or «proposition» (found, the first proposal of the
    first detection over it not the right word), the word written, the right
    one, that first proposal (or «-»), the sentence with the error. The same
    tests as mesure_des_erreurs."""
    manquees = {id(e) for e in erreurs_manquees(erreurs, detections)}
    lignes = []
    for e, dets in zip(erreurs, detections):
        premiere = "-"
        if id(e) not in manquees:
            d = next(d for d in dets if not est_typographie(d) and d[0] < e["fin"] and e["debut"] < d[1])
            if premiere_proposition_juste(e, d, phrases):
                continue
            if d[5]:
                premiere = d[5][0]
            elif len(d) > 6 and d[6] is not None:
                premiere = d[6][2] or "(suppression)"
        famille = (sous_famille(e) or (e["famille"],))[0]
        etat = "manquee" if id(e) in manquees else "proposition"
        lignes.append((famille, etat, e["fautif"], e["correction"], premiere, e["texte"]))
    lignes.sort(key=lambda l: l[0])
    with open(fichier, "w", encoding="utf-8") as f:
        for l in lignes:
            f.write("\t".join(l) + "\n")


# --- False alarms ------------------------------------------------------------------


def fausses_alertes(detections, phrases, mots):
    """The figures of the detections on the correct sentences."""
    hors_typo = [[d for d in dets if not est_typographie(d)] for dets in detections]
    n = sum(len(d) for d in hors_typo)
    typo = sum(len(d) for d in detections) - n
    signalees = sum(1 for d in hors_typo if d)
    par_message = collections.Counter()
    libelles = {}
    paires = collections.Counter()
    exemples = {}
    # A message names its word, so a pair keeps the message of its own first
    # detection, not the first one of its message number.
    libelles_paires = {}
    for i, dets in enumerate(hors_typo):
        for d in dets:
            par_message[d[3]] += 1
            libelles.setdefault(d[3], d[4])
            cle = (d[3], phrases[i][d[0] : d[1]])
            paires[cle] += 1
            exemples.setdefault(cle, phrases[i])
            libelles_paires.setdefault(cle, d[4])
    return {
        "detections": n,
        "pour_1000_mots": round(1000.0 * n / mots, 2) if mots else 0.0,
        "phrases_signalees": signalees,
        "part_phrases_signalees": round(pourcentage(signalees, len(phrases)), 1),
        "typographie": typo,
        "par_message": [
            {"numeros": k, "message": libelles[k], "nombre": v, "pour_1000_mots": round(1000.0 * v / mots, 2)}
            for k, v in sorted(par_message.items(), key=lambda x: (-x[1], x[0]))
        ],
        "paires": [
            {"numeros": k[0], "mot": k[1], "message": libelles_paires[k], "nombre": v, "exemple": exemples[k]}
            for k, v in sorted(paires.items(), key=lambda x: (-x[1], x[0]))[:20]
        ],
    }


# --- Report ---------------------------------------------------------------------------


def affiche_alertes(titre, fa, avec_detail):
    print(titre)
    print(
        f"  détections : {fa['detections']}, {fa['pour_1000_mots']:.1f} pour 1 000 mots"
        f" (typographie à part : {fa['typographie']})"
    )
    print(f"  phrases signalées : {fa['phrases_signalees']} ({fa['part_phrases_signalees']:.1f} %)")
    if not avec_detail:
        return
    print("  détections pour 1 000 mots, par message :")
    for m in fa["par_message"]:
        print(f"    {m['pour_1000_mots']:6.2f}  {m['numeros'] or '-'}  {m['message']}")
    print("  les 20 paires (message, mot signalé) les plus fréquentes :")
    for p in fa["paires"]:
        print(f"    {p['nombre']:4d}  {p['numeros'] or '-'}  « {p['mot']} »  {p['message']}")
        print(f"          ex. : {p['exemple']}")


def affiche_erreurs(colonnes):
    """The error figures of several checkers side by side."""
    noms = list(colonnes)
    familles = list(next(iter(colonnes.values())))
    entete = f"  {'famille':24s} {'erreurs':>7s}"
    for nom in noms:
        entete += f" | {nom[:22]:>22s}"
    print(entete)
    print(f"  {'':24s} {'':7s}" + " | rappel  1re prop. ailleurs" * len(noms))
    for f in familles:
        ligne = f"  {f:24s} {colonnes[noms[0]][f]['erreurs']:7d}"
        for nom in noms:
            c = colonnes[nom][f]
            ligne += f" | {c['rappel']:5.1f} %  {c['premiere_proposition']:5.1f} % {c['detections_ailleurs']:7d}"
        print(ligne)
    for nom in noms:
        print(f"  {nom} : typographie à part, {colonnes[nom]['total']['typographie']} conseils")


def mesure_source(programme, corpus, phrases, travail):
    """Every figure of one source, its files in `travail`."""
    os.makedirs(travail, exist_ok=True)
    texte, _ = texte_des_phrases(phrases)
    with open(os.path.join(travail, "phrases.txt"), "w", encoding="utf-8") as f:
        f.write(texte)
    mots = sum(nombre_de_mots(p) for p in phrases)

    erreurs = corpus_d_erreurs(corpus, phrases, travail)
    textes_erreurs = [e["texte"] for e in erreurs]
    if len(erreurs) < 2000:
        erreur(f"le corpus d’erreurs ne compte que {len(erreurs)} erreurs")

    figures = collections.OrderedDict()
    figures["corpus"] = {
        "phrases": len(phrases),
        "mots": mots,
        "erreurs": len(erreurs),
        "graine": GRAINE,
        "familles": {f: n for f in FAMILLES if (n := sum(1 for e in erreurs if e["famille"] == f))},
    }
    # The check program and the corpus program on both tables, each run on
    # its whole file (both use every processor), three runs at a time.
    travaux = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as executeur:
        for nom, options in TABLES:
            travaux[(nom, "correctes")] = executeur.submit(
                detections_du_programme, programme, options, phrases, travail, f"correctes-{nom}"
            )
            travaux[(nom, "portee")] = executeur.submit(
                portee_de_l_analyse, corpus, options, phrases, travail, f"portee-{nom}"
            )
            travaux[(nom, "erreurs")] = executeur.submit(
                detections_du_programme, programme, options, textes_erreurs, travail, f"erreurs-{nom}"
            )
            travaux[(nom, "classes")] = executeur.submit(
                classes_des_detections, corpus, options, phrases, travail, f"classes-correctes-{nom}"
            )
            travaux[(nom, "classes-erreurs")] = executeur.submit(
                classes_des_detections, corpus, options, textes_erreurs, travail, f"classes-erreurs-{nom}"
            )
        travaux["coupures"] = executeur.submit(coupures_des_analyses, corpus, phrases, travail, "coupures")
    figures["elvorin"] = collections.OrderedDict()
    for nom, options in TABLES:
        detections, budget = travaux[(nom, "correctes")].result()
        portee, retenues, homophones = travaux[(nom, "portee")].result()
        dets_erreurs, budget_erreurs = travaux[(nom, "erreurs")].result()
        ecris_erreurs_manquees(erreurs, dets_erreurs, phrases, os.path.join(travail, f"erreurs-manquees-{nom}.tsv"))
        completes = sum(1 for c, _ in portee if c)
        pieces = [p for c, p in portee if not c and p > 0]
        figures["elvorin"][nom] = {
            "fausses_alertes": fausses_alertes(detections, phrases, mots),
            "classes": trois_classes(detections, mots),
            "analyses_completes": completes,
            "part_analyses_completes": round(pourcentage(completes, len(phrases)), 2),
            "mediane_morceaux_couverture": float(statistics.median(pieces)) if pieces else 0.0,
            "budget_atteint": budget,
            "budget_atteint_erreurs": budget_erreurs,
            "detections_retenues": retenues,
            "choix_homophones": homophones,
            "erreurs": mesure_des_erreurs(erreurs, dets_erreurs, phrases),
            "classes_detections": {
                "correctes": travaux[(nom, "classes")].result(),
                "erreurs": travaux[(nom, "classes-erreurs")].result(),
            },
        }

    g_correctes = detections_grammalecte(phrases)
    g_erreurs = detections_grammalecte(textes_erreurs)
    rejets = verification_hunspell(phrases)
    mots_rejetes = sum(len(r) for r in rejets)
    hunspell = {i for i, r in enumerate(rejets) if r}
    fa_g = fausses_alertes(g_correctes, phrases, mots)
    grammalecte_signalees = {i for i, d in enumerate(g_correctes) if any(not est_typographie(x) for x in d)}
    for nom, _ in TABLES:
        figures["elvorin"][nom]["phrases_plusieurs_grammaire_sans_grammalecte"] = phrases_grammaire_sans_le_pair(
            travaux[(nom, "correctes")].result()[0], g_correctes
        )
    figures["grammalecte"] = {
        "fausses_alertes": fa_g,
        "classes": trois_classes(g_correctes, mots, mots_rejetes),
        "erreurs": mesure_des_erreurs(erreurs, g_erreurs, phrases),
    }
    figures["hunspell"] = {
        "mots_refuses": mots_rejetes,
        "part_mots_refuses": round(pourcentage(mots_rejetes, mots), 1),
        "phrases_signalees": len(hunspell),
        "part_phrases_signalees": round(pourcentage(len(hunspell), len(phrases)), 1),
        "grammalecte_ou_hunspell": len(grammalecte_signalees | hunspell),
    }
    figures["coupures"] = travaux["coupures"].result()

    echantillon = phrases[:PHRASES_VITESSE]
    vitesse = {"phrases": len(echantillon)}
    t_g, temps = temps_un_coeur(programme, echantillon, travail)
    vitesse["grammalecte_phrases_par_seconde"] = round(len(echantillon) / t_g, 1)
    for nom, _ in TABLES:
        t = temps[nom]
        vitesse[f"elvorin_{nom}_phrases_par_seconde"] = round(len(echantillon) / t, 1)
        vitesse[f"rapport_{nom}"] = round(t_g / t, 2)
    figures["vitesse"] = vitesse
    return figures


def cote_a_cote(titre, valeurs, format_valeur="{}"):
    """One line of the report: a figure of each source."""
    print(f"  {titre:46s}" + "".join(f" | {format_valeur.format(v):>24s}" for v in valeurs))


def affiche_rapport(sources, travail):
    noms = list(sources)
    tous = [sources[n] for n in noms]
    print(f"  {'':46s}" + "".join(f" | {n[:24]:>24s}" for n in noms))
    cote_a_cote("phrases", [f["corpus"]["phrases"] for f in tous])
    cote_a_cote("mots", [f["corpus"]["mots"] for f in tous])
    cote_a_cote("erreurs injectées", [f["corpus"]["erreurs"] for f in tous])
    for nom, _ in TABLES:
        libelle = "petite table" if nom == "petite" else "base de règles"
        print()
        print(f"Elvorin, {libelle}, phrases correctes")
        e = [f["elvorin"][nom] for f in tous]
        cote_a_cote("détections pour 1 000 mots (typographie à part)", [x["fausses_alertes"]["pour_1000_mots"] for x in e], "{:.2f}")
        cote_a_cote("  grammaire pour 1 000 mots", [x["classes"]["grammaire_pour_1000_mots"] for x in e], "{:.2f}")
        cote_a_cote("  mots inconnus pour 1 000 mots", [x["classes"]["mots_inconnus_pour_1000_mots"] for x in e], "{:.2f}")
        cote_a_cote("  typographie pour 1 000 mots", [x["classes"]["typographie_pour_1000_mots"] for x in e], "{:.2f}")
        cote_a_cote("phrases signalées (%)", [x["fausses_alertes"]["part_phrases_signalees"] for x in e], "{:.1f}")
        cote_a_cote(
            "  2 détections de grammaire ou plus, Grammalecte aucune",
            [x["phrases_plusieurs_grammaire_sans_grammalecte"] for x in e],
        )
        cote_a_cote("analyses complètes (%)", [x["part_analyses_completes"] for x in e], "{:.2f}")
        cote_a_cote("médiane des morceaux sinon", [x["mediane_morceaux_couverture"] for x in e])
        cote_a_cote("au bout du budget (correctes, erreurs)", [f"{x['budget_atteint']}, {x['budget_atteint_erreurs']}" for x in e])
        cote_a_cote(
            "détections de prisme 0 (correctes, erreurs)",
            [
                f"{x['classes_detections']['correctes']['prisme_0']}, {x['classes_detections']['erreurs']['prisme_0']}"
                for x in e
            ],
        )
        cote_a_cote(
            "catégories hors de la table des guides",
            [
                x["classes_detections"]["correctes"]["hors_table"] + x["classes_detections"]["erreurs"]["hors_table"]
                for x in e
            ],
        )
        cote_a_cote(
            "détections retenues faute d’appui",
            [", ".join(f"{r} {n}" for r, n in x["detections_retenues"].items()) for x in e],
        )
        cote_a_cote(
            "choix des homophones",
            [", ".join(f"{r} {n}" for r, n in x.get("choix_homophones", {}).items()) for x in e],
        )
    print()
    print("Grammalecte (correcteur grammatical, options par défaut), phrases correctes")
    g = [f["grammalecte"] for f in tous]
    cote_a_cote("détections pour 1 000 mots (typographie à part)", [x["fausses_alertes"]["pour_1000_mots"] for x in g], "{:.2f}")
    cote_a_cote("  grammaire pour 1 000 mots", [x["classes"]["grammaire_pour_1000_mots"] for x in g], "{:.2f}")
    cote_a_cote("  mots inconnus (Hunspell) pour 1 000 mots", [x["classes"]["mots_inconnus_pour_1000_mots"] for x in g], "{:.2f}")
    cote_a_cote("  typographie pour 1 000 mots", [x["classes"]["typographie_pour_1000_mots"] for x in g], "{:.2f}")
    cote_a_cote("phrases signalées (%)", [x["fausses_alertes"]["part_phrases_signalees"] for x in g], "{:.1f}")
    h = [f["hunspell"] for f in tous]
    cote_a_cote("Hunspell : mots refusés (%)", [x["part_mots_refuses"] for x in h], "{:.1f}")
    cote_a_cote("Hunspell : phrases signalées (%)", [x["part_phrases_signalees"] for x in h], "{:.1f}")
    cote_a_cote("Grammalecte ou Hunspell : phrases signalées", [x["grammalecte_ou_hunspell"] for x in h])
    print()
    print("Corpus d’erreurs (rappel : une détection recouvre l’erreur ; 1re prop. : la première proposition,")
    print("appliquée comme le correcteur l’écrit, rend la phrase correcte ; ailleurs : détections hors de")
    print("l’erreur, typographie à part)")
    for n, f in zip(noms, tous):
        print(f" {n}")
        affiche_erreurs(
            collections.OrderedDict(
                [
                    ("Elvorin, petite table", f["elvorin"]["petite"]["erreurs"]),
                    ("Elvorin, base de règles", f["elvorin"]["base"]["erreurs"]),
                    ("Grammalecte", f["grammalecte"]["erreurs"]),
                ]
            )
        )
    print()
    print("Vitesse sur un cœur (phrases par seconde, démarrage exclu ; rapport à Grammalecte)")
    v = [f["vitesse"] for f in tous]
    cote_a_cote("phrases mesurées", [x["phrases"] for x in v])
    cote_a_cote("Grammalecte", [x["grammalecte_phrases_par_seconde"] for x in v], "{:.1f}")
    for nom, _ in TABLES:
        libelle = "petite table" if nom == "petite" else "base de règles"
        cote_a_cote(f"Elvorin, {libelle}", [f"{x[f'elvorin_{nom}_phrases_par_seconde']:.1f} ({x[f'rapport_{nom}']:.2f})" for x in v])
    print()
    print("Où les analyses partielles se coupent (base de règles, elvorin-corpus coupures) : les dix plus grands groupes")
    for n, f in zip(noms, tous):
        c = f["coupures"]
        print(f" {n} : {c['phrases_partielles']} phrases sans analyse complète, {c['coupures']} coupures, {c['groupes']} groupes")
        for groupe in c["plus_grands_groupes"][:10]:
            gauche, droite = groupe["categories"]
            print(f"    {groupe['nombre']:5d}  {gauche:>3d} | {droite:<3d}  {groupe['refus']}")
            print(f"           ex. : {groupe['exemples'][0]}")
    print()
    for n, f in zip(noms, tous):
        print()
        affiche_alertes(f"Elvorin, petite table, phrases correctes de {n}", f["elvorin"]["petite"]["fausses_alertes"], True)


def main():
    arguments = sys.argv[1:]
    fichier_json = None
    if len(arguments) >= 2 and arguments[0] == "--json":
        fichier_json = arguments[1]
        arguments = arguments[2:]
    if len(arguments) != 6:
        erreur("usage : corpus.py [--json FICHIER] VERIFIE CORPUS REFERENCE AIDE FAQ TRAVAIL")
    programme, corpus, reference, aide, faq, travail = arguments
    os.makedirs(travail, exist_ok=True)
    debut_mesure = time.perf_counter()
    sources = collections.OrderedDict()
    sources[SOURCE_REFERENCE] = mesure_source(programme, corpus, phrases_du_document(reference), travail)
    phrases, origine = phrases_reservees(aide, faq)
    sources[SOURCE_RESERVE] = mesure_source(programme, corpus, phrases, os.path.join(travail, "reserve"))
    sources[SOURCE_RESERVE]["corpus"].update(origine, graine_tirage=GRAINE_RESERVE)
    print(f"Sources : {SOURCE_REFERENCE} ({os.path.join(travail, 'phrases.txt')}), {SOURCE_RESERVE}, réservée")
    print(
        f"  ({origine['libreoffice-help-fr']} phrases de libreoffice-help-fr, {origine['debian-faq-fr']} de"
        f" debian-faq-fr, tirées parmi {origine['phrases_disponibles']} avec la graine {GRAINE_RESERVE} ;"
        f" {os.path.join(travail, 'reserve', 'phrases.txt')})"
    )
    affiche_rapport(sources, travail)
    duree = time.perf_counter() - debut_mesure
    print(f"(mesure faite en {duree:.0f} s)")
    if fichier_json is not None:
        with open(fichier_json, "w", encoding="utf-8") as f:
            json.dump(sources, f, ensure_ascii=False, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
