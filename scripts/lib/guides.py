#!/usr/bin/env python3
"""The checks of the guide articles (guides/donnees/Grammaire), run by the
tests of tests/guides and by scripts/guides-relecture:

  guides.py forme SOURCES [DOSSIER]
      the form of every article of the folder (default: the sources' own):
      title of at most 255 bytes in Mac Roman and equal to its entry's
      outline title, a summary of one sentence of at most 200 characters, a
      body of 60 to 200 words (250 to 600 for a base article), at least one
      example pair, the shared style sheet linked, no script, no outside
      resource, no link out of the folder, every link and anchor resolved
      (a link without anchor may name a key of the outline not yet
      written: the compiler gives it a page of its own).
  guides.py couverture SOURCES GUIDE... [--dossier DOSSIER]
      the keys of the named guides that an engine category reaches and that
      have no file in the folder: fails when there is any.
  guides.py exemples SOURCES VERIFIE [--dossier D] [--table SORTIE]
      each example through the check program: a faulty example must get a
      detection whose category opens its article or one it links, a correct
      one none of those; rows not met are marked in
      tests/guides/exemples-marques.tsv; a marked row that is met fails.
  guides.py prose SOURCES VERIFIE [--dossier D]
      the articles' text without its examples through the check program:
      nothing but the exceptions of tests/guides/prose-exceptions.tsv.
  guides.py donnees SOURCES COMPILATEUR REJOUE
      builds the folder into a data file and opens it with the fuzzing
      harness's reader checks.
  guides.py recherche SOURCES DICO COMPILATEUR [VERIFIE] [--dossier D]
      the search lines of tests/guides/recherches.tsv on a data file built
      from the folder: a line whose expected article has a file must hold;
      a line whose article has none yet must not (the compiler's placeholder
      pages are not indexed).
"""

import html
import html.parser
import os
import re
import subprocess
import sys
import tempfile
from collections import OrderedDict, defaultdict

BASE_SUFFIXES = ("_RegleDeBase", "_Intro")
MIN_MOTS, MIN_MOTS_BASE = 60, 250
MAX_MOTS, MAX_MOTS_BASE = 200, 600
MAX_RESUME = 200
MAX_TITRE_OCTETS = 255


def erreur(message):
    print(f"guides : {message}", file=sys.stderr)
    sys.exit(2)


# ---------------------------------------------------------------- tables


def _lignes(chemin):
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or not ligne.strip():
                continue
            yield ligne.rstrip("\n").split("\t")


class Plan:
    """The guide-entry table of guides/donnees: entries (rule number ->
    identifier, article, parent), outline titles and article keys."""

    def __init__(self, sources):
        d = os.path.join(sources, "guides", "donnees")
        self.entrees = {int(r[0]): (int(r[1]), int(r[2]), int(r[3])) for r in _lignes(os.path.join(d, "entrees.table"))}
        self.titres = {int(r[0]): r[1] for r in _lignes(os.path.join(d, "titres.table"))}
        self.cles = {int(r[0]): r[1] for r in _lignes(os.path.join(d, "articles.table"))}

    def cle(self, n):
        return self.cles[self.entrees[n][1]]

    def parent(self, n):
        return self.entrees[n][2]

    def titre(self, n):
        """The outline title as shown: without the italics mark."""
        t = self.titres.get(n, "")
        return t[2:] if t.startswith("<I") else t

    def chemin(self, n):
        """The rule numbers from the guide's root section down to n."""
        c = []
        while n != 0 and len(c) < 1000:
            c.append(n)
            n = self.parent(n)
        return list(reversed(c))

    def guide(self, n):
        c = self.chemin(n)
        return self.titre(c[0]) if c else ""

    def chemin_texte(self, n):
        """As the check program's readable report prints it."""
        return " > ".join(self.titre(p) for p in self.chemin(n))

    def articles_plan(self):
        """Rule numbers of the outline's article entries."""
        return [n for n in sorted(self.entrees) if 136 <= n <= 934]

    def cles_du_guide(self, guides):
        """Key -> rule numbers of its entries, for the keys whose entries lie
        in the named guides."""
        r = OrderedDict()
        for n in self.articles_plan():
            if self.guide(n) in guides:
                r.setdefault(self.cle(n), []).append(n)
        return r

    def titre_de_cle(self, cle):
        """The outline title of the key's first entry; for a page outside the
        outline (the default pages of entries 116-135, «NUL_RegleDeDefaut»
        and «NUL_ArticleInexistant»), the title its entry is given."""
        for n in self.articles_plan():
            if self.cle(n) == cle:
                return self.titre(n)
        for n in range(116, 136):
            if n in self.entrees and self.cle(n) == cle and self.titre(n) not in (None, "", "?"):
                return self.titre(n)
        return None

    def est_base(self, cle):
        """A base article: a key «…_RegleDeBase» or «…_Intro», or the head of
        a section (an entry titled as the section that holds it)."""
        if cle.endswith(BASE_SUFFIXES):
            return True
        for n in self.articles_plan():
            if self.cle(n) == cle and self.titre(n) == self.titre(self.parent(n)):
                return True
        return False


