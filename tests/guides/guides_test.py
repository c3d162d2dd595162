#!/usr/bin/env python3
"""The article checks of scripts/lib/guides.py on small articles of their
own: a sound article passes the form check, each fault is named; the
coverage lists a key reached by the engine without file, and no more once
it has one; examples and prose are read apart; scripts/guides-relecture
lists what Grammalecte and Hunspell flag."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCES = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(SOURCES, "scripts", "lib"))
import guides  # noqa: E402

CORPS = " ".join(["La négation encadre le verbe conjugué."] * 12)


def article(titre="Place du «\u00a0ne\u00a0»", resume="Où se place le «\u00a0ne\u00a0» de la négation.", corps=None,
            exemple=True, feuille=True, extra=""):
    corps = CORPS if corps is None else corps
    ex = ('<p class="exemple"><span class="fautif">Il le ne dit pas.</span> → '
          '<span class="correct">Il ne le dit pas.</span></p>') if exemple else ""
    lien = '<link rel="stylesheet" href="guides.css">' if feuille else ""
    return (f'<!DOCTYPE html>\n<html lang="fr">\n<head><meta charset="utf-8"><title>{titre}</title>{lien}</head>\n'
            f'<body><h1>{titre}</h1><p class="resume">{resume}</p>\n<p>{corps}</p>\n{ex}\n{extra}'
            f'<p class="voir">Voir aussi : <a href="Neg_PlaceDuNe.html">Place</a></p>\n</body>\n</html>\n')


class Forme(unittest.TestCase):
    def setUp(self):
        self.plan = guides.Plan(SOURCES)
        self.dossier = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dossier.cleanup()

    def defauts(self, cle, texte):
        chemin = os.path.join(self.dossier.name, cle + ".html")
        with open(chemin, "wb") as f:
            f.write(texte.encode("utf-8") if isinstance(texte, str) else texte)
        tous = guides.articles(self.dossier.name)
        return guides.verifie_forme(tous[cle], self.plan, tous)

    def test_a_sound_article_passes(self):
        self.assertEqual(self.defauts("Neg_PlaceDuNe", article(titre="Place du «\u00a0ne\u00a0»")), [])
        # A key of the outline not yet written: the compiler's page answers.
        lien = '<p><a href="AccVSuj_Coordonne.html">x</a></p>'
        self.assertEqual(self.defauts("Neg_PlaceDuNe", article(titre="Place du «\u00a0ne\u00a0»", extra=lien)), [])
        lien = '<p><a href="AccVSuj_Coordonne.html#Ancr_X">x</a></p>'
        d = self.defauts("Neg_PlaceDuNe", article(titre="Place du «\u00a0ne\u00a0»", extra=lien))
        self.assertTrue(any("fichier absent" in x for x in d), d)

    def test_each_fault_is_named(self):
        cas = [
            (article(titre="Autre titre"), "au lieu de"),
            (article(titre="Place du «\u00a0ne\u00a0»", exemple=False), "paire d’exemples"),
            (article(titre="Place du «\u00a0ne\u00a0»", feuille=False), "guides.css"),
            (article(titre="Place du «\u00a0ne\u00a0»", corps="Trop court."), "au moins 60"),
            (article(titre="Place du «\u00a0ne\u00a0»", corps=CORPS * 4), "au plus 200"),
            (article(titre="Place du «\u00a0ne\u00a0»", resume="x" * 201 + "."), "caractères"),
            (article(titre="Place du «\u00a0ne\u00a0»", resume="Deux phrases. Ici deux."), "une phrase"),
            (article(titre="Place du «\u00a0ne\u00a0»", extra='<p><a href="Absent.html">x</a></p>'), "fichier absent"),
            (article(titre="Place du «\u00a0ne\u00a0»", extra='<p><a href="Neg_PlaceDuNe.html#Ancr_X">x</a></p>'), "ancre absente"),
            (article(titre="Place du «\u00a0ne\u00a0»", extra='<p><a href="https://exemple.org/">x</a></p>'), "extérieure"),
            (article(titre="Place du «\u00a0ne\u00a0»", extra="<script>x()</script>"), "script"),
            (article(titre="Place du «\u00a0ne\u00a0»").encode("utf-8").replace(b"\xc2\xab", b"\xab"), "UTF-8"),
        ]
        for texte, attendu in cas:
            d = self.defauts("Neg_PlaceDuNe", texte)
            self.assertTrue(any(attendu in x for x in d), (attendu, d))

    def test_a_base_article_needs_its_length_and_anchors(self):
        d = self.defauts("Constr_Negative", article(titre="Négative"))
        self.assertTrue(any("au moins 250" in x for x in d), d)
        self.assertTrue(any("Ancr_" in x for x in d), d)

    def test_examples_and_prose_are_read_apart(self):
        self.defauts("Neg_PlaceDuNe", article(titre="Place du «\u00a0ne\u00a0»"))
        a = guides.articles(self.dossier.name)["Neg_PlaceDuNe"]
        self.assertEqual(a.exemples, [("Il le ne dit pas.", "Il ne le dit pas.")])
        self.assertFalse(any("Il le ne dit" in p for p in a.paragraphes))
        self.assertIn(CORPS, a.paragraphes)
        self.assertEqual(a.cles_liees(), {"Neg_PlaceDuNe"})


class Plan(unittest.TestCase):
    def test_paths_keys_and_bases(self):
        plan = guides.Plan(SOURCES)
        self.assertEqual(plan.chemin_texte(550), "Syntaxe > Préposition > via")
        self.assertEqual(guides.cles_du_chemin(plan, "Syntaxe > Préposition > via"), {"Prep_Via"})
        self.assertTrue(plan.est_base("Elision_RegleDeBase"))
        self.assertTrue(plan.est_base("Constr_Negative"))  # titled as its section
        self.assertFalse(plan.est_base("Neg_PlaceDuNe"))
        self.assertEqual(plan.titre_de_cle("Prep_Via"), "via")

    def test_coverage_follows_the_folder(self):
        with tempfile.TemporaryDirectory() as d:
            # The folder is empty: every reached key of the guide is listed.
            self.assertEqual(guides.commande_couverture(SOURCES, ["Syntaxe"], d), 1)
            plan = guides.Plan(SOURCES)
            cats = guides.categories_moteur(SOURCES)
            for cle, ns in plan.cles_du_guide({"Syntaxe"}).items():
                if any(n in cats for n in ns):
                    open(os.path.join(d, cle + ".html"), "w").close()
            self.assertEqual(guides.commande_couverture(SOURCES, ["Syntaxe"], d), 0)
            os.remove(os.path.join(d, "Prep_Via.html"))
            self.assertEqual(guides.commande_couverture(SOURCES, ["Syntaxe"], d), 1)


class Relecture(unittest.TestCase):
    """scripts/guides-relecture on a folder of one article: a misspelt word
    and a broken agreement are listed, the sound text is not."""

    def lance(self, corps):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "Neg_PlaceDuNe.html"), "w", encoding="utf-8") as f:
                f.write(article(titre="Place du ne", resume="Le mot se place devant le verbe.", corps=corps))
            return subprocess.run([os.path.join(SOURCES, "scripts", "guides-relecture"), d], capture_output=True,
                                  text=True)

    def test_flags_faults_and_spares_sound_text(self):
        r = self.lance("Les enfants mangent une pomme dans le jardin.")
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        r = self.lance("Les enfants mange une pomme dans le jardni.")
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("hunspell « jardni »", r.stdout)
        self.assertIn("grammalecte", r.stdout)


if __name__ == "__main__":
    unittest.main()