def categories_moteur(sources):
    """The categories (fifth field) of the engine's message catalogues."""
    cats = set()
    racine = os.path.join(sources, "engine")
    for couche in sorted(os.listdir(racine)):
        d = os.path.join(racine, couche, "donnees")
        if not os.path.isdir(d):
            continue
        for nom in sorted(os.listdir(d)):
            if not nom.endswith(".messages"):
                continue
            with open(os.path.join(d, nom), encoding="utf-8") as f:
                for ligne in f:
                    if ligne.startswith("#") or not ligne.strip():
                        continue
                    champs = ligne.split("|")
                    if len(champs) > 4 and champs[4].strip().isdigit():
                        cats.add(int(champs[4]))
    return cats


# ---------------------------------------------------------------- articles


class _Lecteur(html.parser.HTMLParser):
    """Reads an article: title, summary, examples, prose paragraphs, links,
    anchors, style sheets, scripts and outside resources."""

    BLOCS = {"p", "h1", "h2", "h3", "li", "td", "th", "dt", "dd", "title", "blockquote"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.titre_head = ""
        self.titre = None
        self.resume = None
        self.exemples = []  # [(fautif or None, correct or None)]
        self.paragraphes = []  # prose blocks of the body, examples left out
        self.liens = []
        self.ancres = []
        self.feuilles = []
        self.problemes = []
        self.mots_corps = 0
        self._pile = []
        self._bloc = None  # (tag, class, [text])
        self._span = None
        self._ex = None
        self._dans_corps = False
        self._texte_corps = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classe = a.get("class") or ""
        if tag in ("script", "iframe", "object", "embed", "img", "video", "audio", "form", "input"):
            self.problemes.append(f"balise <{tag}> refusée")
        for k, v in attrs:
            if k.startswith("on"):
                self.problemes.append(f"attribut {k} refusé")
            if k in ("src", "href", "action") and v and re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:|^//", v):
                self.problemes.append(f"ressource extérieure {v}")
        if tag == "link":
            if (a.get("rel") or "") == "stylesheet":
                self.feuilles.append(a.get("href") or "")
            return
        if tag == "a":
            if a.get("name"):
                self.ancres.append(a["name"])
            if a.get("href") is not None:
                self.liens.append(a["href"])
        if tag in ("meta", "br", "hr", "link"):
            return
        self._pile.append(tag)
        if tag in self.BLOCS and self._bloc is None:
            self._bloc = (tag, classe, [])
            if tag == "p" and "exemple" in classe.split():
                self._ex = [None, None]
        if tag == "span" and self._ex is not None and classe in ("fautif", "correct"):
            self._span = (classe, [])

    def handle_endtag(self, tag):
        if tag in ("meta", "br", "hr", "link"):
            return
        if self._span is not None and tag == "span":
            classe, texte = self._span
            self._ex[0 if classe == "fautif" else 1] = _espaces("".join(texte))
            self._span = None
        while self._pile and self._pile[-1] != tag:
            self._pile.pop()
        if self._pile:
            self._pile.pop()
        if self._bloc is not None and tag == self._bloc[0]:
            t, classe, texte = self._bloc
            texte = _espaces("".join(texte))
            self._bloc = None
            if t == "title":
                self.titre_head = texte
            elif t == "h1" and self.titre is None:
                self.titre = texte
                self._dans_corps = True
            elif t == "p" and "resume" in classe.split() and self.resume is None:
                self.resume = texte
                self.paragraphes.append(texte)
            elif self._ex is not None:
                self.exemples.append(tuple(self._ex))
                self._ex = None
            elif self._dans_corps and texte:
                if "voir" in classe.split():
                    texte = texte.split(":", 1)[-1].strip()
                    self.paragraphes.append(("voir", texte))
                else:
                    self.paragraphes.append(texte)

    def handle_data(self, data):
        if self._span is not None:
            self._span[1].append(data)
        if self._bloc is not None:
            self._bloc[2].append(data)
        if self._dans_corps:
            self._texte_corps.append(data)

    def mots(self):
        return len(re.findall(r"\w+", " ".join(self._texte_corps)))


def _espaces(t):
    return re.sub(r"[ \t\r\n]+", " ", t).strip()


class Article:
    def __init__(self, chemin):
        self.chemin = chemin
        self.cle = os.path.basename(chemin)[: -len(".html")]
        with open(chemin, "rb") as f:
            self.octets = f.read()
        self.problemes = []
        try:
            texte = self.octets.decode("utf-8")
        except UnicodeDecodeError as e:
            self.problemes.append(f"pas en UTF-8 (octet {e.start})")
            texte = self.octets.decode("utf-8", "replace")
        lecteur = _Lecteur()
        lecteur.feed(texte)
        lecteur.close()
        self.texte = texte
        self.titre = lecteur.titre
        self.titre_head = lecteur.titre_head
        self.resume = lecteur.resume
        self.exemples = lecteur.exemples
        self.paragraphes = [p for p in lecteur.paragraphes if not isinstance(p, tuple)]
        self.liens = lecteur.liens
        self.ancres = lecteur.ancres
        self.feuilles = lecteur.feuilles
        self.problemes += lecteur.problemes
        self.mots = lecteur.mots()

    def cles_liees(self):
        return {l.split("#", 1)[0][: -len(".html")] for l in self.liens if l.split("#", 1)[0].endswith(".html")}


def articles(dossier):
    r = OrderedDict()
    if os.path.isdir(dossier):
        for nom in sorted(os.listdir(dossier)):
            if nom.endswith(".html"):
                r[nom[:-5]] = Article(os.path.join(dossier, nom))
    return r


def verifie_forme(a, plan, tous):
    """The form faults of article `a` (a list of texts; empty: sound)."""
    f = list(a.problemes)
    if not a.texte.lstrip().lower().startswith("<!doctype html>"):
        f.append("pas de <!DOCTYPE html>")
    if '<html lang="fr">' not in a.texte:
        f.append('pas de <html lang="fr">')
    if '<meta charset="utf-8">' not in a.texte:
        f.append('pas de <meta charset="utf-8">')
    attendu = plan.titre_de_cle(a.cle)
    if attendu is None:
        f.append("clé hors du plan")
    if not a.titre:
        f.append("pas de titre <h1>")
    else:
        try:
            if len(a.titre.encode("mac_roman")) > MAX_TITRE_OCTETS:
                f.append("titre de plus de 255 octets en Mac Roman")
        except UnicodeEncodeError:
            f.append("titre hors de Mac Roman")
        if attendu is not None and a.titre != attendu:
            f.append(f"titre « {a.titre} » au lieu de « {attendu} »")
        if a.titre_head != a.titre:
            f.append("<title> différent du <h1>")
    if not a.resume:
        f.append("pas de résumé")
    else:
        if len(a.resume) > MAX_RESUME:
            f.append(f"résumé de {len(a.resume)} caractères")
        if re.search(r"[.!?…]\s+[A-ZÀ-ÖØ-Þ]", a.resume) or not re.search(r"[.!?…]$", a.resume):
            f.append("résumé qui n’est pas une phrase")
    base = attendu is not None and plan.est_base(a.cle)
    minimum = MIN_MOTS_BASE if base else MIN_MOTS
    maximum = MAX_MOTS_BASE if base else MAX_MOTS
    if a.mots < minimum:
        f.append(f"corps de {a.mots} mots (au moins {minimum})")
    elif a.mots > maximum:
        f.append(f"corps de {a.mots} mots (au plus {maximum})")
    if base and not any(n.startswith("Ancr_") for n in a.ancres):
        f.append("article de base sans ancre Ancr_")
    if not any(fa and co for fa, co in a.exemples):
        f.append("pas de paire d’exemples")
    for fa, co in a.exemples:
        if co is None:
            f.append(f"exemple sans forme correcte : {fa}")
    if a.feuilles != ["guides.css"]:
        f.append("la feuille guides.css n’est pas liée (seule)")
    if not re.search(r'<p class="voir">Voir aussi', a.texte):
        f.append("pas de « Voir aussi »")
    for lien in a.liens:
        fichier, _, ancre = lien.partition("#")
        if not fichier:
            cible = a
        elif not fichier.endswith(".html") or "/" in fichier:
            f.append(f"lien hors du dossier : {lien}")
            continue
        else:
            cible = tous.get(fichier[:-5])
        if cible is None and not ancre and plan.titre_de_cle(fichier[:-5]) is not None:
            continue  # a key of the outline: the compiler gives it its page until it is written
        if cible is None:
            f.append(f"lien vers un fichier absent : {lien}")
        elif ancre and ancre not in cible.ancres:
            f.append(f"lien vers une ancre absente : {lien}")
    return f


# ---------------------------------------------------------------- the check program


def lance_verifie(verifie, blocs):
    """Runs the check program (readable report) on the blocks, one a
    paragraph; returns a list of detections per block: (word, message,
    outline path)."""
    with tempfile.TemporaryDirectory(prefix="elvorin-guides-") as d:
        chemin = os.path.join(d, "texte.txt")
        # Paragraph i starts at line 2*i+1.
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n\n".join(b.replace("\n", " ") for b in blocs) + "\n")
        r = subprocess.run([verifie, "--sans-dico-perso", chemin], capture_output=True, text=True, encoding="utf-8")
        if r.returncode not in (0, 1):
            erreur(f"le programme de vérification a échoué ({r.returncode}) : {r.stderr.strip()}")
    resultats = [[] for _ in blocs]
    courant = None
    for ligne in r.stdout.splitlines():
        m = re.match(r"^(?:.*texte\.txt):(\d+):(\d+): (.*)$", ligne)
        if m:
            i = (int(m.group(1)) - 1) // 2
            courant = {"ligne": int(m.group(1)), "colonne": int(m.group(2)), "message": m.group(3), "guide": "", "mot": ""}
            if 0 <= i < len(blocs):
                resultats[i].append(courant)
            continue
        if courant is None:
            continue
        if ligne.startswith("    guide : "):
            courant["guide"] = ligne[len("    guide : ") :]
        elif ligne.startswith("    ") and "^" in ligne and not courant.get("_marque"):
            courant["_marque"] = ligne
        elif ligne.startswith("    ") and not courant.get("_phrase"):
            courant["_phrase"] = ligne
    for dets in resultats:
        for d in dets:
            phrase, marque = d.pop("_phrase", ""), d.pop("_marque", "")
            debut = marque.find("^")
            if debut >= 0:
                fin = debut + 1
                while fin < len(marque) and marque[fin] == "~":
                    fin += 1
                d["mot"] = phrase[debut:fin]
    return resultats


def cles_du_chemin(plan, chemin):
    """The keys of the entries whose outline path is `chemin`."""
    if not hasattr(plan, "_par_chemin"):
        plan._par_chemin = defaultdict(set)
        for n in plan.articles_plan():
            plan._par_chemin[plan.chemin_texte(n)].add(plan.cle(n))
    return plan._par_chemin.get(chemin, set())


def _table_marques(chemin, nb_champs):
    """Rows of a marks table: the first nb_champs fields as key, the rest is
    the reason. The table is the file `chemin` and every file beside it
    whose name extends its own ("exemples-marques-grammaire.tsv" beside
    "exemples-marques.tsv"), so that each guide may keep its rows apart."""
    r = {}
    dossier, nom = os.path.split(chemin)
    base = nom[: -len(".tsv")]
    fichiers = sorted(f for f in os.listdir(dossier) if f == nom or (f.startswith(base + "-") and f.endswith(".tsv")))
    for f in fichiers:
        for n, champs in enumerate(_lignes(os.path.join(dossier, f)), 1):
            if len(champs) < nb_champs + 1 or not champs[nb_champs].strip():
                erreur(f"{f} : ligne {n} sans raison")
            r[tuple(champs[:nb_champs])] = champs[nb_champs]
    return r


def commande_exemples(sources, verifie, dossier, table):
    plan = Plan(sources)
    tous = articles(dossier)
    lignes = []  # (key, kind, sentence)
    for cle, a in tous.items():
        for fa, co in a.exemples:
            if fa:
                lignes.append((cle, "fautif", fa))
            if co:
                lignes.append((cle, "correct", co))
    marques = _table_marques(os.path.join(sources, "tests", "guides", "exemples-marques.tsv"), 3)
    resultats = lance_verifie(verifie, [p for _, _, p in lignes]) if lignes else []
    echecs, tenues, marquees = [], 0, 0
    sortie = []
    for (cle, sorte, phrase), dets in zip(lignes, resultats):
        visees = {cle} | tous[cle].cles_liees()
        trouvees = set()
        for d in dets:
            trouvees |= cles_du_chemin(plan, d["guide"])
        touche = bool(trouvees & visees)
        tenue = touche if sorte == "fautif" else not (trouvees & {cle})
        marque = marques.pop((cle, sorte, phrase), None)
        rapport = "; ".join(f"{d['mot']} : {d['message']} [{d['guide']}]" for d in dets) or "rien"
        sortie.append("\t".join([("échec-attendu" if marque else "ok"), ("tenu" if tenue else "non tenu"), cle, sorte,
                                 phrase, rapport]))
        if marque is not None:
            marquees += 1
            if tenue:
                echecs.append(f"{cle} : {sorte} « {phrase} » tenu : enlevez sa marque échec-attendu")
        elif tenue:
            tenues += 1
        else:
            echecs.append(f"{cle} : {sorte} « {phrase} »\n    rapporté : {rapport}")
    for (cle, sorte, phrase) in marques:
        if cle in tous:
            echecs.append(f"marque sans exemple : {cle} {sorte} « {phrase} »")
    if table:
        with open(table, "w", encoding="utf-8") as f:
            f.write("# marque\tétat\tclé\tsorte\texemple\tce que rapporte le programme\n")
            f.write("\n".join(sortie) + "\n")
    for e in echecs:
        print(e)
    print(f"{len(lignes)} exemples : {tenues} tenus, {marquees} marqués échec-attendu, {len(echecs)} échecs")
    return 1 if echecs else 0


def commande_prose(sources, verifie, dossier):
    tous = articles(dossier)
    blocs = []
    for cle, a in tous.items():
        for p in ([a.titre] if a.titre else []) + a.paragraphes:
            blocs.append((cle, p))
    exceptions = _table_marques(os.path.join(sources, "tests", "guides", "prose-exceptions.tsv"), 3)
    resultats = lance_verifie(verifie, [p for _, p in blocs]) if blocs else []
    vues = set()
    echecs = []
    for (cle, p), dets in zip(blocs, resultats):
        for d in dets:
            k = (cle, d["mot"], d["message"])
            if k in exceptions:
                vues.add(k)
                continue
            echecs.append(f"{cle}\t{d['mot']}\t{d['message']}\n    dans : {p}")
    for k in exceptions:
        if k not in vues and k[0] in tous:
            echecs.append(f"exception qui ne sert plus : {' '.join(k)}")
    for e in echecs:
        print(e)
    print(f"{len(tous)} articles, {len(blocs)} paragraphes : {len(echecs)} détections hors exceptions")
    return 1 if echecs else 0


def commande_forme(sources, dossier):
    plan = Plan(sources)
    tous = articles(dossier)
    n = 0
    for cle, a in tous.items():
        for f in verifie_forme(a, plan, tous):
            print(f"{cle}.html : {f}")
            n += 1
    if not os.path.exists(os.path.join(dossier, "guides.css")):
        print("guides.css absent")
        n += 1
    print(f"{len(tous)} articles, {n} défauts")
    return 1 if n else 0


def commande_couverture(sources, guides, dossier):
    plan = Plan(sources)
    cats = categories_moteur(sources)
    presentes = set(articles(dossier))
    cles = plan.cles_du_guide(set(guides))
    manquantes = []
    for cle, ns in cles.items():
        atteintes = [n for n in ns if n in cats]
        if atteintes and cle not in presentes:
            manquantes.append((cle, atteintes))
    for cle, ns in manquantes:
        print(f"{cle} : pas de fichier ; catégories {', '.join(map(str, ns))}")
    atteintes = sum(1 for cle, ns in cles.items() if any(n in cats for n in ns))
    print(f"{atteintes} clés atteintes par le moteur dans {', '.join(guides)} : {len(manquantes)} sans fichier")
    return 1 if manquantes else 0


def _compile(compilateur, dossier, sortie):
    r = subprocess.run([compilateur, dossier, sortie], capture_output=True, text=True, encoding="utf-8")
    if r.returncode != 0:
        print(r.stdout + r.stderr)
        return False
    return True


def commande_donnees(sources, compilateur, rejoue, dossier):
    with tempfile.TemporaryDirectory(prefix="elvorin-guides-") as d:
        if not _compile(compilateur, dossier, d):
            print("le compilateur refuse le dossier")
            return 1
        fichier = os.path.join(d, "Zaduzodu.04.psi")
        r = subprocess.run([rejoue, fichier], capture_output=True, text=True)
        print(r.stdout + r.stderr, end="")
        if r.returncode != 0:
            return 1
        with open(os.path.join(d, "Zaduzodu.04.rapport"), encoding="utf-8") as f:
            print(f.read(), end="")
    # The articles of the folder by guide (their key's first entry), with
    # their words (runs of letters and digits of the title and the body).
    plan = Plan(sources)
    par_guide = OrderedDict()
    for cle, a in articles(dossier).items():
        titre = plan.titre_de_cle(cle)
        premiere = plan_premiere(plan, cle)
        guide = plan.guide(premiere) if premiere is not None else "?"
        n, mots = par_guide.get(guide, (0, 0))
        par_guide[guide] = (n + 1, mots + a.mots)
    for guide, (n, mots) in par_guide.items():
        print(f"{guide} : {n} articles, {mots} mots")
    return 0


def plan_premiere(plan, cle):
    """The rule number of the key's first outline entry (None for a page
    outside the outline)."""
    return next((n for n in plan.articles_plan() if plan.cle(n) == cle), None)


def commande_recherche(sources, dico, compilateur, dossier, verifie=None):
    """tests/guides/recherches.tsv: query, expected key, the rank it must
    reach at most (1: first); with "guide" as query, a rule number whose
    `elvorin-dico guide` must print the key's title."""
    plan = Plan(sources)
    tous = articles(dossier)
    presentes = set(tous)
    echecs, tenues, attente = [], 0, 0
    with tempfile.TemporaryDirectory(prefix="elvorin-guides-") as d:
        if not _compile(compilateur, dossier, d):
            print("le compilateur refuse le dossier")
            return 1
        env = dict(os.environ, ELVORIN_DATA=d)
        for champs in _lignes(os.path.join(sources, "tests", "guides", "recherches.tsv")):
            requete, cle, rang = champs[0], champs[1], int(champs[2])
            titre = plan.titre_de_cle(cle)
            if requete.startswith("guide "):
                r = subprocess.run([dico, "guide", requete[6:]], capture_output=True, text=True, env=env)
                tenue = f"article\t{titre}\n" in r.stdout and f"clé\t{cle}\n" in r.stdout
                if cle in presentes:
                    tenue = tenue and f"résumé\t{tous[cle].resume}\nfichier\t{cle}.html\n" in r.stdout
                sortie = r.stdout
            elif requete.startswith("phrase "):
                # A sentence through the check program: one of its detections
                # opens the key's entry, whose article `guide N` names.
                if verifie is None:
                    continue
                phrase = requete[7:]
                dets = lance_verifie(verifie, [phrase])[0]
                numeros = [n for x in dets for n in plan.articles_plan()
                           if plan.chemin_texte(n) == x["guide"] and plan.cle(n) == cle]
                tenue = bool(numeros)
                sortie = "; ".join(f"{x['mot']} [{x['guide']}]" for x in dets) or "rien"
                if tenue and cle in presentes:
                    r = subprocess.run([dico, "guide", str(numeros[0])], capture_output=True, text=True, env=env)
                    tenue = f"article\t{titre}\nrésumé\t{tous[cle].resume}\nfichier\t{cle}.html\n" in r.stdout
                    sortie += "\n" + r.stdout
            else:
                r = subprocess.run([dico, "guides", requete], capture_output=True, text=True, env=env)
                resultats = [l.split("\t") for l in r.stdout.splitlines() if l.count("\t") >= 3]
                # An article is told by its guide and its title (two guides
                # may hold the same title).
                titres = [(x[1], x[2]) for x in resultats]
                vise = (plan.titre(plan.chemin(plan_premiere(plan, cle))[0]), titre)
                tenue = vise in titres[:rang]
                if tenue:
                    # The context shows the searched words.
                    contexte = resultats[titres.index(vise)][3].lower()
                    tenue = any(m.lower() in contexte for m in re.findall(r"\w+", requete))
                sortie = "\n".join(" / ".join(t) for t in titres[:5])
            if cle in presentes:
                if tenue:
                    tenues += 1
                else:
                    echecs.append(f"« {requete} » → {cle} (rang ≤ {rang}) : non tenu\n{sortie}")
            else:
                attente += 1
                if tenue and not requete.startswith(("guide ", "phrase ")):
                    echecs.append(f"« {requete} » → {cle} tenu sans fichier : une page à venir est indexée")
    for e in echecs:
        print(e)
    print(f"recherches : {tenues} tenues, {attente} en attente de leur article, {len(echecs)} échecs")
    return 1 if echecs else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    commande, sources = argv[1], argv[2]
    reste = argv[3:]
    dossier = os.path.join(sources, "guides", "donnees", "Grammaire")
    if "--dossier" in reste:
        i = reste.index("--dossier")
        dossier = reste[i + 1]
        del reste[i : i + 2]
    table = None
    if "--table" in reste:
        i = reste.index("--table")
        table = reste[i + 1]
        del reste[i : i + 2]
    if commande == "forme":
        return commande_forme(sources, reste[0] if reste else dossier)
    if commande == "couverture" and reste:
        return commande_couverture(sources, reste, dossier)
    if commande == "exemples" and len(reste) == 1:
        return commande_exemples(sources, reste[0], dossier, table)
    if commande == "prose" and len(reste) == 1:
        return commande_prose(sources, reste[0], dossier)
    if commande == "donnees" and len(reste) == 2:
        return commande_donnees(sources, reste[0], reste[1], dossier)
    if commande == "recherche" and len(reste) in (2, 3):
        return commande_recherche(sources, reste[0], reste[1], dossier, reste[2] if len(reste) == 3 else None)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
